// SPDX-License-Identifier: MIT
// The bash completion of telvo-menu, run in a real bash: what it offers after what the user has typed.

#include "cli/Options.h"
#include "cli/Request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'. Empty text becomes '', which the shell
// still counts as a word; complete() needs that when nothing has been typed yet.
std::string shellQuoted(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// The completions that bash offers for `words`, the last of which is the word being typed, in folder `in`.
std::vector<std::string> complete(const std::vector<std::string> &words, const fs::path &in = fs::current_path())
{
    std::string array;
    for (const std::string &word : words)
        array += shellQuoted(word) + " ";
    // COMP_CWORD is the index, from 0, of the word being typed: three words give 2. So `words`
    // must hold at least one entry, or size() - 1 wraps around. The steps are joined with &&, so a
    // failing step leaves nothing printed.
    const std::string script = "cd " + shellQuoted(in.string()) + " && source " + shellQuoted(TELVO_COMPLETION) +
                               " && COMP_WORDS=(" + array + ") && COMP_CWORD=" + std::to_string(words.size() - 1) +
                               " && _telvo_menu && printf '%s\\n' \"${COMPREPLY[@]}\"";
    // The script is quoted a second time because popen hands the command to sh, which strips one
    // layer before bash sees it. The two flags keep the user's own startup files from changing the
    // result.
    const std::string command = "bash --norc --noprofile -c " + shellQuoted(script);
    // The deleter closes the pipe on every way out and drops bash's exit status, so a script that
    // fails shows up here only as missing offers.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> offered;
    if (!pipe)
        return offered;
    // fgets takes at most 511 characters at a time, so a longer completion would come back as two
    // entries.
    std::array<char, 512> line{};
    while (std::fgets(line.data(), int(line.size()), pipe.get()) != nullptr) {
        std::string text(line.data());
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        // With an empty COMPREPLY, printf still prints one bare newline. Dropping empty lines
        // turns that into an empty list, which the cases expecting {} rely on.
        if (!text.empty())
            offered.push_back(text);
    }
    return offered;
}

using Offered = std::vector<std::string>;

// What the command line itself knows, so that a new section or option cannot be left out of the completion.
TEST(Completion, OffersEverySectionAndLongOptionOfTheCommandLine)
{
    const Offered options = complete({"telvo-menu", "--"});
    for (const telvo::Option &option : telvo::options()) {
        for (const std::string &spelling : option.spellings) {
            // Only the long spellings are looked for, since the word typed here is "--".
            if (spelling.starts_with("--")) {
                EXPECT_NE(std::find(options.begin(), options.end(), spelling), options.end()) << spelling;
            }
        }
    }
    const Offered sections = complete({"telvo-menu", ""});
    for (const telvo::Section &section : telvo::sections())
        EXPECT_NE(std::find(sections.begin(), sections.end(), section.name), sections.end()) << section.name;
}

// After a section, the long options that the section takes: those its parsing accepts and its help lists.
TEST(Completion, OffersAfterASectionTheOptionsThatItTakes)
{
    for (const telvo::Section &section : telvo::sections()) {
        std::set<std::string> taken;
        for (const telvo::Option &option : telvo::options()) {
            for (const std::string &spelling : option.spellings) {
                if (spelling.starts_with("--") && telvo::takes(section, option))
                    taken.insert(spelling);
            }
        }
        const Offered offered = complete({"telvo-menu", std::string(section.name), "--"});
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()), taken) << section.name;
        // Here the section is the fourth word, not the second: the completion has to step over
        // --top and its value 5 to find it, and then offer the same set.
        const Offered before = complete({"telvo-menu", "--top", "5", std::string(section.name), "--"});
        EXPECT_EQ(std::set<std::string>(before.begin(), before.end()), taken) << section.name << " after --top 5";
    }
}

TEST(Completion, SectionsOptionsAndCodePages)
{
    // The lists are compared as vectors, so the order of the offers counts too. "W" after
    // --encoding gives nothing although windows-1251 is offered for an empty word: case matters.
    const struct {
        std::vector<std::string> words;
        Offered offered;
    } cases[] = {
        {{"telvo-menu", ""},
         {"head", "body", "script", "css", "selftest", "compat", "nav", "nav-css", "nav-js", "site", "preview", "project",
          "pictures"}},
        {{"telvo-menu", "nav"}, {"nav", "nav-css", "nav-js"}},
        {{"telvo-menu", "s"}, {"script", "selftest", "site"}},
        {{"telvo-menu", "--top", "5", "c"}, {"css", "compat"}},
        {{"telvo-menu", "body", "c"}, {}},
        {{"telvo-menu", "body", "--su"},
         {"--sub-items-left", "--sub2-items-left", "--sub-item-height", "--sub-item-spacing", "--sub2-item-spacing",
          "--sub3"}},
        {{"telvo-menu", "--o"}, {"--output", "--out"}},
        {{"telvo-menu", "--v"}, {"--version"}},
        {{"telvo-menu", "--encoding", ""}, {"utf-8", "windows-1251"}},
        {{"telvo-menu", "site", "--markup", ""}, {"classic", "nav"}},
        {{"telvo-menu", "css", "--encoding", "W"}, {}},
        {{"telvo-menu", "--top", ""}, {}},
    };
    for (const auto &c : cases) {
        // The brackets keep an empty word visible in a failure: {"telvo-menu", ""} reads
        // [telvo-menu][].
        std::string typed;
        for (const std::string &word : c.words)
            typed += "[" + word + "]";
        EXPECT_EQ(complete(c.words), c.offered) << typed;
    }
}

TEST(Completion, FileNamesAfterOutputAndProjectAndFoldersAfterOut)
{
    const fs::path folder = fs::path(testing::TempDir()) / "telvo-completion";
    // The folder's name is fixed, so whatever an earlier, broken-off run left there has to go
    // first.
    fs::remove_all(folder);
    fs::create_directories(folder / "menu-site");
    std::ofstream(folder / "menu.html") << "x";
    std::ofstream(folder / "menu.json") << "x";

    // The dot in "menu." keeps the folder menu-site out, so this case is about the two files only.
    EXPECT_EQ(complete({"telvo-menu", "body", "-o", "menu."}, folder), (Offered{"menu.html", "menu.json"}));
    EXPECT_EQ(complete({"telvo-menu", "body", "--output", "menu.h"}, folder), (Offered{"menu.html"}));
    EXPECT_EQ(complete({"telvo-menu", "site", "--project", "menu.j"}, folder), (Offered{"menu.json"}));
    // "me" begins all three names, yet only the folder may be offered, because --out takes a
    // folder.
    EXPECT_EQ(complete({"telvo-menu", "site", "--out", "me"}, folder), (Offered{"menu-site"}));
    fs::remove_all(folder);
}

} // namespace
