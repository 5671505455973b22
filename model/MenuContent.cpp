#include "model/MenuContent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace telvo::MenuContent {
namespace {

/// One image button of the second level: its image width and its page.
struct SubItem {
    std::int32_t width = 0;
    std::string_view url; // empty when the sub item opens a sub2 block instead
};

/// One image button of the first level with its sub items.
struct MainItem {
    std::int32_t width = 0;
    std::string_view url; // only an item without sub items has a page of its own
    std::array<SubItem, MaxEntries> subItems{};
};

/// One text link of a sub2 block.
struct Sub2Link {
    std::string_view url;
    std::string_view title;
};

/// The block of text links that unfolds under sub item (item, subItem).
struct Sub2Block {
    std::int32_t item = 0;
    std::int32_t subItem = 0;
    std::int32_t height = 0; // pixels: 12 per text line
    std::array<Sub2Link, MaxEntries> links{};
};

// The site's menu. Main item and sub item captions are drawn in their images;
// the comments name them for the reader.
constexpr std::array<MainItem, MainItemCount> mainItems{{
    // Компанія: про нас, історія, партнери, контакти
    {58, "", {{
        {40, "about_u.html"},
        {100, "history_u.html"},
        {93, "partners_u.html"},
        {36, "contacts_u.php"},
    }}},
    // Послуги
    {106, "", {{
        {73, "consulting_u.html"},
        {73, "audit_u.html"},
        {148, "outsourcing_u.html"},
        {77, "integration_u.html"},
        {59, ""}, // Супровід
        {66, "training_u.html"},
        {52, "order_u.php"},
    }}},
    // Програмне забезпечення
    {177, "", {{
        {36, "software_u.html"},
        {88, "development_u.html"},
        {66, ""}, // Продукти
        {143, "web_u.html"},
        {50, ""}, // Бази даних
        {63, "mobile_u.html"},
        {107, "testing_u.html"},
        {83, ""}, // Ліцензії
        {80, "downloads_u.php"},
        {105, "documentation_u.html"},
        {95, "faq_u.html"},
    }}},
    // Мережі та обладнання
    {148, "", {{
        {120, ""}, // Мережеві рішення
        {120, ""}, // Обладнання
        {109, "datacenter_u.html"},
        {158, "virtualization_u.html"},
        {54, "backup_u.html"},
        {123, "projects_u.html"},
        {96, ""}, // Готові рішення
        {131, "equipment_order_u.php"},
    }}},
    // Підтримка
    {138, "", {{
        {58, ""}, // Допомога
        {48, "support_request_u.php"},
    }}},
    // Клієнтам
    {144, "", {{
        {114, "news_u.php"},
        {129, "vacancies_u.html"},
        {83, "prices_u.html"},
        {80, "clients_u.html"},
        {121, "certificates_u.html"},
        {105, "articles_u.html"},
        {129, "forum_u.php"},
        {111, "search_u.php"},
        {63, ""}, // Корисне
    }}},
    // Карта сайту
    {89, "sitemap_u.html", {}},
}};

constexpr std::array<Sub2Block, 9> sub2Blocks{{
    {2, 5, 36, {{
        {"support_servers_u.html", "Супровід серверів"},
        {"monitoring_u.html", "Моніторинг 24/7"},
        {"engineer_call_u.php", "Виклик інженера"},
    }}},
    {3, 3, 48, {{
        {"oblik_u.html", "Програма \"Облік\""},
        {"sklad_u.html", "Система \"Склад\""},
        {"khmara_u.html", "Сервіс \"Хмара\""},
        {"downloads_u.php", "Демо-версії"},
    }}},
    {3, 5, 24, {{
        {"sql_u.html", "Сервери SQL"},
        {"backup_u.html", "Резервне копіювання"},
    }}},
    {3, 8, 24, {{
        {"licenses_u.html", "Ліцензії ПЗ"},
        {"updates_u.html", "Оновлення версій"},
    }}},
    {4, 1, 180, {{
        {"lan_wan_u.html", "Мережі LAN/WAN"},
        {"wifi_u.html", "Бездротові мережі Wi-Fi"},
        {"cabling_u.html", "Структуровані кабельні<br>системи СКС"},
        {"vpn_u.html", "Віртуальні мережі VPN"},
        {"network_security_u.html", "Захист мереж:<br>firewall та IDS"},
        {"ip_telephony_u.html", "IP-телефонія<br>та відеозв'язок:"},
        {"voip_pbx_u.html", "&nbsp;&nbsp;&nbsp;АТС VoIP"},
        {"ip_phones_u.html", "&nbsp;&nbsp;&nbsp;IP-телефони"},
        {"videoconference_u.html", "&nbsp;&nbsp;&nbsp;Відеоконференції"},
        {"call_centre_u.html", "&nbsp;&nbsp;&nbsp;Call-центри"},
        {"monitoring_u.html", "Моніторинг мереж"},
        {"network_design_u.html", "Проєктування мереж"},
    }}},
    {4, 2, 60, {{
        {"servers_u.html", "Сервери та СЗД"},
        {"ups_u.html", "Джерела безперебійного<br>живлення UPS"},
        {"workstations_u.html", "Робочі станції"},
        {"peripherals_u.html", "Периферія"},
    }}},
    {4, 7, 24, {{
        {"small_business_u.html", "Для малого бізнесу"},
        {"projects_u.html", "Виконані проєкти"},
    }}},
    {5, 1, 24, {{
        {"helpdesk_u.php", "Служба підтримки"},
        {"faq_u.html", "Часті запитання FAQ"},
    }}},
    {6, 9, 120, {{
        {"payment_u.html", "Умови оплати"},
        {"warranty_u.html", "Гарантія та сервіс"},
        {"delivery_u.html", "Доставка"},
        {"certificates_u.html", "Сертифікати якості"},
        {"javascript:openpricelist()", "Прайс-лист послуг"},
        {"discounts_u.html", "Акції та знижки"},
        {"javascript:opencalculator()", "Калькулятор вартості"},
        {"javascript:openpricelist()", "Прайс-лист обладнання"},
        {"javascript:openpricelist()", "Прайс-лист програм"},
        {"requisites_u.html", "Реквізити компанії"},
    }}},
}};

/// Main items 1 to 6 only: item 7 has no sub items, so nothing below it can be marked.
constexpr std::int32_t markedItemCount = 6;

/// Sub2 links that own pages one level further down; the site has none yet.
constexpr std::array<std::array<std::array<bool, MaxEntries>, MaxEntries>, markedItemCount> sub3Marks{};

// Lookup tables derived from the menu above.

constexpr std::int32_t sub2LineHeight = 12;
constexpr std::int32_t maxTitleLength = 39;
constexpr std::int32_t noBlock = -1;

constexpr bool inRange(std::int32_t n, std::int32_t count)
{
    return n >= 1 && n <= count;
}

constexpr std::size_t at(std::int32_t n)
{
    return static_cast<std::size_t>(n - 1);
}

constexpr std::int32_t filledSubItems(const MainItem &item)
{
    std::int32_t count = 0;
    while (count < MaxEntries && item.subItems[at(count + 1)].width > 0)
        ++count;
    return count;
}

constexpr std::int32_t filledLinks(const Sub2Block &block)
{
    std::int32_t count = 0;
    while (count < MaxEntries && !block.links[at(count + 1)].url.empty())
        ++count;
    return count;
}

constexpr auto subItemCounts = [] {
    std::array<std::int32_t, MainItemCount> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = filledSubItems(mainItems[i]);
    return counts;
}();

constexpr auto sub2LinkCounts = [] {
    std::array<std::int32_t, sub2Blocks.size()> counts{};
    for (std::size_t b = 0; b < counts.size(); ++b)
        counts[b] = filledLinks(sub2Blocks[b]);
    return counts;
}();

/// For every sub item the index of its block in sub2Blocks, or noBlock.
constexpr auto sub2BlockOf = [] {
    std::array<std::array<std::int32_t, MaxEntries>, MainItemCount> index{};
    for (auto &row : index)
        row.fill(noBlock);
    for (std::size_t b = 0; b < sub2Blocks.size(); ++b) {
        const Sub2Block &block = sub2Blocks[b];
        if (inRange(block.item, MainItemCount) && inRange(block.subItem, MaxEntries))
            index[at(block.item)][at(block.subItem)] = static_cast<std::int32_t>(b);
    }
    return index;
}();

constexpr std::int32_t blockAt(std::int32_t i, std::int32_t j)
{
    if (!inRange(i, MainItemCount) || !inRange(j, MaxEntries))
        return noBlock;
    return sub2BlockOf[at(i)][at(j)];
}

// The menu is checked while it compiles: a broken table stops the build.

constexpr std::int32_t occurrences(std::string_view text, std::string_view piece)
{
    std::int32_t count = 0;
    for (std::size_t pos = text.find(piece); pos != std::string_view::npos; pos = text.find(piece, pos + piece.size()))
        ++count;
    return count;
}

constexpr std::int32_t codePoints(std::string_view text)
{
    std::int32_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            ++count;
    }
    return count;
}

