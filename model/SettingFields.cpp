// SPDX-License-Identifier: MIT
#include "model/SettingFields.h"

#include <algorithm>

namespace telvo {

// Finds, merges and initialises settings by walking settingFields, so a row added to that table is
// handled here without further code.
std::optional<SettingField> findSettingField(std::string_view key)
{
    const auto *found = std::ranges::find(settingFields, key, &SettingField::key);
    if (found == settingFields.end())
        return std::nullopt;
    return *found;
}

TMenuSettings mergeSettings(TMenuSettings base, const TMenuSettings &over, const SettingsGiven &given)
{
    for (std::size_t n = 0; n < settingFields.size(); ++n) {
        // Bit n stands for row n of settingFields; marks set in another order would copy the wrong
        // members.
        if (given.test(n))
            base.*settingFields[n].field = over.*settingFields[n].field;
    }
    return base;
}

TMenuSettings startSettings()
{
    TMenuSettings settings;
    for (const auto &f : settingFields)
        settings.*f.field = f.startValue;
    return settings;
}

} // namespace telvo
