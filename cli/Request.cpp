// SPDX-License-Identifier: MIT
#include "cli/Request.h"

#include "cli/Options.h"
#include "model/IntegerText.h"
#include "model/SettingFields.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace telvo {
namespace {

// The text as a message shows it: quoted, on one line whatever it holds.
std::string shown(std::string_view text)
{
    // Builds the quoted form byte by byte. The cast to unsigned char matters: a plain char may be
    // negative, and each byte of a non-ASCII letter would then count as below 0x20. As it is,
    // bytes from 0x80 up pass unchanged, while 0x1b becomes \x1b, its high four bits giving 1 and
    // its low four giving b.
    static const char hex[] = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\t')
            quoted += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            quoted += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string sectionNames()
{
    // The names stand in the order of the section table, so a reordered table also changes the
    // messages that list them.
    std::string names;
    for (const Section &section : sections())
        names += (names.empty() ? "" : ", ") + std::string(section.name);
    return names;
}

// Edits between two words, a swap of neighbours counting as one.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b. The extra
    // row and column stand for the empty prefix, which costs one edit for each character of the
    // other word; an empty word therefore needs no special case.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // The swap rule looks two rows and columns back, hence the guard on i and j. For
            // "--hlep" against "--help" it finds "le" against "el" at i = j = 5 and takes d[3][3]
            // + 1 = 1, where the three plain edits alone would give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// " (did you mean X?)" for the nearest candidate when it is close, else "".
std::string nearest(std::string_view word, const std::vector<std::string> &candidates)
{
    // A word of one or two letters is near too much to be a slip of one.
    if (word.size() - std::min(word.find_first_not_of('-'), word.size()) < 3)
        return {};
    // The length counts the leading dashes too: "--hlep" has 6 characters and may be 2 edits away,
    // a word of up to 4 only 1, and one of 10 or more 3.
    const std::size_t allowed = word.size() <= 4 ? 1 : word.size() <= 9 ? 2 : 3;
    // Every name we know is lower case: a word in capitals (--ENCODING, BODY) is a slip of the case alone.
    std::string lower(word);
    for (char &c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string *best = nullptr;
    // Starting one above the allowed distance lets a single comparison do both jobs: candidates
    // that are too far never become best, and of equally near ones the first keeps its place.
    std::size_t bestDistance = allowed + 1;
    for (const std::string &candidate : candidates) {
        const std::size_t distance = editDistance(lower, candidate);
        if (distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best != nullptr ? " (did you mean " + *best + "?)" : std::string();
}

[[noreturn]] void unknownOption(const std::string &spelling)
{
    // Short and long spellings are both candidates, so the suggestion names the exact spelling
    // that lies nearest to the typed one.
    std::vector<std::string> known;
    for (const Option &option : options())
        known.insert(known.end(), option.spellings.begin(), option.spellings.end());
    throw UsageError("unknown option " + shown(spelling) + nearest(spelling, known) + "; see telvo-menu --help");
}

[[noreturn]] void unknownSection(const std::string &word)
{
    std::vector<std::string> known;
    for (const Section &section : sections())
        known.emplace_back(section.name);
    throw UsageError("unknown section " + shown(word) + nearest(word, known) + "; expected one of: " + sectionNames());
}

[[noreturn]] void refuseValue(const std::string &spelling, const std::string &value, const std::string &accepted)
{
    // Throws in every case. The callers rely on this: in apply a case may end with this call and
    // have neither break nor return after it.
    throw UsageError(spelling + ": " + shown(value) + " is not accepted; expected " + accepted);
}

// The one value of an option; its line names the option, the value and what is accepted.
void apply(Request &request, const Option &option, const std::string &spelling, const std::string &value)
{
    // Output, folder, project, template and scan names must be non-empty and free of line breaks.
    // The encoding, the markup and the numbers need no such test, as their own lookup or
    // conversion decides.
    const bool oneLine = value.find_first_of("\n\r") == std::string::npos;
    switch (option.kind) {
    case OptionKind::Setting: {
        // An option of kind Setting must carry its field; the pointer is followed unchecked.
        const SettingField &f = *option.setting;
        try {
            // Text that is no number leaves by the exception and a number outside minimum to
            // maximum falls out of the if; both end at the same refusal below, so the user reads
            // one message with the accepted range.
            const std::int32_t number = toInt32(value);
            if (number >= f.minimum && number <= f.maximum) {
                request.settings.*f.field = number;
                // Marks the setting as given on the line. The value alone could not tell this,
                // since a user may give the very number that startSettings already holds.
                request.givenSettings.set(settingIndex(f));
                return;
            }
        } catch (const ConversionError &) {
        }
        refuseValue(spelling, value, option.accepted);
    }
    case OptionKind::Encoding:
        if (const auto encoding = findEncoding(value)) {
            request.encoding = *encoding;
            return;
        }
        refuseValue(spelling, value, option.accepted);
    case OptionKind::OutputFile:
        if (value.empty() || !oneLine)
            refuseValue(spelling, value, option.accepted);
        request.outputFile = value;
        return;
    case OptionKind::Folder:
        if (value.empty() || !oneLine)
            refuseValue(spelling, value, option.accepted);
        request.folder = value;
        return;
    case OptionKind::Project:
        if (value.empty() || !oneLine)
            refuseValue(spelling, value, option.accepted);
        request.projectFile = value;
        return;
    case OptionKind::Markup:
        if (const auto markup = findMarkup(value)) {
            request.markup = *markup;
            return;
        }
        refuseValue(spelling, value, option.accepted);
    case OptionKind::Template:
        if (value.empty() || !oneLine)
            refuseValue(spelling, value, option.accepted);
        request.templateFile = value;
        return;
    case OptionKind::Scan:
        if (value.empty() || !oneLine)
            refuseValue(spelling, value, option.accepted);
        request.scanFolder = value;
        return;
    case OptionKind::Sub3:
    case OptionKind::Quirks:
    case OptionKind::New:
    case OptionKind::Help:
    case OptionKind::Version:
        break;
    }
    // Only the flag kinds get here, through the break above. parseRequest sets their fields itself
    // from the counts, so a new kind that takes a value needs a case of its own that returns.
    throw UsageError(spelling + " takes no value; give " + spelling + " alone");
}

// Checks that hold between the options and the section.
void checkTogether(const Request &request, const std::set<const Option *> &given)
{
    // The section must be known by now; parseRequest looks it up before it calls this function.
    const Section &section = *request.section;
    const std::string name = shown(section.name);
    // Throws for the first given option that the filter picks and that refusalOf has a reason
    // against; an empty reason means the section takes the option. The calls below use different
    // filters over the same set, so their order decides which of several mistakes is reported.
    const auto refuse = [&section, &name, &given](auto among) {
        for (const Option *option : given) {
            const std::string_view why = refusalOf(section, *option);
            if (among(*option) && !why.empty())
                throw UsageError(option->spellings.back() + " is not accepted by " + name + std::string(why));
        }
    };
    // Where the output goes is told first, then the rest in the order of the help.
    refuse([](const Option &o) { return o.kind == OptionKind::OutputFile; });
    // A section with both prints its text, or with --out DIR writes its files.
    if (request.outputFile && request.folder) {
        throw UsageError("--output is not accepted by " + name +
                         " with --out DIR, which writes its files into that folder");
    }
    // A section with a folder plan and no text has nothing to print, so the folder is required.
    // One with both, such as pictures, may go without it and prints its text.
    if (section.folder != nullptr && section.text == nullptr && !request.folder)
        throw UsageError(name + " needs --out DIR, the folder to write into");
    refuse([](const Option &o) { return o.kind == OptionKind::Folder || o.kind == OptionKind::Quirks; });
    refuse([](const Option &) { return true; });
    // A new site's project is a text of its own: it reads nothing and takes no layout.
    if (request.newProject) {
        // Runs over everything given, so an option added later is refused together with --new
        // unless it is named here.
        for (const Option *option : given) {
            if (option->kind != OptionKind::New && option->kind != OptionKind::OutputFile)
                throw UsageError(option->spellings.back() + " is not accepted with --new, which prints the same "
                                 "starting project every time; give -o FILE to write it to a file");
        }
    }
}

// --help or --version anywhere before "--" wins; a section named before it chooses the help.
std::optional<Request> helpOrVersion(const std::vector<std::string> &args)
{
    Request request;
    bool help = false;
    bool version = false;
    // Works on the raw words before any other check, so help is still given when the rest of the
    // line is wrong. Words that name no section leave the pointer null and the search goes on,
    // which lets the values of options before the section pass by.
    for (const std::string &arg : args) {
        if (arg == "--")
            break;
        help = help || arg == "--help" || arg == "-h";
        version = version || arg == "--version";
        if (request.section == nullptr && !arg.starts_with("-"))
            request.section = findSection(arg);
    }
    if (!help && !version)
        return std::nullopt;
    // With both on the line, help wins over the version.
    request.action = help ? Request::Action::Help : Request::Action::Version;
    return request;
}

// The option library takes a value after "=" of a flag as the flag's value; a flag takes none.
void refuseFlagValues(const std::vector<std::string> &args)
{
    for (const std::string &arg : args) {
        if (arg == "--")
            return;
        const std::size_t equals = arg.find('=');
        // Without "=" the whole word is looked up, as substr then gets npos. An unknown option
        // gives null here and is left for split to collect, so that its message can suggest a
        // name.
        const Option *option = arg.starts_with("-") ? findOption(arg.substr(0, equals)) : nullptr;
        if (equals != std::string::npos && option != nullptr && option->value.empty())
            throw UsageError(arg.substr(0, equals) + " takes no value; give " + arg.substr(0, equals) + " alone");
    }
}

// What the option library found: the values of each option as given, the words and the unknown options.
struct Parsed {
    // split puts in an entry for every option that takes a value, given or not. An empty list
    // means not given, and more than one value means it was repeated.
    std::map<const Option *, std::vector<std::string>> values;
    std::map<const Option *, std::int64_t> flags;
    std::vector<std::string> words;
    std::vector<std::string> unknown;
};

// Splits the line into options, values and words; every value stays text, converted once afterwards.
Parsed split(const std::vector<std::string> &args)
{
    Parsed parsed;
    CLI::App app("", "telvo-menu");
    // Without arguments this takes away the library's own help flag; the --help in the option
    // table would otherwise clash with it.
    app.set_help_flag();
    // Unknown options end up in remaining() instead of raising the library's error, so
    // unknownOption can word the message.
    app.allow_extras();
    for (const Option &option : options()) {
        std::string names;
        for (const std::string &spelling : option.spellings)
            names += (names.empty() ? "" : ",") + spelling;
        if (option.value.empty()) {
            // The library keeps a reference to the map's element until parse. That works because a
            // std::map does not move its elements when others are added; a vector or another
            // container that does would leave the reference dangling.
            app.add_flag(names, parsed.flags[&option]);
            continue;
        }
        // One value per use and no extra ones: in "--top 5 body" the word body stays free to be
        // the section. TakeAll keeps each repeated value, so parseRequest can report the
        // repetition.
        app.add_option(names, parsed.values[&option])
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    // A list rather than a single string, so a second word is caught here and can be named in the
    // message.
    app.add_option("SECTION", parsed.words);

    // This overload of parse takes its arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // ArgumentMismatch derives from ParseError, so its handler must come first to be reached.
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch &e) {
        // "--top: 1 required TEXT missing": the option is named first.
        const std::string what = e.what();
        const Option *option = findOption(what.substr(0, what.find(':')));
        if (option == nullptr)
            throw UsageError(what);
        throw UsageError(what.substr(0, what.find(':')) + " needs a value; expected " + option->accepted);
    } catch (const CLI::ParseError &e) {
        throw UsageError(e.what());
    }
    for (const std::string &extra : app.remaining()) {
        if (extra != "--")
            parsed.unknown.push_back(extra);
    }
    return parsed;
}

} // namespace

// The steps run from raw to checked: help or version, values given to flags, the split, unknown
// options, single options, the section, and last the checks between them. Each throws at the first
// mistake, so a line with several is reported by the earliest step that notices one.
Request parseRequest(const std::vector<std::string> &args)
{
    if (auto help = helpOrVersion(args))
        return *help;
    refuseFlagValues(args);
    const Parsed parsed = split(args);
    if (!parsed.unknown.empty()) {
        const std::string &first = parsed.unknown.front();
        // A long option is named without its value, "--foo=1" as "--foo"; one with a single dash
        // is shown whole.
        unknownOption(first.substr(0, first.starts_with("--") ? first.find('=') : std::string::npos));
    }

    Request request;
    // The starting values come first, and the options below overwrite only what the line gives.
    request.settings = startSettings();
    std::set<const Option *> given;
    // Each flag has an entry, with 0 when it is absent, so the count decides and not the presence
    // of a key.
    for (const auto &[option, count] : parsed.flags) {
        if (count > 1)
            throw UsageError(option->spellings.back() + " is given twice; give each option once");
        if (count == 1 && option->kind == OptionKind::Sub3) {
            request.settings.Sub3Active = true;
            given.insert(option);
        }
        if (count == 1 && option->kind == OptionKind::Quirks) {
            request.quirks = true;
            given.insert(option);
        }
        if (count == 1 && option->kind == OptionKind::New) {
            request.newProject = true;
            given.insert(option);
        }
    }
    for (const auto &[option, values] : parsed.values) {
        const std::string &spelling = option->spellings.back();
        if (values.size() > 1)
            throw UsageError(spelling + " is given twice; give each option once");
        if (values.size() == 1) {
            apply(request, *option, spelling, values.front());
            given.insert(option);
        }
    }

    if (parsed.words.empty())
        throw UsageError("a section is required; expected one of: " + sectionNames());
    request.section = findSection(parsed.words.front());
    if (request.section == nullptr)
        unknownSection(parsed.words.front());
    // Tested after the first word is known to be a section, since the message names that section.
    if (parsed.words.size() > 1) {
        throw UsageError("unexpected argument " + shown(parsed.words[1]) + " after section " +
                         shown(request.section->name) + "; give one section");
    }
    checkTogether(request, given);
    return request;
}

} // namespace telvo
