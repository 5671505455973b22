#include "model/SettingFields.h"

#include <algorithm>

namespace telvo {

std::optional<SettingField> findSettingField(std::string_view key)
{
    const auto *found = std::ranges::find(settingFields, key, &SettingField::key);
    if (found == settingFields.end())
        return std::nullopt;
    return *found;
}

TMenuSettings startSettings()
{
    TMenuSettings settings;
    for (const auto &f : settingFields)
        settings.*f.field = f.startValue;
    return settings;
}

} // namespace telvo
