/*
 * Generates the files of a site or of a preview in memory and returns them as a list of paths and
 * bytes; nothing is written to disk here. The open menu item reaches the generators through the
 * global MenuSettings, so a page's path is set there just before its body is generated, and a
 * SettingsRestorer puts the old settings back afterwards. Text passes through one helper that
 * encodes it and names the file in an error, while pictures go in as ready bytes. The folders
 * needed for a list can be derived from it in the end.
 */
#include "cli/SiteOutput.h"

#include "cli/Pictures.h"
#include "model/MenuSettings.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"

#include <set>

namespace telvo {
namespace {

// Puts the settings back however the generation ends.
class SettingsRestorer {
public:
    SettingsRestorer() : saved(MenuSettings) { }
    // A copy would write the settings back a second time, at the end of its own life.
    SettingsRestorer(const SettingsRestorer &) = delete;
    SettingsRestorer &operator=(const SettingsRestorer &) = delete;
    ~SettingsRestorer() { MenuSettings = saved; }

private:
    // The whole structure is kept, so other settings changed in the meantime are undone as well.
    TMenuSettings saved;
};

// Sets all three levels at once, so nothing of the previous page's path is left over.
void setActivePath(const MenuPlace &path)
{
    MenuSettings.ActiveItem = path.item;
    MenuSettings.ActiveSubItem = path.subItem;
    MenuSettings.ActiveSub2Item = path.sub2Item;
}

OutputFile textFile(const std::filesystem::path &folder, const std::string &name, const std::string &text,
                    TextEncoding encoding)
{
    try {
        return {folder / name, encodeText(text, encoding)};
    } catch (const EncodingError &e) {
        // Puts the file in front, as in "body/a.html: ...", because the encoder knows only a line
        // and a column.
        throw EncodingError(name + ": " + e.what());
    }
}

// The script file is shared by every page: an open item in it would keep
// menuinit from opening the page's own item.
std::string sharedScript()
{
    const SettingsRestorer restore;
    setActivePath({});
    return GenScript();
}

} // namespace

std::vector<OutputFile> siteFiles(const std::filesystem::path &folder, const SitePlan &plan, TextEncoding encoding)
{
    // Each name becomes part of a path, so all are checked before the first file is generated; one
    // bad name means no list at all.
    for (const SitePage &page : plan.pages) {
        if (!isSafePageName(page.name)) {
            throw OutputError("refusing the page name '" + page.name + "' of " + describePlace(page.activePath) +
                              ": a page name may hold only letters, digits, '.', '_' and '-', and may not start "
                              "with '.'");
        }
    }

    std::vector<OutputFile> files;
    files.push_back(textFile(folder, "head.html", GenHead(), encoding));
    files.push_back(textFile(folder, "all.css", GenCss(), encoding));
    files.push_back(textFile(folder, "menu_u.js", sharedScript(), encoding));
    // Declared after the shared files, which thus see the caller's settings, and before the loop,
    // so that a body that cannot be encoded also leaves the settings restored.
    const SettingsRestorer restore;
    for (const SitePage &page : plan.pages) {
        setActivePath(page.activePath);
        files.push_back(textFile(folder, "body/" + page.name, GenBody(), encoding));
    }
    return files;
}

std::vector<OutputFile> previewFiles(const std::filesystem::path &folder, TextEncoding encoding, bool quirks)
{
    std::vector<OutputFile> files;
    // The page is told the name of the same encoding its text is then converted to; the two must
    // stay the same.
    files.push_back(textFile(folder, "index.html", previewPage(encodingName(encoding), quirks), encoding));
    files.push_back(textFile(folder, "all.css", GenCss(), encoding));
    files.push_back(textFile(folder, "menu_u.js", sharedScript(), encoding));
    files.push_back(textFile(folder, "all.js", GenCompat(), encoding));
    for (const PreviewPicture &picture : previewPictures())
        files.push_back(
            {folder / picture.path, placeholderGif(picture.width, picture.height, picture.label, picture.state)});
    return files;
}

std::vector<std::filesystem::path> foldersOf(const std::vector<OutputFile> &files)
{
    std::vector<std::filesystem::path> folders;
    std::set<std::filesystem::path> seen;
    for (const OutputFile &file : files) {
        const std::filesystem::path folder = file.path.parent_path();
        // insert reports whether the folder is new, so each appears once, in order of first use:
        // head.html, all.css and body/a give the site folder and then its body folder.
        if (seen.insert(folder).second)
            folders.push_back(folder);
    }
    return folders;
}

} // namespace telvo
