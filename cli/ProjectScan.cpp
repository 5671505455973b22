// SPDX-License-Identifier: MIT
#include "cli/ProjectScan.h"

#include "cli/Request.h"
#include "render/TextEncoding.h"
#include "files/FileOutput.h"
#include "render/InPlace.h"
#include "model/ProjectFile.h"
#include "model/Utf8.h"
#include "site/SitePlan.h"
#include "site/SiteScan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace telvo {
namespace {

namespace fs = std::filesystem;

// Walks from character to character by decoded length. A length of 0 marks a bad sequence, and
// returning there also keeps the loop from standing still. Empty text counts as UTF-8.
bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decodeUtf8(text, at);
        if (c.length == 0)
            return false;
        at += c.length;
    }
    return true;
}

// A page's heading as UTF-8: as it stands when it is UTF-8, else in the code page the page declares.
std::string headingOf(std::string_view page)
{
    std::string heading = pageHeading(page);
    if (isUtf8(heading))
        return heading;
    // Tried after the UTF-8 test, so a heading that is valid UTF-8 is kept even if the page
    // declares another code page.
    if (const auto encoding = findEncoding(declaredCharset(page))) {
        if (auto decoded = decodeText(heading, *encoding))
            return std::move(*decoded);
    }
    // With an unknown code page or a failed decoding the heading is left empty, so undecoded bytes
    // do not reach the project text.
    return {};
}

// Every .html page below folder, its path relative to it; folders and files whose names no menu link can hold,
// and links, are left out and named.
std::vector<ScannedPage> pagesBelow(const fs::path &folder, std::vector<std::string> &leftOut)
{
    std::vector<ScannedPage> pages;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, error);
    if (error)
        throw UsageError("--scan '" + folder.string() + "': cannot read the folder: " + error.message());
    std::vector<fs::path> files;
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error)
            throw UsageError("--scan '" + folder.string() + "': cannot read the folder: " + error.message());
        const fs::directory_entry &entry = *walk;
        const std::string name = entry.path().filename().string();
        const std::string relative = entry.path().lexically_relative(folder).generic_string();
        // Links are tested first because is_directory and is_regular_file look through a link to
        // its target. Those that do not end in .html are dropped without a note.
        if (entry.is_symlink(error)) {
            if (name.ends_with(".html"))
                leftOut.push_back(relative + ": a link, which the menu does not follow");
            continue;
        }
        if (entry.is_directory(error)) {
            // A refused folder is not entered, so one note stands for everything below it; a name
            // that starts with a dot gets no note.
            if (!isSafePageName(name)) {
                walk.disable_recursion_pending();
                if (!name.starts_with('.'))
                    leftOut.push_back(relative + "/: a folder name a link of the menu cannot hold");
            }
            continue;
        }
        // Other files are passed over silently; the name is tested first, which spares them the
        // file type query.
        if (!name.ends_with(".html") || !entry.is_regular_file(error))
            continue;
        if (!isSafePageName(name)) {
            leftOut.push_back(relative + ": a file name a link of the menu cannot hold");
            continue;
        }
        files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting is what makes repeated scans of the same
    // folder give the pages in the same order.
    std::ranges::sort(files);
    // Pages are read after the walk, in sorted order. Paths are stored relative and with forward
    // slashes: "www/a/index.html" scanned from "www" becomes "a/index.html".
    for (const fs::path &file : files)
        pages.push_back({file.lexically_relative(folder).generic_string(), headingOf(readPage(file))});
    return pages;
}

} // namespace

std::string scannedProjectText(const std::string &folder, const TMenuSettings &layout, const TMenuContent &base,
                               std::optional<Markup> markup)
{
    if (!fs::is_directory(folder))
        throw UsageError("--scan '" + folder + "': not a folder; give the folder that holds the site's pages");
    std::vector<std::string> leftOut;
    std::vector<ScannedPage> pages = pagesBelow(folder, leftOut);
    if (pages.empty())
        throw UsageError("--scan '" + folder + "': no .html page below the folder; give the folder of the site");
    // pages is moved from here and must not be used afterwards. What the menu left out is added
    // behind what the walk left out, so both end up in the closing list.
    ScannedMenu menu = scannedMenu(std::move(pages), base);
    std::ranges::move(menu.leftOut, std::back_inserter(leftOut));
    // These lines are comments of the project file. The folder goes through oneLineText because a
    // line break in its name would put the rest of the name outside the comment.
    std::string text = "# The menu of the pages below '" + oneLineText(folder) +
                       "', as telvo-menu project --scan found them.\n"
                       "# Edit the labels and the order, then refresh the menu in the pages themselves with\n"
                       "#     telvo-menu site --project THIS-FILE --out '" +
                       oneLineText(folder) + "'\n";
    text += projectText(layout, menu.content, markup, std::nullopt);
    // The list comes after the project text, again as comment lines, and is dropped entirely when
    // nothing was left out.
    if (!leftOut.empty()) {
        text += "\n# Pages below the folder that have no entry of their own; a page that holds the menu's markers\n"
                "# marks the entry of the nearest folder above it:\n";
        for (const std::string &page : leftOut)
            text += "#   " + oneLineText(page) + "\n";
    }
    return text;
}

// Starts from an empty content and takes over the image path and the navigation settings; the
// other members keep their defaults, so no compiled-in entry gets into a scanned menu.
TMenuContent scanBase(const TMenuContent &compiledIn)
{
    TMenuContent base;
    base.ImagePath = compiledIn.ImagePath;
    base.navigation = compiledIn.navigation;
    // Has to follow the copy of navigation, which brings the compiled-in search, quick jumps and
    // banners along; compiledIn itself is untouched.
    base.navigation.search = false;
    base.navigation.quickJumps.clear();
    base.navigation.banners.clear();
    return base;
}

} // namespace telvo
