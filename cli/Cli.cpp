#include "cli/Cli.h"

#include "app/SelfTest.h"
#include "model/IntegerText.h"
#include "model/MenuSettings.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"

#include <CLI/CLI.hpp>

#include <map>
#include <ostream>
#include <string>

namespace telvo {
namespace {

constexpr int usageError = 2;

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
};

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

} // namespace

int runCli(int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    CLI::App app{"Generates the HTML, script and style sheet of the site's fold-out menu.", "telvo-menu"};
    app.set_version_flag("--version", std::string("telvo-menu ") + TELVO_VERSION);
    app.require_subcommand(0, 1);
    app.get_formatter()->label("SUBCOMMAND", "SECTION");
    app.get_formatter()->label("Subcommands", "Sections");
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

    // Leftover words are reported below, with the list of sections.
    app.allow_extras();

    const TextSection *chosen = nullptr;
    for (const TextSection &section : textSections) {
        CLI::App *sub = app.add_subcommand(section.name, section.help);
        sub->callback([&chosen, &section] { chosen = &section; });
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
    if (chosen == nullptr || !extras.empty()) {
        std::string names;
        for (const TextSection &section : textSections)
            names += names.empty() ? section.name : std::string(", ") + section.name;
        if (!extras.empty() && extras.front().starts_with("-"))
            err << "telvo-menu: unknown option '" << extras.front() << "'; see telvo-menu --help\n";
        else if (chosen != nullptr)
            err << "telvo-menu: unexpected argument '" << extras.front() << "' after section '" << chosen->name
                << "'\n";
        else if (!extras.empty())
            err << "telvo-menu: unknown section '" << extras.front() << "'; expected one of: " << names << '\n';
        else
            err << "telvo-menu: a section is required; expected one of: " << names << '\n';
        return usageError;
    }

    MenuSettings = settings;
    const std::string text = chosen->generate();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return out ? 0 : 1;
}

} // namespace telvo
