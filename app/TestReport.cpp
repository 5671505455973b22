/*
 * Builds one plain text that shows what the tag builders and layer generators return for fixed
 * sample arguments. The builders come first, each run once, then the four generators, run over
 * combinations of their flags. Two helpers append a label line and the output to the same string,
 * so the order of the calls is the order of the report. The argument list in a label is written
 * separately from the call beside it, so the two must be changed together.
 */
#include "app/TestReport.h"

#include "html/TagBuilders.h"
#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace telvo {
namespace {

constexpr std::string_view doubleSeparator = "=========================\n";
constexpr std::string_view singleSeparator = "-------------------------\n";

void addBuilderTest(std::string &report, std::string_view builder, const std::string &output)
{
    report += "::Testing ";
    report += builder;
    report += "() :\n";
    report += output;
    report += '\n';
}

// Arguments are listed as the call takes them, flags as 1 or 0, without blanks.
void addGeneratorTest(std::string &report, std::string_view generator, std::initializer_list<std::int32_t> arguments,
                      const std::string &output)
{
    report += ":::: Testing function ";
    report += generator;
    report += '(';
    // Holds back the comma before the first argument only, so 3, 0 and 1 come out as (3,0,1).
    bool first = true;
    for (std::int32_t argument : arguments) {
        if (!first)
            report += ',';
        report += std::to_string(argument);
        first = false;
    }
    report += ")\n";
    // One more line break even after an output that ends in its own, so that
    // a reader sees an empty line between the layers.
    report += output;
    report += '\n';
}

std::int32_t flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// The item numbers are fixed and reach item 6, sub item 5 and sub2 item 3, whatever content is
// passed in.
std::string selfTestReport(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string report;

    addBuilderTest(report, "Gen_Img", Gen_Img(12, 100, "img1.gif", "img1", "alt=\"img1\"", false));
    addBuilderTest(report, "Gen_A",
                   Gen_A("file1.html", "class1", "file1.html", "OpenImage(1)", "OverImage(1)", "OutImage(1)"));
    addBuilderTest(report, "Gen_Table", Gen_Table("Table content", "100%", "200", "0", "0"));
    addBuilderTest(report, "Gen_Tr", Gen_Tr("TR content"));
    addBuilderTest(report, "Gen_Td", Gen_Td("TD content", "center", "bottom", "100%", "50", " class=\"Td1\""));
    addBuilderTest(report, "Gen_Div", Gen_Div("div1", "class1", "top:100px", "DIV content"));
    addBuilderTest(report, "Gen_CssElement",
                   Gen_CssElement("A", "type1", "color:#56F890;font-size:14px;font-family:Arial"));
    // The double line parts the tag builders from the layer generators; single lines part one
    // generator's rows from the next.
    report += doubleSeparator;

    // The first flag changes fastest here, unlike the sub2 rows below.
    for (bool active : {false, true})
        for (bool hasSubItems : {false, true})
            addGeneratorTest(report, "GenItem", {3, flag(hasSubItems), flag(active)},
                             GenItem(settings, content, 3, hasSubItems, active));
    report += singleSeparator;

    // The rows run (3,1,0,0), (3,1,1,0), (3,1,0,1), (3,1,1,1).
    for (bool active : {false, true})
        for (bool hasSub2Block : {false, true})
            addGeneratorTest(report, "GenSubItem", {3, 1, flag(hasSub2Block), flag(active)},
                             GenSubItem(settings, content, 3, 1, hasSub2Block, active));
    report += singleSeparator;

    // Here the last flag changes fastest: (3,1,1,0,0), (3,1,1,0,1), (3,1,1,1,0), (3,1,1,1,1).
    for (bool marked : {false, true})
        for (bool active : {false, true})
            addGeneratorTest(report, "GenSub2SubItem", {3, 1, 1, flag(marked), flag(active)},
                             GenSub2SubItem(settings, content, 3, 1, 1, marked, active));
    report += singleSeparator;

    for (bool blockActive : {false, true})
        addGeneratorTest(report, "GenSub2Item", {3, 1, 1, flag(blockActive)},
                         GenSub2Item(settings, content, 3, 1, 1, blockActive));
    report += singleSeparator;

    // One call with three different numbers, so that swapped indexes would show in the output. The
    // 1 in the label stands for the true in the call.
    addGeneratorTest(report, "GenSub2Item", {6, 5, 3, 1}, GenSub2Item(settings, content, 6, 5, 3, true));
    return report;
}

std::string selfTestReport()
{
    return selfTestReport(MenuSettings, MenuContent);
}

} // namespace telvo
