// SPDX-License-Identifier: MIT
// The navigation block's lists in the Navigation page: each edit of a list is one step of the editor.
#include "editor/NavigationLists.h"

#include "editor/QtText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace telvo::editor {
namespace {

/// The words of one list: its buttons' tool tips and the names of its steps, "%1" the entry's number from 1.
struct ListWords {
    const char *add;
    const char *remove;
    const char *up;
    const char *down;
    const char *first; // adding to an empty list
    const char *full; // the Add button's tool tip when the list holds its most entries, "%1" that number
};

// The values fill the members of ListWords by position, so their order must follow the struct: two
// swapped texts would still compile. They stay untranslated here and are translated where a text
// is made.
constexpr ListWords quickJumpWords{
    QT_TRANSLATE_NOOP("NavigationLists", "Add a quick-jump option after option %1"),
    QT_TRANSLATE_NOOP("NavigationLists", "Remove quick-jump option %1"),
    QT_TRANSLATE_NOOP("NavigationLists", "Move quick-jump option %1 up"),
    QT_TRANSLATE_NOOP("NavigationLists", "Move quick-jump option %1 down"),
    QT_TRANSLATE_NOOP("NavigationLists", "Add a quick-jump option"),
    QT_TRANSLATE_NOOP("NavigationLists", "The list has %1 options, the most it can hold."),
};

constexpr ListWords bannerWords{
    QT_TRANSLATE_NOOP("NavigationLists", "Add a banner after banner %1"),
    QT_TRANSLATE_NOOP("NavigationLists", "Remove banner %1"),
    QT_TRANSLATE_NOOP("NavigationLists", "Move banner %1 up"),
    QT_TRANSLATE_NOOP("NavigationLists", "Move banner %1 down"),
    QT_TRANSLATE_NOOP("NavigationLists", "Add a banner"),
    QT_TRANSLATE_NOOP("NavigationLists", "The row has %1 banners, the most it can hold."),
};

const ListWords &wordsOf(NavigationList list)
{
    return list == NavigationList::QuickJumps ? quickJumpWords : bannerWords;
}

/// What the edit at the index of a list of this size does, as a step's name and a button's tool tip.
QString editText(NavigationList list, ListEdit edit, std::size_t index, std::size_t size)
{
    // Without entries there is none to number, so the text says that instead of naming one.
    if (size == 0 && edit != ListEdit::Add)
        return QCoreApplication::translate("NavigationLists", "The list is empty.");
    const ListWords &words = wordsOf(list);
    const char *word = words.add;
    switch (edit) {
    case ListEdit::Add:
        // An empty list has no entry to add after, hence words of its own.
        word = size == 0 ? words.first : words.add;
        break;
    case ListEdit::Delete:
        word = words.remove;
        break;
    case ListEdit::MoveUp:
        word = words.up;
        break;
    case ListEdit::MoveDown:
        word = words.down;
        break;
    }
    const QString text = QCoreApplication::translate("NavigationLists", word);
    // The index counts from 0 and the words from 1: MoveUp at index 1 of three banners reads "Move
    // banner 2 up". At size 0 the text holds no "%1", so no number is put in.
    return size == 0 ? text : text.arg(index + 1);
}

/// How an entry of a list reads in its view: what the visitor sees, then where it leads.
QStringList entryTexts(const TNavigation &navigation, NavigationList list)
{
    QStringList texts;
    if (list == NavigationList::QuickJumps) {
        // Both texts go into one call of arg, which fills the places in a single pass; a title
        // that itself holds "%2" therefore stays as written.
        for (const TQuickJump &jump : navigation.quickJumps)
            texts.append(NavigationLists::tr("%1 — %2").arg(fromUtf8(jump.title), fromUtf8(jump.page)));
    } else {
        for (const TBanner &banner : navigation.banners)
            texts.append(NavigationLists::tr("%1 — %2").arg(fromUtf8(banner.alt), fromUtf8(banner.address)));
    }
    return texts;
}

} // namespace

NavigationLists::NavigationLists(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigationLists"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // view() and button() count on this order: the quick jumps in groups_[0], the banners in
    // groups_[1].
    addGroup(groups_[0], NavigationList::QuickJumps, tr("Quick-jump options"));
    addGroup(groups_[1], NavigationList::Banners, tr("Partner banners"));
}

// Builds the box of one list and fills group with its widgets. The connections keep a reference to
// group, which holds because the groups are elements of a member array and stay at their address
// as long as this widget lives.
void NavigationLists::addGroup(Group &group, NavigationList list, const QString &title)
{
    group.list = list;
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    group.view = new QListWidget(box);
    group.view->setObjectName(list == NavigationList::QuickJumps ? QStringLiteral("quickJumpList")
                                                                 : QStringLiteral("bannerList"));
    group.view->setAccessibleName(title);
    group.view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A few rows in sight (every banner); the page scrolls for the rest.
    const int rows = list == NavigationList::QuickJumps ? 8 : static_cast<int>(MaxBanners) + 2;
    group.view->setMaximumHeight(group.view->fontMetrics().height() * rows);
    grid->addWidget(group.view, 0, 0, 5, 1);
    const std::array<QString, 4> texts{tr("Add"), tr("Remove"), tr("Up"), tr("Down")};
    // The number n is at once the caption's place, the button's slot and, by the cast below, the
    // ListEdit asked for. The four captions must therefore keep the order of that enum.
    for (std::size_t n = 0; n < texts.size(); ++n) {
        auto *button = new QPushButton(texts[n], box);
        // Names a button after its list and edit: "bannerList/2" is the Up button of the banners.
        button->setObjectName(group.view->objectName() + QLatin1Char('/') + QString::number(n));
        group.buttons[n] = button;
        grid->addWidget(button, static_cast<int>(n), 1);
        connect(button, &QPushButton::clicked, this,
                [this, &group, n] { editList(group, static_cast<ListEdit>(n)); });
    }
    // The buttons take rows 0 to 3 beside the view; the empty fifth row takes the spare height, so
    // they stay together at the top.
    grid->setRowStretch(4, 1);
    // Follows the user's selection. Code that changes the row with the signals blocked has to call
    // updateButtons itself.
    connect(group.view, &QListWidget::currentRowChanged, this, [this, &group] { updateButtons(group); });
    layout()->addWidget(box);
}

