// SPDX-License-Identifier: MIT
#include "render/InPlace.h"

#include "site/PageRegions.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace telvo {
namespace {

namespace fs = std::filesystem;

// Whether a page holds a marker's words at all; most pages of a site without the menu are read no further.
bool mentionsMarkers(std::string_view page)
{
    return page.find("telvo-menu") != std::string_view::npos;
}

std::string encodedFor(const std::string &file, std::string_view text, TextEncoding encoding)
{
    try {
        return encodeText(text, encoding);
    } catch (const EncodingError &e) {
        throw EncodingError(file + ": " + e.what());
    }
}

// Every .html file below the folder that is no page of the plan, as a path below it; links, hidden names and
// the folders a link stands for are passed by.
std::vector<std::string> otherPages(const fs::path &folder, const std::set<std::string> &planned)
{
    std::vector<std::string> pages;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)) && !fs::is_directory(folder, error))
        return pages;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, error);
    if (error)
        throw OutputError("cannot read the folder '" + folder.string() + "': " + error.message());
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error)
            throw OutputError("cannot read the folder '" + folder.string() + "': " + error.message());
        const fs::directory_entry &entry = *walk;
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.')) {
            if (entry.is_directory(error) && !entry.is_symlink(error))
                walk.disable_recursion_pending();
            continue;
        }
        if (!name.ends_with(".html") || entry.is_symlink(error) || !entry.is_regular_file(error))
            continue;
        std::string file = entry.path().lexically_relative(folder).generic_string();
        if (!planned.contains(file))
            pages.push_back(std::move(file));
    }
    std::ranges::sort(pages);
    return pages;
}

// The refusals of one run, gathered so that the author sees every page at fault at once.
struct Refusals {
    std::vector<std::string> markers;  // "FILE:LINE:COLUMN: what"
    std::vector<std::string> unmarked; // pages of the menu without the menu's region
};

// Whether the page holds the menu's region with every marker in place; what is wrong is told in refusals (a page
// without the region only where it is one of the menu's).
bool holdsRegions(const fs::path &path, std::string_view page, Refusals &refusals, bool ofTheMenu)
{
    const PageRegions found = findRegions(page);
    if (found.problem) {
        refusals.markers.push_back(path.string() + ":" + std::to_string(found.problem->line) + ":" +
                                   std::to_string(found.problem->column) + ": " + found.problem->what);
        return false;
    }
    if (found.find(RegionKind::Menu) == nullptr) {
        if (ofTheMenu)
            refusals.unmarked.push_back(path.string());
        return false;
    }
    return true;
}

// The refusals of a run as one message.
std::string refusalMessage(const fs::path &folder, const Refusals &refusals)
{
    std::string message;
    for (const std::string &line : refusals.markers)
        message += (message.empty() ? "" : "\n") + line;
    if (!refusals.unmarked.empty()) {
        std::string pages;
        for (const std::string &page : refusals.unmarked)
            pages += (pages.empty() ? "'" : ", '") + page + "'";
        message += std::string(message.empty() ? "" : "\n") + "refusing to write into '" + folder.string() +
                   "': " + (refusals.unmarked.size() == 1 ? "a page" : "pages") +
                   " of the menu without the menu's markers: " + pages + "; put " + std::string(MenuMarker) +
                   " and " + std::string(MenuEndMarker) + " where the page shows its menu (and " +
                   std::string(HeadMarker) + " " + std::string(HeadEndMarker) +
                   " in its head), or move the page away; nothing was changed";
    }
    return message;
}

// A page of the folder that holds the regions, refreshed as it is written: read again then, so that the run never
// holds every page at once, and refused then if it no longer holds them.
OutputFile refreshedLater(const fs::path &folder, std::string file, const TMenuSettings &here,
                          const PageRegionTexts &regions, TextEncoding encoding)
{
    OutputFile page;
    page.path = file;
    page.make = [folder, file, here, regions, encoding] {
        const fs::path path = folder / file;
        const std::string bytes = readPage(path);
        Refusals refusals;
        if (!holdsRegions(path, bytes, refusals, true)) {
            if (!refusals.markers.empty())
                throw OutputError(refusalMessage(folder, refusals));
            throw OutputError("refusing to write into '" + folder.string() + "': the page '" + path.string() +
                              "' lost the menu's markers while the run wrote the folder; nothing was changed");
        }
        const RegionTexts texts = regions(here, file);
        return refillRegions(bytes, findRegions(bytes), encodedFor(path.string(), texts.head, encoding),
                             encodedFor(path.string(), texts.menu, encoding));
    };
    return page;
}

} // namespace

std::string readPage(const fs::path &file)
{
    FileReading reading = readWholeFile(file, PageFileKind);
    if (!reading.text)
        throw OutputError("page '" + file.string() + "': " + reading.problem);
    return std::move(*reading.text);
}

PagesInPlace pagesInPlace(const fs::path &folder, const SitePlan &plan, const TMenuSettings &settings,
                          const PageRegionTexts &regions, TextEncoding encoding)
{
    PagesInPlace found;
    found.missing.repeats = plan.repeats;
    Refusals refusals;
    std::set<std::string> planned;
    // A folder that is not there yet holds none of the pages: they are not looked for one by one.
    std::error_code missing;
    const bool folderThere = fs::exists(folder, missing);
    for (const SitePage &page : plan.pages) {
        planned.insert(page.file);
        const fs::path path = folder / page.file;
        std::error_code error;
        if (!folderThere || !fs::exists(fs::symlink_status(path, error))) {
            found.missing.pages.push_back(page);
            continue;
        }
        if (holdsRegions(path, readPage(path), refusals, true))
            found.files.push_back(refreshedLater(folder, page.file, withActivePath(settings, page.activePath),
                                                 regions, encoding));
    }
    for (std::string &file : otherPages(folder, planned)) {
        const fs::path path = folder / file;
        const std::string bytes = readPage(path);
        if (!mentionsMarkers(bytes) || !holdsRegions(path, bytes, refusals, false))
            continue;
        TMenuSettings here = withActivePath(settings, nearestFolderPage(plan, file).value_or(MenuPlace{}));
        // The page lies below its entry: the entry is where it is, not the page itself.
        here.Sub3Active = here.ActiveItem != 0;
        found.files.push_back(refreshedLater(folder, std::move(file), here, regions, encoding));
    }
    if (!refusals.markers.empty() || !refusals.unmarked.empty())
        throw OutputError(refusalMessage(folder, refusals));
    return found;
}

} // namespace telvo
