// SPDX-License-Identifier: MIT
#include "model/MenuContent.h"

#include "model/ContentChecks.h"
#include "model/MenuTexts.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace telvo {
namespace {

using namespace compiled;

/// Folder prefix of every menu picture, relative to the page.
constexpr std::string_view imagePath = "img/menu_u/";

// The site's menu: image width, page and the words on the picture of every
// main item and sub item.
constexpr std::array<MainItem, 7> mainItems{{
    {58, "", "Компанія", {{
        {40, "about_u.html", "Про нас"},
        {100, "history_u.html", "Історія"},
        {93, "partners_u.html", "Партнери"},
        {36, "contacts_u.php", "Контакти"},
    }}},
    {106, "", "Послуги", {{
        {73, "consulting_u.html", "Консалтинг"},
        {73, "audit_u.html", "Аудит"},
        {148, "outsourcing_u.html", "Аутсорсинг"},
        {77, "integration_u.html", "Інтеграція"},
        {59, "", "Супровід"},
        {66, "training_u.html", "Навчання"},
        {52, "order_u.php", "Замовлення"},
    }}},
    {177, "", "Програмне забезпечення", {{
        {36, "software_u.html", "Огляд"},
        {88, "development_u.html", "Розробка"},
        {66, "", "Продукти"},
        {143, "web_u.html", "Веб-рішення"},
        {50, "", "Бази даних"},
        {63, "mobile_u.html", "Мобільні додатки"},
        {107, "testing_u.html", "Тестування"},
        {83, "", "Ліцензії"},
        {80, "downloads_u.php", "Завантаження"},
        {105, "documentation_u.html", "Документація"},
        {95, "faq_u.html", "Питання та відповіді"},
    }}},
    {148, "", "Мережі та обладнання", {{
        {120, "", "Мережеві рішення"},
        {120, "", "Обладнання"},
        {109, "datacenter_u.html", "Дата-центри"},
        {158, "virtualization_u.html", "Віртуалізація"},
        {54, "backup_u.html", "Резервування"},
        {123, "projects_u.html", "Проєкти"},
        {96, "", "Готові рішення"},
        {131, "equipment_order_u.php", "Замовлення обладнання"},
    }}},
    {138, "", "Підтримка", {{
        {58, "", "Допомога"},
        {48, "support_request_u.php", "Заявка"},
    }}},
    {144, "", "Клієнтам", {{
        {114, "news_u.php", "Новини"},
        {129, "vacancies_u.html", "Вакансії"},
        {83, "prices_u.html", "Ціни"},
        {80, "clients_u.html", "Клієнти"},
        {121, "certificates_u.html", "Сертифікати"},
        {105, "articles_u.html", "Статті"},
        {129, "forum_u.php", "Форум"},
        {111, "search_u.php", "Пошук"},
        {63, "", "Корисне"},
    }}},
    {89, "sitemap_u.html", "Карта сайту", {}},
}};

// Each row gives the main item, the sub item (both 1-based), the block's height in pixels and then
// its links. The height counts 12 pixels for a title line, and a <br> in a title starts another
// line: block 4.1 has 12 links, three of them with a <br>, so 15 lines and 180 pixels. Adding or
// removing a link or a <br> means changing the height in the same row. The rows' order plays no
// part in the built tree, as subItemValue looks a block up by its pair of positions.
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


// The navigation block's quick-jump list: pages of our own menu that visitors look for most.
constexpr std::array<QuickJump, 10> quickJumps{{
    {"about_u.html", "Про компанію"},
    {"outsourcing_u.html", "Аутсорсинг"},
    {"software_u.html", "Програмне забезпечення"},
    {"lan_wan_u.html", "Мережі LAN/WAN"},
    {"projects_u.html", "Наші проєкти"},
    {"faq_u.html", "Питання та відповіді"},
    {"vacancies_u.html", "Вакансії"},
    {"sitemap_u.html", "Карта сайту"},
    {"order_u.php", "Замовлення"},
    {"contacts_u.php", "Контакти"},
}};

// The partners' banners at the foot of the navigation block, side by side.
constexpr std::array<Banner, 2> banners{{
    {"http://www.partner-one.example/", "img/partner1.gif", "Партнер один", 53, 40},
    {"http://www.partner-two.example/", "img/partner2.gif", "Партнер два", 102, 40},
}};

// The navigation block's own texts and its separator line.
constexpr std::string_view searchText = "Пошук по сайту";
constexpr std::string_view searchButton = "Шукати";
constexpr std::string_view quickJumpCaption = "швидкий перехід";
// The one text here that startNavigation hands on unchanged whatever the language, as it is a
// picture's path.
constexpr std::string_view separatorPicture = "img/menu_line_u.gif";

// These checks run at compile time, so a table edit that breaks a rule stops the build.
// compiledContent and subItemValue rely on them and copy the tables without testing anything
// themselves.
static_assert(mainItems.size() <= MaxMainItems, "the window's Item field reaches only so far");
// Main items 1 to 6 have an empty page and open a list of sub items; item 7 has sitemap_u.html and
// an empty list.
static_assert(mainItemsLinkExactlyWithoutSubItems(mainItems), "a main item has a page exactly without sub items");
// compiledContent copies only the first filledSubItems entries of an item, and a sub item's number
// is its position there, so a gap would shift or lose the entries after it.
static_assert(subItemsFilledFromTheStart(mainItems), "sub items fill positions 1 to their count, widths positive");
static_assert(everyItemHasALabel(mainItems), "every main item and sub item has the words of its picture");
// Blocks are reached only from an existing sub item, and subItemValue takes one block for a pair.
// A block under a missing sub item, or a second one for the same pair, would never get into the
// tree.
static_assert(blocksSitUnderExistingSubItemsOnce(mainItems, sub2Blocks), "a block belongs to one existing sub item");
// Sub item 2.5 has an empty page and a block, 2.1 has audit's neighbour consulting_u.html and no
// block. Giving 2.5 a page therefore means removing its row from sub2Blocks, and the other way
// round.
static_assert(subItemsLinkExactlyWithoutBlock(mainItems, sub2Blocks), "a sub item has a page exactly without a block");
static_assert(linksFilledFromTheStart(sub2Blocks), "a block's links and titles fill positions 1 to its count");
// Block 4.2 shows the sum: four titles, one of them with a <br>, make five lines, and 5 * 12 = 60.
static_assert(blockHeightsFollowTextLines(sub2Blocks), "a block's height is 12 pixels per title line");
static_assert(titlesAreShort(sub2Blocks), "a title holds at most 39 characters");
// Script calls occur in block 6.9, whose links to the price lists and the calculator start with
// "javascript:" where the others name a page.
static_assert(targetsArePagesOrScriptCalls(mainItems, sub2Blocks), "a link target is a page or a script call");
static_assert(quickJumpsArePages(quickJumps), "the quick-jump list offers pages of the site");
static_assert(quickJumps.size() <= MaxQuickJumps && banners.size() <= MaxBanners, "the block holds so many");

// Turns one table row into a tree node that owns its texts: the views of the table are copied into
// strings, so the editor can change a copy of the tree. i and j are 1-based, as in sub2Blocks. The
// height starts at 0 and the links empty, which is how a sub item without a block stays.
TSubItem subItemValue(std::int32_t i, std::int32_t j, const SubItem &sub)
{
    TSubItem value{sub.width, std::string(sub.url), std::string(sub.label), 0, {}};
    // For i = 2 and j = 5 this finds the block of height 36 and the loop copies its three links;
    // for i = 2 and j = 1 there is none and the node is returned as it was made.
    if (const Sub2Block *block = blockOf(sub2Blocks, i, j)) {
        value.blockHeight = block->height;
        for (std::int32_t k = 0; k < filledLinks(*block); ++k) {
            const Sub2Link &link = block->links[static_cast<std::size_t>(k)];
            // No row of sub2Blocks gives a value for sub3, so each link here carries the one
            // Sub2Link starts with.
            value.links.push_back({std::string(link.url), std::string(link.title), link.sub3});
        }
    }
    return value;
}

// Builds the whole tree from the tables: the items with their sub items and blocks first, then the
// navigation block. The result has no escaped forms yet; withTextForms adds them once the texts
// are complete.
TMenuContent compiledContent()
{
    TMenuContent content;
    content.ImagePath = imagePath;
    for (std::size_t i = 0; i < mainItems.size(); ++i) {
        const MainItem &item = mainItems[i];
        TMainItem value{item.width, std::string(item.url), std::string(item.label), {}};
        // The loops count from 0 but places in the tree count from 1, hence the + 1 on both: i = 1
        // and j = 4 ask for sub item 2.5. Without it the blocks would hang under the wrong sub
        // items.
        for (std::int32_t j = 0; j < filledSubItems(item); ++j)
            value.subItems.push_back(subItemValue(static_cast<std::int32_t>(i + 1), j + 1,
                                                  item.subItems[static_cast<std::size_t>(j)]));
        // The node is made anew in each round, so its sub items can be moved into the tree instead
        // of copied.
        content.items.push_back(std::move(value));
    }
    TNavigation &navigation = content.navigation;
    navigation.searchText = searchText;
    navigation.searchButton = searchButton;
    navigation.quickJumpCaption = quickJumpCaption;
    navigation.separator = separatorPicture;
    // The list keeps the table's order, which is the order of the quick jumps in the tree.
    for (const QuickJump &jump : quickJumps)
        navigation.quickJumps.push_back({std::string(jump.page), std::string(jump.title)});
    // The order matters here too, as startNavigation names the banners by their position.
    for (const Banner &banner : banners)
        navigation.banners.push_back({std::string(banner.address), std::string(banner.image),
                                      std::string(banner.alt), banner.width, banner.height});
    return content;
}

} // namespace

// The forms are made last, from the finished tree, so each one matches its text. The tree is built
// at run time during static initialization, and the order of that between source files is not
// fixed: an initializer of a global in another file must not read it.
const TMenuContent MenuContent = withTextForms(compiledContent());

// Works on a copy, so the compiled-in menu stays as it is and the caller may edit what it gets.
// The separator and the banners' addresses, pictures and sizes are the same for every language.
TNavigation startNavigation(Language language)
{
    TNavigation navigation = MenuContent.navigation;
    if (language == Language::Ukrainian)
        return navigation;
    // Every language other than Ukrainian gets these English texts; a further language with texts
    // of its own needs its own branch before this line.
    navigation.searchText = "Search the site";
    navigation.searchButton = "Search";
    navigation.quickJumpCaption = "Quick jump";
    // The list is emptied, not translated, while its caption above is still set, ready for jumps
    // added later.
    navigation.quickJumps.clear();
    // The two positions are not checked, so the banners table must keep at least two entries, in
    // this order. A third banner would keep its Ukrainian text until it gets a line here.
    navigation.banners[0].alt = "Partner one";
    navigation.banners[1].alt = "Partner two";
    return navigation;
}

} // namespace telvo
