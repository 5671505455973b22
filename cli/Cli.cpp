#include "cli/Cli.h"

#include "app/SelfTest.h"
#include "cli/FileOutput.h"
#include "cli/SiteOutput.h"
#include "cli/TextEncoding.h"
#include "model/IntegerText.h"
#include "model/MenuSettings.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/PictureList.h"
#include "sections/Script.h"
#include "sections/SitePages.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace telvo {
namespace {

constexpr int usageError = 2;
constexpr int outputError = 1;

struct TextSection {
    const char *name;
    const char *help;
    std::string (*generate)();
};

const TextSection textSections[] = {
    {"head", "the lines every page needs in its head element", GenHead},
    {"body", "the page body: BODY tag, every menu layer, the navigation block", GenBody},
    {"script", "the menu script file menu_u.js", GenScript},
    {"css", "the menu style sheet", GenCss},
    {"selftest", "sample output of every tag builder and layer generator", selfTestReport},
    {"compat", "the script for the site's all.js that lets current browsers run the menu", GenCompat},
    {"pictures", "the picture files the menu loads, one a line: path, width and height, tab-separated",
     GenPictureList},
};

enum class FolderKind { Site, Preview };

struct FolderSection {
    const char *name;
    const char *help;
    FolderKind kind;
};

const FolderSection folderSections[] = {
    {"site", "every page at once: head.html, all.css, menu_u.js and body/PAGE for each page of the menu",
     FolderKind::Site},
    {"preview", "a page with placeholder pictures to try the menu in a current browser", FolderKind::Preview},
};

const char *const activePathOptions[] = {"--active-item", "--active-sub-item", "--active-sub2-item"};

const char *settingHelp(std::string_view key)
{
    static const std::map<std::string_view, const char *> help{
        {"top", "top of the first main item"},
        {"items-left", "left edge of the main items and the navigation block"},
        {"sub-items-left", "left edge of the sub items"},
        {"sub2-items-left", "left edge of the sub2 blocks"},
        {"item-height", "height of a main item"},
        {"sub-item-height", "height of a sub item"},
        {"active-item", "main item of the page, 0 for none"},
        {"active-sub-item", "sub item of the page, 0 for none"},
        {"active-sub2-item", "sub2 link of the page, 0 for none"},
        {"item-spacing", "gap below each main item"},
        {"sub-item-spacing", "gap below each sub item"},
        {"sub2-item-spacing", "extra height of an open sub2 block"},
        {"end-item-spacing", "gap between the last main item and the navigation block"},
    };
    return help.at(key);
}

// Accepts a 32-bit decimal integer within the field's range; the message
// names the value and what is accepted, CLI11 puts the option's name in front.
CLI::Validator rangeOf(const SettingField &f)
{
    const std::string accepted = "an integer from " + std::to_string(f.minimum) + " to " + std::to_string(f.maximum);
    return CLI::Validator(
        [f, accepted](std::string &text) -> std::string {
            try {
                const std::int32_t value = toInt32(text);
                if (value >= f.minimum && value <= f.maximum)
                    return {};
            } catch (const ConversionError &) {
            }
            return "'" + text + "' is not accepted; expected " + accepted;
        },
        std::to_string(f.minimum) + " to " + std::to_string(f.maximum));
}

CLI::Validator encodingName()
{
    return CLI::Validator(
        [](std::string &text) -> std::string {
            if (findEncoding(text))
                return {};
            return "'" + text + "' is not accepted; expected one of: " + encodingNames();
        },
        std::string());
}

std::string sectionNames()
{
    std::string names;
    for (const TextSection &section : textSections)
        names += names.empty() ? section.name : std::string(", ") + section.name;
    for (const FolderSection &section : folderSections)
        names += std::string(", ") + section.name;
    return names;
}

int writeText(const TextSection &section, TextEncoding encoding, const std::optional<std::string> &outputFile,
              std::ostream &out)
{
    std::string text;
    try {
        text = encodeText(section.generate(), encoding);
    } catch (const EncodingError &e) {
        throw EncodingError(std::string(section.name) + " text: " + e.what());
    }
    if (outputFile) {
        writeFilesWhole({{*outputFile, std::move(text)}});
        return 0;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out ? 0 : outputError;
}

void writeFolder(const std::vector<OutputFile> &files)
{
    for (const auto &folder : foldersOf(files))
        makeFolder(folder);
    writeFilesWhole(files);
}

int writeSite(const std::filesystem::path &folder, TextEncoding encoding, std::ostream &err)
{
    const SitePlan plan = planSitePages(menuLinks());
    const std::vector<OutputFile> files = siteFiles(folder, plan, encoding);
    writeFolder(files);
    for (const RepeatedLink &repeat : plan.repeats) {
        err << "telvo-menu: page '" << repeat.name << "' is linked from " << describePlace(repeat.first)
            << " and again from " << describePlace(repeat.again) << "; its BODY text is the one for "
            << describePlace(repeat.first) << '\n';
    }
    err << "telvo-menu: wrote " << files.size() << " files to '" << folder.string()
        << "': head.html, all.css, menu_u.js and " << plan.pages.size() << " pages in body/\n";
    return 0;
}

int writePreview(const std::filesystem::path &folder, TextEncoding encoding, bool quirks, std::ostream &err)
{
    const std::vector<OutputFile> files = previewFiles(folder, encoding, quirks);
    writeFolder(files);
    err << "telvo-menu: wrote " << files.size() << " files to '" << folder.string() << "'; open "
        << (folder / "index.html").string() << " in a browser\n";
    return 0;
}

} // namespace

int runCli(int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    CLI::App app{"Generates the HTML, script and style sheet of the site's fold-out menu.", "telvo-menu"};
    app.set_version_flag("--version", std::string("telvo-menu ") + TELVO_VERSION);
    app.require_subcommand(0, 1);
    app.get_formatter()->label("SUBCOMMAND", "SECTION");
    // Setting options live on the main app, so they may follow the section name.
    app.fallthrough();
    app.footer("Every setting starts where the window's field starts, so a command without options\n"
               "prints what the window shows right after it opens.");

    TMenuSettings settings = startSettings();
    for (const SettingField &f : settingFields) {
        app.add_option("--" + std::string(f.key), settings.*f.field, settingHelp(f.key))
            ->check(rangeOf(f))
            ->default_str(std::to_string(f.startValue))
            ->group("Settings");
    }
    app.add_flag("--sub3", settings.Sub3Active, "the page lies below the active sub2 link")->group("Settings");

    std::string encodingText = "utf-8";
    app.add_option("--encoding", encodingText, "code page of the written text: " + encodingNames())
        ->type_name("NAME")
        ->check(encodingName())
        ->default_str("utf-8")
        ->group("Output");
    std::string outputFile;
    app.add_option("-o,--output", outputFile, "write the text to FILE, whole or not at all, instead of printing it")
        ->type_name("FILE")
        ->group("Output");

    // Leftover words are reported below, with the list of sections.
    app.allow_extras();

    const TextSection *chosen = nullptr;
    for (const TextSection &section : textSections) {
        CLI::App *sub = app.add_subcommand(section.name, section.help)->group("Sections");
        sub->callback([&chosen, &section] { chosen = &section; });
    }
    const FolderSection *chosenFolder = nullptr;
    std::string folder;
    bool quirks = false;
    for (const FolderSection &section : folderSections) {
        CLI::App *sub = app.add_subcommand(section.name, section.help)->group("Sections");
        sub->add_option("--out", folder, "the folder to write into; it is created when missing")
            ->type_name("DIR")
            ->required();
        if (section.kind == FolderKind::Preview)
            sub->add_flag("--quirks", quirks, "write the page without a doctype, as old pages of the site are");
        sub->callback([&chosenFolder, &section] { chosenFolder = &section; });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp &e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError &e) {
        err << "telvo-menu: " << e.what() << '\n';
        return usageError;
    }

    const std::vector<std::string> extras = app.remaining();
    const char *chosenName = chosen != nullptr ? chosen->name : chosenFolder != nullptr ? chosenFolder->name : nullptr;
    if (chosenName == nullptr || !extras.empty()) {
        const std::string names = sectionNames();
        if (!extras.empty() && extras.front().starts_with("-"))
            err << "telvo-menu: unknown option '" << extras.front() << "'; see telvo-menu --help\n";
        else if (chosenName != nullptr)
            err << "telvo-menu: unexpected argument '" << extras.front() << "' after section '" << chosenName << "'\n";
        else if (!extras.empty())
            err << "telvo-menu: unknown section '" << extras.front() << "'; expected one of: " << names << '\n';
        else
            err << "telvo-menu: a section is required; expected one of: " << names << '\n';
        return usageError;
    }

    if (chosenFolder != nullptr && app.count("--output") > 0) {
        err << "telvo-menu: --output is not accepted by '" << chosenFolder->name
            << "', which writes its files into the folder given by --out\n";
        return usageError;
    }
    if (chosenFolder != nullptr && chosenFolder->kind == FolderKind::Site) {
        for (const char *option : activePathOptions) {
            if (app.count(option) > 0) {
                err << "telvo-menu: " << option
                    << " is not accepted by 'site': every page gets the active path of its place in the menu\n";
                return usageError;
            }
        }
    }

    const TextEncoding encoding = findEncoding(encodingText).value_or(TextEncoding::Utf8);
    MenuSettings = settings;
    try {
        if (chosen != nullptr)
            return writeText(*chosen, encoding, app.count("--output") > 0 ? std::optional(outputFile) : std::nullopt,
                             out);
        if (chosenFolder->kind == FolderKind::Site)
            return writeSite(folder, encoding, err);
        return writePreview(folder, encoding, quirks, err);
    } catch (const std::runtime_error &e) {
        err << "telvo-menu: " << e.what() << '\n';
        return outputError;
    }
}

} // namespace telvo