void NavigationLists::refresh(const EditorState &state)
{
    // Keeps the address and no copy, as later clicks read the state through it. The state must
    // therefore outlive its use here, until another refresh replaces it.
    state_ = &state;
    for (Group &group : groups_) {
        const QStringList texts = entryTexts(state.content.navigation, group.list);
        // Clearing and filling the view changes its current row; without the blocker,
        // updateButtons would run while the view is half filled.
        const QSignalBlocker quiet(group.view);
        const int current = group.view->currentRow();
        // Compares the texts row by row, so that a list that reads the same keeps its items
        // instead of being cleared and filled again.
        bool same = group.view->count() == texts.size();
        for (int row = 0; same && row < texts.size(); ++row)
            same = group.view->item(row)->text() == texts[row];
        if (!same) {
            group.view->clear();
            group.view->addItems(texts);
        }
        // The selection is kept by row number: with row 4 selected and three entries left, row 2
        // becomes current. With no row selected, -1 becomes 0, the first entry.
        if (!texts.isEmpty())
            group.view->setCurrentRow(std::clamp(current, 0, static_cast<int>(texts.size()) - 1));
        updateButtons(group);
    }
}

void NavigationLists::setForm(QWidget *form)
{
    if (form_ != nullptr) {
        // Hidden at once, since the old form lives on until the event loop deletes it and would
        // otherwise show together with the new one.
        form_->hide();
        form_->deleteLater();
    }
    form_ = form;
    form->setParent(this);
    layout()->addWidget(form);
    // setParent hides a widget, so the form has to be shown again.
    form->show();
}

QListWidget *NavigationLists::view(NavigationList list) const
{
    return groups_[list == NavigationList::QuickJumps ? 0 : 1].view;
}

QPushButton *NavigationLists::button(NavigationList list, ListEdit edit) const
{
    return groups_[list == NavigationList::QuickJumps ? 0 : 1].buttons[static_cast<std::size_t>(edit)];
}

// Makes the edit on a copy of the whole state and emits a function that puts this copy in place of
// the state it is given. The state behind state_ is not written here.
void NavigationLists::editList(Group &group, ListEdit edit)
{
    if (state_ == nullptr)
        return;
    // An empty list has no current row, -1, which becomes index 0; Add can then still be asked
    // for.
    const std::size_t index = static_cast<std::size_t>(std::max(group.view->currentRow(), 0));
    if (!listEditAllowed(state_->content.navigation, group.list, index, edit))
        return;
    const NavigationList list = group.list;
    EditorState after = *state_;
    const std::size_t next = applyListEdit(after.content, list, index, edit);
    // The size is taken from the state before the edit. Adding to an empty list thus reads "Add a
    // banner"; the size after it, 1, would give "Add a banner after banner 1".
    const QString text = editText(list, edit, index, listSize(state_->content.navigation, list));
    // The step shows its state again, which refreshes this widget; the entry edited stays selected.
    emit editAsked(text, [after](EditorState &s) { s = after; });
    // Checked against the rows shown now: once the last entry is removed the count is 0 and no row
    // is selected.
    if (next < static_cast<std::size_t>(group.view->count())) {
        const QSignalBlocker quiet(group.view);
        group.view->setCurrentRow(static_cast<int>(next));
    }
    updateButtons(group);
    // A disabled button cannot keep the keyboard focus, so the list takes it when the same edit
    // cannot be repeated.
    if (!group.buttons[static_cast<std::size_t>(edit)]->isEnabled())
        group.view->setFocus();
}

void NavigationLists::updateButtons(Group &group)
{
    // Before the first refresh there is no state to judge the edits by.
    if (state_ == nullptr)
        return;
    const TNavigation &navigation = state_->content.navigation;
    const std::size_t size = listSize(navigation, group.list);
    const std::size_t index = static_cast<std::size_t>(std::max(group.view->currentRow(), 0));
    for (std::size_t n = 0; n < group.buttons.size(); ++n) {
        const auto edit = static_cast<ListEdit>(n);
        // The same test with the same index as in editList, so that a button is enabled just when
        // its click would pass that test.
        const bool allowed = listEditAllowed(navigation, group.list, index, edit);
        QPushButton *button = group.buttons[n];
        button->setEnabled(allowed);
        const std::size_t most = group.list == NavigationList::QuickJumps ? MaxQuickJumps : MaxBanners;
        const QString tip = edit == ListEdit::Add && !allowed ? tr(wordsOf(group.list).full).arg(most)
                                                              : editText(group.list, edit, index, size);
        button->setToolTip(tip);
        // The caption "Up" does not say what it moves; a screen reader gets the fuller words of
        // the tool tip.
        button->setAccessibleName(tip);
    }
}

} // namespace telvo::editor
