// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace telvo;
using namespace telvo::test;

// A site in the nav markup alone, in English: no widths or block heights, words with & < > and quotes, branches
// with pages of their own.
TEST(ProjectFile, ANavFileLeavesTheClassicKeysOutAndItsBranchesMayHavePages)
{
    const std::string text = "markup = \"nav\"\n"
                             "[menu]\n"
                             "language = \"en\"\n"
                             "label = \"Lessons & courses\"\n"
                             "fold-width = 800\n"
                             "[[item]]\n"
                             "label = \"Lessons\"\n"
                             "url = \"lessons/\"\n"
                             "[[item.sub-item]]\n"
                             "label = \"Piano & <keyboard>\"\n"
                             "url = \"lessons/piano.html\"\n"
                             "[[item.sub-item]]\n"
                             "label = 'Strings \"Allegro\"'\n"
                             "url = \"lessons/strings/\"\n"
                             "[[item.sub-item.link]]\n"
                             "title = \"Violin\"\n"
                             "url = \"lessons/strings/violin.html\"\n"
                             "[[item]]\n"
                             "label = \"Teachers\"\n"
                             "width = 90\n"
                             "url = \"teachers.html\"\n";
    const ProjectReading reading = readProject(text, "music.toml", MenuContent);
    // Has to come before the project is dereferenced, which is undefined for an empty optional. It
    // also shows that the widths and the block height left out are no problems in a nav file.
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    const TProject &project = *reading.project;
    const TMenuContent &content = project.content;
    EXPECT_EQ(project.markup, Markup::Nav);
    EXPECT_EQ(content.language, Language::English);
    EXPECT_EQ(content.menuName, "Lessons & courses");
    EXPECT_EQ(content.foldWidth, 800);
    ASSERT_EQ(content.items.size(), 2U);
    EXPECT_EQ(content.items[0].url, "lessons/");
    // A key left out is kept as NotGiven and not replaced by a default, so that printing can leave
    // it out again.
    EXPECT_EQ(content.items[0].width, NotGiven);
    EXPECT_EQ(content.items[0].subItems[0].label, "Piano & <keyboard>");
    EXPECT_EQ(content.items[0].subItems[1].url, "lessons/strings/");
    EXPECT_EQ(content.items[0].subItems[1].blockHeight, NotGiven);
    EXPECT_EQ(content.items[1].width, 90);
    // an English site's navigation block speaks English and lists none of the compiled-in site's pages
    EXPECT_EQ(content.navigation.searchText, "Search the site");
    EXPECT_TRUE(content.navigation.quickJumps.empty());

    // what the classic texts would lack, at the header of each table, in file order
    std::vector<std::string> gaps;
    // The flag is put into the text so that one list comparison covers it too. A missing width
    // counts as measurable, a missing block height does not.
    for (const ClassicGap &gap : project.classicGaps)
        gaps.push_back(gap.problem.text() + (gap.measurable ? " (measurable)" : ""));
    // Sub item 1.2 appears twice at the same place, as it lacks a width and, having a link, a
    // block height. Sub item 1.1 has no links and needs no height; main item 2 gives its width and
    // is absent.
    EXPECT_EQ(gaps, (std::vector<std::string>{
                        "music.toml:6:1: main item 1: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:9:1: sub item 1.1: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:12:1: sub item 1.2: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:12:1: sub item 1.2: block-height is missing; accepted: an integer from 1 to 1000",
                    }));
    // the menu itself tells the same gaps, at no line
    std::vector<std::string> ofMenu;
    for (const ClassicGap &gap : classicGapsOf(content, "music.toml"))
        ofMenu.push_back(gap.problem.text() + (gap.measurable ? " (measurable)" : ""));
    // Cuts the line and column out, since the content alone knows no places. The first ": " stands
    // after the column, so "music.toml:6:1: main item 1: ..." becomes "music.toml: main item 1:
    // ...". This changes the list itself and must follow the comparison above.
    for (std::string &gap : gaps)
        gap = "music.toml" + gap.substr(gap.find(": "));
    EXPECT_EQ(ofMenu, gaps);
    const auto first = classicGap(project);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->line, 6U);
    TProject styled = project;
    styled.content.style = TMenuStyle{};
    const auto unmeasurable = classicGap(styled);
    ASSERT_TRUE(unmeasurable.has_value());
    EXPECT_EQ(unmeasurable->line, 12U);
    EXPECT_EQ(unmeasurable->message.substr(0, 38), "sub item 1.2: block-height is missing;");

    // the classic texts see the widths as "auto" and no page of a branch
    const TMenuContent classic = classicContent(content);
    EXPECT_EQ(classic.items[0].width, AutoWidth);
    EXPECT_EQ(classic.items[0].url, "");
    EXPECT_EQ(classic.items[0].subItems[1].url, "");
    // A sub item without links is no branch and keeps its page.
    EXPECT_EQ(classic.items[0].subItems[0].url, "lessons/piano.html");

    // printed, the keys left out stay out, and the file reads back the same
    const std::string printed = projectText(project.layout, content, project.markup, project.pageTemplate);
    // Starts at the first item table because "fold-width = 800" in [menu] also contains "width ="
    // and would be found first.
    const std::string tree = printed.substr(printed.find("\n[[item]]"), printed.find("\n[navigation]"));
    // The two searches meet at the same place only if the first width printed is the 90 that was
    // given, so none was written for the entries before it.
    EXPECT_EQ(tree.find("width ="), tree.find("width = 90\n"));
    EXPECT_EQ(printed.find("block-height ="), std::string::npos);
    EXPECT_NE(printed.find("label = \"Piano & <keyboard>\"\n"), std::string::npos);
    // One search for three lines also pins their order and that nothing stands between them.
    EXPECT_NE(printed.find("language = \"en\"\nlabel = \"Lessons & courses\"\nfold-width = 800\n"), std::string::npos);
    const ProjectReading again = readProject(printed, "music.toml", MenuContent);
    ASSERT_EQ(problemLines(again), std::vector<std::string>{});
    // Compares the whole content, so a value lost or altered by printing shows here even if no
    // check above looks at it.
    EXPECT_EQ(again.project->content, content);
    EXPECT_EQ(again.project->markup, Markup::Nav);
}

// Without a markup key the classic rules hold, and a missing width is a real problem instead of a
// gap. The main item has both a url and a sub item; the list holds the width alone, so the url of
// a branch is not reported.
TEST(ProjectFile, AClassicFileStillNeedsItsWidthsAndItsBranchPagesAreNotLinked)
{
    const ProjectReading reading = readProject("[[item]]\nlabel = \"Послуги\"\nurl = \"poslugy/\"\n"
                                               "[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
                                               "url = \"audit_u.html\"\n",
                                               "site.toml", MenuContent);
    EXPECT_EQ(problemLines(reading), (std::vector<std::string>{"site.toml:1:1: main item 1: width is missing; "
                                                               "accepted: an integer from 1 to 1000, or \"auto\""}));
}
