#include "site/SitePlan.h"

#include <algorithm>
#include <map>

namespace telvo {
namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::vector<MenuLink> menuLinks(const TMenuContent &content)
{
    std::vector<MenuLink> links;
    auto add = [&links](MenuPlace place, std::string_view target) {
        if (!target.empty())
            links.push_back({place, std::string(target)});
    };
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        add({i, 0, 0}, content.ItemUrl(i));
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j) {
            add({i, j, 0}, content.SubItemUrl(i, j));
            for (std::int32_t k = 1; k <= content.Sub2ItemCount(i, j); ++k)
                add({i, j, k}, content.Sub2ItemUrl(i, j, k));
        }
    }
    return links;
}

SitePlan planSitePages(const std::vector<MenuLink> &links)
{
    SitePlan plan;
    std::map<std::string, MenuPlace, std::less<>> firstPlace;
    for (const MenuLink &link : links) {
        if (link.target.empty() || isScriptCall(link.target))
            continue;
        const auto [found, isNew] = firstPlace.try_emplace(link.target, link.place);
        if (isNew)
            plan.pages.push_back({link.target, link.place});
        else
            plan.repeats.push_back({link.target, found->second, link.place});
    }
    return plan;
}

bool isSafePageName(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return false;
    return std::ranges::all_of(name,
                               [](char c) { return isAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; });
}

TMenuSettings withActivePath(TMenuSettings settings, const MenuPlace &place)
{
    settings.ActiveItem = place.item;
    settings.ActiveSubItem = place.subItem;
    settings.ActiveSub2Item = place.sub2Item;
    return settings;
}

} // namespace telvo
