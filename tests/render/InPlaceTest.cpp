// SPDX-License-Identifier: MIT
// The pages refreshed in place, called directly: each is read again as it is written.
#include "ScratchFolder.h"

#include "render/InPlace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::ScratchFolder;

std::string page(const std::string &text)
{
    return "<html><head><!-- telvo-menu-head --><!-- /telvo-menu-head --></head><body>"
           "<!-- telvo-menu -->old<!-- /telvo-menu -->" + text + "</body></html>\n";
}

// An author who edits a page while the run is under way keeps the edit; one who takes its markers out then stops
// the run, and nothing is changed.
TEST(InPlace, APageIsReadAgainAsItIsWrittenAndRefusedThenWithoutItsMarkers)
{
    const ScratchFolder scratch;
    const telvo::SitePlan plan{{{"a.html", {1, 0, 0}, "a.html"}}, {}, {}};
    const telvo::PageRegionTexts regions = [](const telvo::TMenuSettings &, std::string_view file) {
        return telvo::RegionTexts{"<link>", "menu of " + std::string(file)};
    };
    putFile(scratch / "a.html", page("first"));
    std::ostringstream err;

    const telvo::PagesInPlace edited = telvo::pagesInPlace(scratch.path(), plan, {}, regions, telvo::TextEncoding::Utf8);
    putFile(scratch / "a.html", page("edited"));
    telvo::writeFolderWhole(scratch.path(), edited.files, err, telvo::OnceWritten::RestoreSignalMask);
    EXPECT_EQ(readFile(scratch / "a.html"),
              "<html><head><!-- telvo-menu-head -->\n<link><!-- /telvo-menu-head --></head><body>"
              "<!-- telvo-menu -->\nmenu of a.html<!-- /telvo-menu -->edited</body></html>\n");

    const telvo::PagesInPlace unmarked =
        telvo::pagesInPlace(scratch.path(), plan, {}, regions, telvo::TextEncoding::Utf8);
    putFile(scratch / "a.html", "<html><body>no menu</body></html>\n");
    try {
        telvo::writeFolderWhole(scratch.path(), unmarked.files, err, telvo::OnceWritten::RestoreSignalMask);
        ADD_FAILURE() << "written";
    } catch (const telvo::OutputError &error) {
        EXPECT_EQ(std::string(error.what()), "refusing to write into '" + scratch.path().string() + "': the page '" +
                                                 (scratch / "a.html").string() +
                                                 "' lost the menu's markers while the run wrote the folder; "
                                                 "nothing was changed");
    }
    EXPECT_EQ(readFile(scratch / "a.html"), "<html><body>no menu</body></html>\n");
}

} // namespace
