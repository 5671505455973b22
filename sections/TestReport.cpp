// SPDX-License-Identifier: MIT
#include "sections/TestReport.h"

#include "html/TagBuilders.h"
#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"

#include <cstdint>
#include <string_view>

namespace telvo {
namespace {

constexpr std::string_view doubleSeparator = "=========================\n";
constexpr std::string_view singleSeparator = "-------------------------\n";

// Arguments are listed as the call takes them, flags as 1 or 0, without blanks.
template <typename... Rest>
auto argumentList(std::int32_t first, Rest... rest)
{
    return parts(Decimal{first}, parts(fixed<",">, Decimal{rest})...);
}

std::int32_t flag(bool value)
{
    return value ? 1 : 0;
}

// The builders' samples, the label lines and the separators, with room for
// every number at its longest; the layers' own bounds come on top.
constexpr std::size_t fixedTextBound = 1600;

} // namespace

// Each layer's bound as often as the report writes that layer.
std::size_t selfTestReportTextBound(const TMenuContent &content)
{
    return fixedTextBound + 4 * itemTextBound(content, 3) + 4 * subItemTextBound(content, 3, 1)
        + 4 * sub2SubItemTextBound(content, 3, 1, 1) + 2 * sub2ItemTextBound(content, 3, 1)
        + sub2ItemTextBound(content, 6, 5);
}

std::string selfTestReport(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string text;
    {
        TextOut report(text, selfTestReportTextBound(content));

        // Each sample ends with one more line break. The samples' values are
        // all fixed, so each sample with its label is copied as one text.
        const auto sample = [&report](const auto &builder, const auto &...output) {
            report.append(fixed<"::Testing ">, builder, fixed<"() :\n">, output..., fixed<"\n">);
        };
        sample(fixed<"Gen_Img">,
               imgParts<false>(12, 100, fixed<"img1.gif">, fixed<"img1">, fixed<"alt=\"img1\"">));
        sample(fixed<"Gen_A">,
               aStartParts(fixed<"file1.html">, fixed<"class1">, fixed<"OpenImage(1)">, fixed<"OverImage(1)">,
                           fixed<"OutImage(1)">),
               fixed<"file1.html">, endTagParts<"A">());
        sample(fixed<"Gen_Table">, tableStartParts(fixed<"100%">, fixed<"200">, fixed<"0">, fixed<"0">),
               fixed<"Table content">, endTagParts<"TABLE">());
        sample(fixed<"Gen_Tr">, trStartParts(), fixed<"TR content">, endTagParts<"TR">());
        sample(fixed<"Gen_Td">,
               tdStartParts(fixed<"center">, fixed<"bottom">, fixed<"100%">, fixed<"50">, fixed<" class=\"Td1\"">),
               fixed<"TD content">, endTagParts<"TD">());
        sample(fixed<"Gen_Div">, divStartParts(fixed<"div1">, fixed<"class1">, fixed<"top:100px">),
               fixed<"DIV content">, endTagParts<"DIV">());
        sample(fixed<"Gen_CssElement">,
               cssElementParts(fixed<"A">, fixed<"type1">, fixed<"color:#56F890;font-size:14px;font-family:Arial">));
        report += doubleSeparator;

        // One more line break even after an output that ends in its own, so that
        // a reader sees an empty line between the layers.
        const auto test = [&report](const auto &generator, const auto &arguments, const auto &generate) {
            report.append(fixed<":::: Testing function ">, generator, fixed<"(">, arguments, fixed<")\n">);
            generate();
            report += '\n';
        };

        // The first flag changes fastest here, unlike the sub2 rows below.
        for (bool active : {false, true})
            for (bool hasSubItems : {false, true})
                test(fixed<"GenItem">, argumentList(3, flag(hasSubItems), flag(active)),
                     [&] { GenItem(report, settings, content, 3, hasSubItems, active); });
        report += singleSeparator;

        for (bool active : {false, true})
            for (bool hasSub2Block : {false, true})
                test(fixed<"GenSubItem">, argumentList(3, 1, flag(hasSub2Block), flag(active)),
                     [&] { GenSubItem(report, settings, content, 3, 1, hasSub2Block, active); });
        report += singleSeparator;

        for (bool marked : {false, true})
            for (bool active : {false, true})
                test(fixed<"GenSub2SubItem">, argumentList(3, 1, 1, flag(marked), flag(active)),
                     [&] { GenSub2SubItem(report, settings, content, 3, 1, 1, marked, active); });
        report += singleSeparator;

        for (bool blockActive : {false, true})
            test(fixed<"GenSub2Item">, argumentList(3, 1, 1, flag(blockActive)),
                 [&] { GenSub2Item(report, settings, content, 3, 1, 1, blockActive); });
        report += singleSeparator;

        test(fixed<"GenSub2Item">, argumentList(6, 5, 3, 1),
             [&] { GenSub2Item(report, settings, content, 6, 5, 3, true); });
    }
    return text;
}

std::string selfTestReport()
{
    return selfTestReport(MenuSettings, MenuContent);
}

} // namespace telvo
