// SPDX-License-Identifier: MIT
// A project made from the pages a site already has.
#include "OutputSupport.h"
#include "RunCli.h"
#include "TestSupport.h"

#include "cli/Cli.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::ScratchFolder;

// Calls telvo::run inside the test process, with string streams in place of the real output and
// error streams, so that a scan's status and both texts come back as plain values.
telvo::test::CliResult run(const std::vector<std::string> &args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = telvo::run(args, out, err);
    return {status, out.str(), err.str()};
}

// A music school's pages as its author keeps them: folders with index pages, one page too deep for the menu,
// one in windows-1251, and names no link can hold.
void writeSchool(const fs::path &site)
{
    // putFile neither makes folders nor reports a failed open, so a page whose folder is missing
    // here would be dropped without a word. create_directories also makes kontserty and 2027 on
    // the way to traven.
    fs::create_directories(site / "kontserty" / "2027" / "traven");
    fs::create_directories(site / "vchyteli");
    fs::create_directories(site / ".git");
    putFile(site / "index.html", "<!DOCTYPE html>\n<title>Школа</title>\n<h1>Музична школа</h1>\n");
    putFile(site / "pro-nas.html", "<title>Про школу</title>\n<p>Історія школи.</p>\n");
    putFile(site / "kontserty" / "index.html", "<h1>Концерти</h1>");
    putFile(site / "kontserty" / "vesna.html", "<h1>Весняний <em>концерт</em></h1>");
    putFile(site / "kontserty" / "2027" / "index.html", "<h1>Сезон 2027</h1>");
    putFile(site / "kontserty" / "2027" / "traven.html", "<h1>Травень</h1>");
    putFile(site / "kontserty" / "2027" / "traven" / "program.html", "<h1>Програма</h1>");
    // "Учителі" in windows-1251.
    putFile(site / "vchyteli" / "index.html",
            "<meta charset=\"windows-1251\"><h1>\xD3\xF7\xE8\xF2\xE5\xEB\xB3</h1>");
    // The three files from here on must add nothing to the menu; one more main item would break
    // the count of four below.
    putFile(site / ".git" / "index.html", "<h1>ні</h1>");
    putFile(site / "old page.html", "<h1>ні</h1>");
    putFile(site / "notes.txt", "ні");
}

TEST(Scan, APrintedScanReadsBackCleanAndSiteCoversEveryPageItLists)
{
    const ScratchFolder scratch;
    const fs::path site = scratch / "site";
    writeSchool(site);
    const auto scanned = run({"project", "--scan", site.string()});
    ASSERT_EQ(scanned.status, 0) << scanned.err;
    EXPECT_EQ(scanned.err, "");
    const telvo::ProjectReading reading = telvo::readProject(scanned.out, "scanned.toml", telvo::MenuContent);
    // Asserted rather than expected because the project is dereferenced next. The list of problems
    // may be empty, and front() on an empty vector is undefined, hence the choice in the message.
    ASSERT_TRUE(reading.project) << (reading.problems.empty() ? "" : reading.problems.front().text());
    const telvo::TMenuContent &menu = reading.project->content;
    ASSERT_EQ(menu.MainItemCount(), 4);
    // The front page has the title "Школа" and a different h1, so this label shows that the
    // heading wins over the title.
    EXPECT_EQ(menu.ItemLabel(1), "Музична школа");
    EXPECT_EQ(menu.ItemLabel(2), "Концерти");
    // The em tags inside the h1 are gone and their text stays in the label.
    EXPECT_EQ(menu.SubItemLabel(2, 3), "Весняний концерт");
    // This page has no h1, so its label comes from the title.
    EXPECT_EQ(menu.ItemLabel(3), "Про школу");
    EXPECT_EQ(menu.ItemLabel(4), "Учителі");
    EXPECT_EQ(menu.ItemUrl(4), "vchyteli/");
    // Pages left out are named with a reason in lines that begin with '#', and readProject
    // accepted the text with those lines in it.
    EXPECT_NE(scanned.out.find("#   kontserty/2027/traven/program.html: the menu has three levels\n"),
              std::string::npos);
    EXPECT_NE(scanned.out.find("#   old page.html: a file name a link of the menu cannot hold\n"), std::string::npos);
    // A hidden folder is passed over without even a note.
    EXPECT_EQ(scanned.out.find(".git"), std::string::npos);

    const fs::path project = scratch / "school.toml";
    putFile(project, scanned.out);
    const auto written = telvo::test::runCli({"site", "--project", project.string(), "--out", (scratch / "out").string()});
    ASSERT_EQ(written.status, 0) << written.err;
    // A link that ends in '/', such as "vchyteli/", must come out as the index.html of that
    // folder.
    for (const std::string page : {"index.html", "pro-nas.html", "kontserty/index.html", "kontserty/vesna.html",
                                   "kontserty/2027/index.html", "kontserty/2027/traven.html", "vchyteli/index.html"})
        EXPECT_TRUE(fs::is_regular_file(scratch / "out" / "nav" / page)) << page;
}

TEST(Scan, WhatAScanCannotUseIsRefused)
{
    const ScratchFolder scratch;
    const auto missing = run({"project", "--scan", (scratch / "none").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("not a folder; give the folder that holds the site's pages"), std::string::npos)
        << missing.err;
    // The scratch folder exists but holds nothing yet, as the refused scan above was given a path
    // that is never created.
    const auto empty = run({"project", "--scan", scratch.path().string()});
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("no .html page below the folder"), std::string::npos) << empty.err;
    const auto body = run({"body", "--scan", scratch.path().string()});
    EXPECT_EQ(body.status, 2);
    EXPECT_NE(body.err.find("--scan is not accepted by 'body'; it goes with 'project'"), std::string::npos)
        << body.err;
}

} // namespace
