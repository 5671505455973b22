// SPDX-License-Identifier: MIT
#pragma once

// The window's groups and numeric fields, each stated once: where it sits, what it is called, which setting a
// field writes and how far its spin reaches. Only the window reads this.

#include "app/MainWindow.h"
#include "model/MenuSettings.h"
#include "model/SettingFields.h"

#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <tuple>

namespace telvo {

/// The groups, in the order of their numbers (GroupBox1 to GroupBox6).
enum class WindowGroup { Position, Left, Height, ActiveItems, VerticalSpacing, CodeGeneration };

/// One group box: GroupBoxN, its caption, the group or panel it lies in, its place there.
struct GroupPlace {
    int number;
    const char *title;
    int parent; // the index of a group, or -1 for the panel
    QRect geometry;
};

inline constexpr GroupPlace groupPlaces[] = {
    {1, QT_TRANSLATE_NOOP("telvo::TForm1", "Position"), -1, QRect(5, 5, 125, 140)},
    {2, QT_TRANSLATE_NOOP("telvo::TForm1", "Left"), int(WindowGroup::Position), QRect(5, 37, 115, 95)},
    {3, QT_TRANSLATE_NOOP("telvo::TForm1", "Height"), -1, QRect(135, 5, 110, 95)},
    {4, QT_TRANSLATE_NOOP("telvo::TForm1", "Active items"), -1, QRect(250, 5, 105, 125)},
    {5, QT_TRANSLATE_NOOP("telvo::TForm1", "Vertical spacing"), -1, QRect(360, 5, 115, 125)},
    {6, QT_TRANSLATE_NOOP("telvo::TForm1", "Code generation"), -1, QRect(480, 5, 125, 125)},
};

/// One numeric field: LabelN, EditN and UpDownN, the caption, the field's place in its group, the setting it
/// writes and the spin's lowest position. The accepted values and the start value are the setting's own
/// (model/SettingFields.h); the spin reaches up to the highest accepted value.
struct FieldPlace {
    int number;
    const char *caption;
    WindowGroup group;
    int left;
    int top;
    int width;
    std::int32_t TMenuSettings::*setting;
    std::int32_t spinMinimum;
    void (TForm1::*change)();
};

// The Left arrows reach down to 0, which the fields then show but do not store.
inline const FieldPlace fieldPlaces[] = {
    {1, QT_TRANSLATE_NOOP("telvo::TForm1", "Top"), WindowGroup::Position, 35, 15, 35, &TMenuSettings::MenuTop, 0,
     &TForm1::Edit1Change},
    {2, QT_TRANSLATE_NOOP("telvo::TForm1", "Items"), WindowGroup::Left, 60, 15, 35, &TMenuSettings::ItemsLeft, 0,
     &TForm1::Edit2Change},
    {3, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub items"), WindowGroup::Left, 60, 39, 35, &TMenuSettings::SubItemsLeft, 0,
     &TForm1::Edit3Change},
    {4, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub2 items"), WindowGroup::Left, 60, 65, 35, &TMenuSettings::Sub2ItemsLeft, 0,
     &TForm1::Edit4Change},
    {10, QT_TRANSLATE_NOOP("telvo::TForm1", "Items"), WindowGroup::Height, 55, 15, 33, &TMenuSettings::ItemHeight, 2,
     &TForm1::Edit10Change},
    {11, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub items"), WindowGroup::Height, 55, 40, 33, &TMenuSettings::SubItemHeight, 2,
     &TForm1::Edit11Change},
    {15, QT_TRANSLATE_NOOP("telvo::TForm1", "Item"), WindowGroup::ActiveItems, 60, 15, 25, &TMenuSettings::ActiveItem, 0,
     &TForm1::Edit15Change},
    {16, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub item"), WindowGroup::ActiveItems, 60, 40, 25, &TMenuSettings::ActiveSubItem, 0,
     &TForm1::Edit16Change},
    {17, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub2 item"), WindowGroup::ActiveItems, 60, 65, 25, &TMenuSettings::ActiveSub2Item, 0,
     &TForm1::Edit17Change},
    {20, QT_TRANSLATE_NOOP("telvo::TForm1", "Items"), WindowGroup::VerticalSpacing, 70, 15, 25, &TMenuSettings::ItemSpacing, 0,
     &TForm1::Edit20Change},
    {21, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub items"), WindowGroup::VerticalSpacing, 70, 40, 25, &TMenuSettings::SubItemSpacing,
     0, &TForm1::Edit21Change},
    {22, QT_TRANSLATE_NOOP("telvo::TForm1", "Sub2 items"), WindowGroup::VerticalSpacing, 70, 65, 25,
     &TMenuSettings::Sub2ItemSpacing, 0, &TForm1::Edit22Change},
    {23, QT_TRANSLATE_NOOP("telvo::TForm1", "End item"), WindowGroup::VerticalSpacing, 70, 90, 25, &TMenuSettings::EndItemSpacing,
     0, &TForm1::Edit23Change},
};
static_assert(std::size(fieldPlaces) == std::tuple_size_v<decltype(settingFields)>, "one field for each setting");

/// The setting record of the setting that a field writes.
inline const SettingField &settingField(std::int32_t TMenuSettings::*setting)
{
    return *std::ranges::find(settingFields, setting, &SettingField::field);
}

} // namespace telvo