constexpr bool isPageNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

constexpr bool isPageWithSuffix(std::string_view url, std::string_view suffix)
{
    if (url.size() <= suffix.size() || !url.ends_with(suffix))
        return false;
    for (const char c : url.substr(0, url.size() - suffix.size())) {
        if (!isPageNameChar(c))
            return false;
    }
    return true;
}

constexpr bool isHtmlPage(std::string_view url) { return isPageWithSuffix(url, "_u.html"); }
constexpr bool isPhpPage(std::string_view url) { return isPageWithSuffix(url, "_u.php"); }

/// "javascript:" followed by a call of a page function without arguments.
constexpr bool isScriptCall(std::string_view url)
{
    constexpr std::string_view prefix = "javascript:";
    constexpr std::string_view call = "()";
    if (!url.starts_with(prefix) || !url.ends_with(call) || url.size() <= prefix.size() + call.size())
        return false;
    for (const char c : url.substr(prefix.size(), url.size() - prefix.size() - call.size())) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

struct TargetCounts {
    std::int32_t filled = 0;
    std::int32_t html = 0;
    std::int32_t php = 0;
    std::int32_t script = 0;
};

constexpr TargetCounts subItemTargets()
{
    TargetCounts counts;
    for (const MainItem &item : mainItems) {
        for (const SubItem &sub : item.subItems) {
            counts.filled += sub.url.empty() ? 0 : 1;
            counts.html += isHtmlPage(sub.url) ? 1 : 0;
            counts.php += isPhpPage(sub.url) ? 1 : 0;
            counts.script += isScriptCall(sub.url) ? 1 : 0;
        }
    }
    return counts;
}

constexpr TargetCounts sub2Targets()
{
    TargetCounts counts;
    for (const Sub2Block &block : sub2Blocks) {
        for (const Sub2Link &link : block.links) {
            counts.filled += link.url.empty() ? 0 : 1;
            counts.html += isHtmlPage(link.url) ? 1 : 0;
            counts.php += isPhpPage(link.url) ? 1 : 0;
            counts.script += isScriptCall(link.url) ? 1 : 0;
        }
    }
    return counts;
}

constexpr bool mainItemsLinkExactlyWithoutSubItems()
{
    for (std::size_t i = 0; i < mainItems.size(); ++i) {
        const bool hasPage = !mainItems[i].url.empty();
        if (hasPage != (subItemCounts[i] == 0) || (hasPage && !isHtmlPage(mainItems[i].url)))
            return false;
    }
    return true;
}

constexpr bool subItemWidthsPositiveExactlyUpToCount()
{
    for (std::size_t i = 0; i < mainItems.size(); ++i) {
        for (std::int32_t j = 1; j <= MaxEntries; ++j) {
            const SubItem &sub = mainItems[i].subItems[at(j)];
            if ((sub.width > 0) != (j <= subItemCounts[i]) || sub.width < 0)
                return false;
            if (j > subItemCounts[i] && !sub.url.empty())
                return false;
        }
    }
    return true;
}

constexpr bool blocksSitUnderExistingSubItemsOnce()
{
    for (std::size_t b = 0; b < sub2Blocks.size(); ++b) {
        const Sub2Block &block = sub2Blocks[b];
        if (!inRange(block.item, markedItemCount) || !inRange(block.subItem, subItemCounts[at(block.item)]))
            return false;
        for (std::size_t other = 0; other < b; ++other) {
            if (sub2Blocks[other].item == block.item && sub2Blocks[other].subItem == block.subItem)
                return false;
        }
    }
    return true;
}

constexpr bool subItemsLinkExactlyWithoutBlock()
{
    for (std::size_t i = 0; i < mainItems.size(); ++i) {
        for (std::int32_t j = 1; j <= subItemCounts[i]; ++j) {
            const bool hasBlock = sub2BlockOf[i][at(j)] != noBlock;
            if (mainItems[i].subItems[at(j)].url.empty() != hasBlock)
                return false;
        }
    }
    return true;
}

constexpr bool linksFilledFromTheStart()
{
    for (std::size_t b = 0; b < sub2Blocks.size(); ++b) {
        if (sub2LinkCounts[b] == 0)
            return false;
        for (std::int32_t k = 1; k <= MaxEntries; ++k) {
            const Sub2Link &link = sub2Blocks[b].links[at(k)];
            const bool filled = k <= sub2LinkCounts[b];
            if (link.url.empty() == filled || link.title.empty() == filled)
                return false;
        }
    }
    return true;
}

constexpr bool blockHeightsFollowTextLines()
{
    for (std::size_t b = 0; b < sub2Blocks.size(); ++b) {
        std::int32_t lines = 0;
        for (const Sub2Link &link : sub2Blocks[b].links) {
            if (!link.title.empty())
                lines += 1 + occurrences(link.title, "<br>");
        }
        if (sub2Blocks[b].height != sub2LineHeight * lines)
            return false;
    }
    return true;
}

constexpr bool titlesAreShort()
{
    for (const Sub2Block &block : sub2Blocks) {
        for (const Sub2Link &link : block.links) {
            if (codePoints(link.title) > maxTitleLength)
                return false;
        }
    }
    return true;
}

/// Number of titles for which the test holds.
template <typename Test>
constexpr std::int32_t titlesWhere(Test test)
{
    std::int32_t count = 0;
    for (const Sub2Block &block : sub2Blocks) {
        for (const Sub2Link &link : block.links)
            count += !link.title.empty() && test(link.title) ? 1 : 0;
    }
    return count;
}

constexpr std::int32_t distinctTargets()
{
    constexpr std::size_t cellCount = MainItemCount + MainItemCount * MaxEntries + sub2Blocks.size() * MaxEntries;
    std::array<std::string_view, cellCount> seen{};
    std::size_t used = 0;
    const auto add = [&](std::string_view url) {
        if (url.empty())
            return;
        for (std::size_t s = 0; s < used; ++s) {
            if (seen[s] == url)
                return;
        }
        seen[used++] = url;
    };
    for (const MainItem &item : mainItems) {
        add(item.url);
        for (const SubItem &sub : item.subItems)
            add(sub.url);
    }
    for (const Sub2Block &block : sub2Blocks) {
        for (const Sub2Link &link : block.links)
            add(link.url);
    }
    return static_cast<std::int32_t>(used);
}

static_assert(mainItemsLinkExactlyWithoutSubItems(), "a main item has a page exactly when it has no sub items");
static_assert(subItemWidthsPositiveExactlyUpToCount(), "sub item widths must be positive exactly for existing sub items");
static_assert(blocksSitUnderExistingSubItemsOnce(), "a sub2 block belongs to one existing sub item of main items 1 to 6");
static_assert(subItemsLinkExactlyWithoutBlock(), "a sub item has a page exactly when it has no sub2 block");
static_assert(linksFilledFromTheStart(), "a block's links and titles fill positions 1 to its count");
static_assert(blockHeightsFollowTextLines(), "a block's height is 12 pixels per title line");
static_assert(titlesAreShort(), "a title holds at most 39 characters");

static_assert(subItemTargets().filled == 32 && sub2Targets().filled == 41);
static_assert(subItemTargets().html == 24 && subItemTargets().php == 8 && subItemTargets().script == 0);
static_assert(sub2Targets().html == 34 && sub2Targets().php == 3 && sub2Targets().script == 4);
static_assert(distinctTargets() == 66, "the 74 link cells hold 66 distinct targets");

static_assert(titlesWhere([](std::string_view t) { return occurrences(t, "<br>") == 1; }) == 4);
static_assert(titlesWhere([](std::string_view t) { return occurrences(t, "<br>") > 1; }) == 0);
static_assert(titlesWhere([](std::string_view t) { return t.starts_with("&nbsp;&nbsp;&nbsp;"); }) == 4);
static_assert(titlesWhere([](std::string_view t) { return occurrences(t, "&nbsp;") > 0; }) == 4);
static_assert(titlesWhere([](std::string_view t) { return occurrences(t, "\"") == 2; }) == 3);
static_assert(titlesWhere([](std::string_view t) { return occurrences(t, "\"") != 0; }) == 3);

} // namespace

