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

// The page refreshed, or none where it holds no region (told in refusals where it must).
std::optional<std::string> refreshed(const fs::path &path, const std::string &page, const RegionTexts &texts,
                                     TextEncoding encoding, Refusals &refusals, bool ofTheMenu)
{
    const PageRegions found = findRegions(page);
    if (found.problem) {
        refusals.markers.push_back(path.string() + ":" + std::to_string(found.problem->line) + ":" +
                                   std::to_string(found.problem->column) + ": " + found.problem->what);
        return std::nullopt;
    }
    if (found.find(RegionKind::Menu) == nullptr) {
        if (ofTheMenu)
            refusals.unmarked.push_back(path.string());
        return std::nullopt;
    }
    return refillRegions(page, found, encodedFor(path.string(), texts.head, encoding),
                         encodedFor(path.string(), texts.menu, encoding));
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
    for (const SitePage &page : plan.pages) {
        planned.insert(page.file);
        const fs::path path = folder / page.file;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path, error))) {
            found.missing.pages.push_back(page);
            continue;
        }
        const std::string bytes = readPage(path);
        const RegionTexts texts = regions(withActivePath(settings, page.activePath), page.file);
        if (auto page_ = refreshed(path, bytes, texts, encoding, refusals, true))
            found.files.push_back({page.file, std::move(*page_)});
    }
    for (const std::string &file : otherPages(folder, planned)) {
        const fs::path path = folder / file;
        const std::string bytes = readPage(path);
        if (!mentionsMarkers(bytes))
            continue;
        TMenuSettings here = withActivePath(settings, nearestFolderPage(plan, file).value_or(MenuPlace{}));
        // The page lies below its entry: the entry is where it is, not the page itself.
        here.Sub3Active = here.ActiveItem != 0;
        if (auto page = refreshed(path, bytes, regions(here, file), encoding, refusals, false))
            found.files.push_back({file, std::move(*page)});
    }
    if (!refusals.markers.empty() || !refusals.unmarked.empty()) {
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
        throw OutputError(message);
    }
    return found;
}

} // namespace telvo