std::int32_t ItemWidth(std::int32_t i)
{
    return inRange(i, MainItemCount) ? mainItems[at(i)].width : 0;
}

std::string_view ItemUrl(std::int32_t i)
{
    return inRange(i, MainItemCount) ? mainItems[at(i)].url : std::string_view{};
}

std::int32_t SubItemCount(std::int32_t i)
{
    return inRange(i, MainItemCount) ? subItemCounts[at(i)] : 0;
}

std::int32_t SubItemWidth(std::int32_t i, std::int32_t j)
{
    if (!inRange(i, MainItemCount) || !inRange(j, MaxEntries))
        return 0;
    return mainItems[at(i)].subItems[at(j)].width;
}

std::string_view SubItemUrl(std::int32_t i, std::int32_t j)
{
    if (!inRange(i, MainItemCount) || !inRange(j, MaxEntries))
        return {};
    return mainItems[at(i)].subItems[at(j)].url;
}

std::int32_t Sub2ItemCount(std::int32_t i, std::int32_t j)
{
    const std::int32_t b = blockAt(i, j);
    return b == noBlock ? 0 : sub2LinkCounts[static_cast<std::size_t>(b)];
}

std::int32_t Sub2BlockHeight(std::int32_t i, std::int32_t j)
{
    const std::int32_t b = blockAt(i, j);
    return b == noBlock ? 0 : sub2Blocks[static_cast<std::size_t>(b)].height;
}

std::string_view Sub2ItemUrl(std::int32_t i, std::int32_t j, std::int32_t k)
{
    const std::int32_t b = blockAt(i, j);
    if (b == noBlock || !inRange(k, MaxEntries))
        return {};
    return sub2Blocks[static_cast<std::size_t>(b)].links[at(k)].url;
}

std::string_view Sub2ItemTitle(std::int32_t i, std::int32_t j, std::int32_t k)
{
    const std::int32_t b = blockAt(i, j);
    if (b == noBlock || !inRange(k, MaxEntries))
        return {};
    return sub2Blocks[static_cast<std::size_t>(b)].links[at(k)].title;
}

bool Sub3Marks(std::int32_t i, std::int32_t j, std::int32_t k)
{
    if (!inRange(i, markedItemCount) || !inRange(j, MaxEntries) || !inRange(k, MaxEntries))
        return false;
    return sub3Marks[at(i)][at(j)][at(k)];
}

} // namespace telvo::MenuContent
