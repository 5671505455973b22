// SPDX-License-Identifier: MIT
// Times every section generator of both markups beside a baseline of its own size, measured
// in the same run: copying a string as long as that generator's text. The two alternate in
// batches inside one benchmark, so that a change in the machine's load falls on both alike,
// and each generator's row carries the ratio as the counter x_copy, which stays comparable
// across machines where absolute times do not; the row's time is the generator's alone. The
// heap allocations of one call are the counter allocs (with the bytes they ask for as
// alloc_bytes), and the most the heap held above what it held before the call is peak_heap.
// The command line's `site` is timed the same way beside copying the folder it wrote, file by
// file through one buffer as cp -r does, and making the copy durable with one syncfs, its ratio
// as x_write, in the classic markup (site) and in the nav markup (site-nav).
//
// Every row is run for three menus: 1x, the compiled-in site (64 pages); 4x, a menu of four
// times as many pages (8 main items x 8 sub items x 4 links, 256 pages); and 8x16x16, the
// largest the project reader takes (8 x 16 x 16, 2,048 pages). The larger two are given to the
// command line as project files, printed and read back as any project is. The ratios and
// peaks are user counters of the rows, so every reporter carries them (--benchmark_format=json,
// --benchmark_out).
//
// By default every benchmark runs in 5 repetitions, the repetitions of all benchmarks
// shuffled together. Any --benchmark_repetitions or --benchmark_enable_random_interleaving
// given replaces those defaults. The site benchmarks write under TELVO_BENCH_DIR (default:
// the temporary folder); point it at the disk whose durability is of interest.
//
// The larger two also run as sites of pages in folders (site-folders: a folder for each main item) and as those
// pages refreshed in place (site-in-place: whole pages made first, untimed, from a template with the menu placed
// one item lower, then every page read and its regions filled anew).
//
// --projects-into=FOLDER writes the project files of the larger menus into FOLDER (4x.toml, 8x16x16.toml, and
// 4x-folders.toml, 8x16x16-folders.toml with the pages in folders) and the template the in-place rows use
// (template.html), and runs nothing, so that the same runs can be timed from outside:
// telvo-menu site --project FOLDER/8x16x16.toml.

#include "bench/Allocations.h"
#include "cli/Cli.h"
#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "model/ProjectFile.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/NavJs.h"
#include "sections/Navigation.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t peak = 0; // the most the heap held during the call above what it held before
};

// What one call of work asks of the heap.
template <typename Work>
Allocations allocationsOf(Work &&work)
{
    telvo::bench::resetPeak();
    const telvo::bench::AllocationTally before = telvo::bench::allocationsSoFar();
    work();
    const telvo::bench::AllocationTally after = telvo::bench::allocationsSoFar();
    return {after.count - before.count, after.bytes - before.bytes, after.peak - before.live};
}

void reportAllocations(benchmark::State &state, Allocations allocations)
{
    state.counters["allocs"] = static_cast<double>(allocations.count);
    state.counters["alloc_bytes"] = benchmark::Counter(static_cast<double>(allocations.bytes),
                                                       benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["peak_heap"] = benchmark::Counter(static_cast<double>(allocations.peak),
                                                     benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// The settings every generator benchmark reads: the start values with an active path three levels deep.
telvo::TMenuSettings benchSettings()
{
    telvo::TMenuSettings settings = telvo::startSettings();
    settings.ActiveItem = 3;
    settings.ActiveSubItem = 3;
    settings.ActiveSub2Item = 2;
    return settings;
}

using Generate = std::string (*)(const telvo::TMenuSettings &, const telvo::TMenuContent &);

struct Generator {
    const char *name;
    Generate generate;
};

const Generator generators[] = {
    {"GenHead", telvo::GenHead},     {"GenCss", telvo::GenCss},
    {"GenScript", telvo::GenScript}, {"GenNavigation", telvo::GenNavigation},
    {"GenBody", telvo::GenBody},     {"GenCompat", telvo::GenCompat},
    {"selfTestReport", telvo::selfTestReport},
    {"navMarkup", telvo::navMarkup},   {"navStyleSheet", telvo::navStyleSheet},
    {"navScript", telvo::navScript},
};

using Clock = std::chrono::steady_clock;

// Generator and copy calls alternate in batches this long: long enough that reading the
// clock, pausing the library's timer and the first copies after a batch of generator calls
// (colder caches) weigh little beside a batch of the shortest text.
constexpr benchmark::IterationCount batch = 256;

// Sets the counter `name` to the subject's time over the baseline's, both measured in this run.
void reportRatio(benchmark::State &state, const char *name, Clock::duration subject, Clock::duration baseline)
{
    if (baseline.count() > 0)
        state.counters[name] = std::chrono::duration<double>(subject) / std::chrono::duration<double>(baseline);
}

void generatorBench(benchmark::State &state, Generate generate, const telvo::TMenuContent *content)
{
    const telvo::TMenuSettings settings = benchSettings();
    std::size_t bytes = 0;
    reportAllocations(state, allocationsOf([&] { bytes = generate(settings, *content).size(); }));
    // The floor for making a text of this size: copying one that is already made.
    const std::string made(bytes, 'x');
    Clock::duration generating{};
    Clock::duration copying{};
    while (state.KeepRunningBatch(batch)) {
        const Clock::time_point start = Clock::now();
        for (benchmark::IterationCount i = 0; i < batch; ++i) {
            std::string text = generate(settings, *content);
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        }
        const Clock::time_point generated = Clock::now();
        state.PauseTiming();
        const Clock::time_point copyStart = Clock::now();
        for (benchmark::IterationCount i = 0; i < batch; ++i) {
            std::string copy = made;
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        copying += Clock::now() - copyStart;
        generating += generated - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.SetLabel("beside copying " + std::to_string(bytes) + " bytes");
    reportRatio(state, "x_copy", generating, copying);
}

// A folder of its own for each caller.
fs::path benchFolder()
{
    static int made = 0;
    const char *chosen = std::getenv("TELVO_BENCH_DIR");
    const fs::path root = chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::temp_directory_path();
    return root / ("telvo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
}

// Each run writes a folder of its own, removed again outside the time measured.
class Scratch {
public:
    Scratch() : root_(benchFolder()) { fs::create_directories(root_); }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    fs::path next() { return root_ / ("run" + std::to_string(++runs_)); }
    [[nodiscard]] const fs::path &root() const { return root_; }

private:
    fs::path root_;
    int runs_ = 0;
};

// The options of a `site` run beside --out: the project, and "--markup nav" for the other markup.
using SiteOptions = std::vector<std::string>;

int runSite(const fs::path &folder, const SiteOptions &options)
{
    std::vector<std::string> args{"site", "--out", folder.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream ignoredOut;
    std::ostringstream ignoredErr;
    return telvo::run(args, ignoredOut, ignoredErr);
}

void check(bool done, const char *what, const fs::path &path)
{
    if (!done)
        throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// The files below a folder, relative to it, and their bytes in all.
struct FolderFiles {
    std::vector<fs::path> relative;
    std::uintmax_t bytes = 0;
};

FolderFiles filesBelow(const fs::path &folder)
{
    FolderFiles files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        files.relative.push_back(fs::relative(entry.path(), folder));
        files.bytes += entry.file_size();
    }
    return files;
}

// The floor for a durable copy of a folder, as cp -r and sync make it: each file opened,
// read through one buffer into a new file, both closed, then one syncfs of the file
// system the copy is on.
void copyDurably(const fs::path &from, const fs::path &to, const FolderFiles &files)
{
    std::vector<char> buffer(128 * 1024);
    for (const fs::path &relative : files.relative) {
        const fs::path source = from / relative;
        const fs::path path = to / relative;
        fs::create_directories(path.parent_path());
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        check(in >= 0, "open", source);
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        check(out >= 0, "open", path);
        for (;;) {
            const ssize_t got = ::read(in, buffer.data(), buffer.size());
            check(got >= 0, "read", source);
            if (got == 0)
                break;
            check(::write(out, buffer.data(), static_cast<std::size_t>(got)) == got, "write", path);
        }
        check(::close(in) == 0, "close", source);
        check(::close(out) == 0, "close", path);
    }
    const int fd = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(fd >= 0, "open", to);
    check(::syncfs(fd) == 0, "syncfs", to);
    ::close(fd);
}

// A timed `site` run, and the run that fills its folder first, untimed, when it refreshes pages in place.
struct SiteRun {
    SiteOptions options;
    std::optional<SiteOptions> before;
};

// A new folder, filled by the run before when there is one.
fs::path preparedFolder(Scratch &scratch, const SiteRun &run)
{
    const fs::path folder = scratch.next();
    if (run.before && runSite(folder, *run.before) != 0)
        throw std::runtime_error("telvo-menu site failed to fill " + folder.string());
    return folder;
}

void siteBench(benchmark::State &state, const SiteRun &run)
{
    Scratch scratch;
    const SiteOptions &options = run.options;
    // The folder one run writes, kept as the source of the copies.
    const fs::path reference = preparedFolder(scratch, run);
    if (runSite(reference, options) != 0) {
        state.SkipWithError("telvo-menu site failed");
        return;
    }
    const FolderFiles files = filesBelow(reference);
    const fs::path measured = preparedFolder(scratch, run);
    reportAllocations(state, allocationsOf([&] { runSite(measured, options); }));
    Clock::duration running{};
    Clock::duration copying{};
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = preparedFolder(scratch, run);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const int status = runSite(folder, options);
        running += Clock::now() - start;
        if (status != 0) {
            state.SkipWithError("telvo-menu site failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(folder);
        const fs::path copy = scratch.next();
        const Clock::time_point copyStart = Clock::now();
        copyDurably(reference, copy, files);
        copying += Clock::now() - copyStart;
        fs::remove_all(copy);
        state.ResumeTiming();
    }
    state.SetLabel("beside copying the same " + std::to_string(files.relative.size()) + " files (" +
                   std::to_string(files.bytes / 1024) + " KiB), then one syncfs");
    reportRatio(state, "x_write", running, copying);
}

// A menu of items main items, each with subItems sub items, each with a block of links links: every link a page,
// at the top or, with inFolders, in a folder for each main item.
telvo::TMenuContent menuOfSize(std::int32_t items, std::int32_t subItems, std::int32_t links, bool inFolders = false)
{
    telvo::TMenuContent content;
    content.ImagePath = telvo::MenuContent.ImagePath;
    content.navigation = telvo::MenuContent.navigation;
    for (std::int32_t i = 1; i <= items; ++i) {
        const std::string item = std::to_string(i);
        telvo::TMainItem main{60, "", "Розділ " + item, {}};
        for (std::int32_t j = 1; j <= subItems; ++j) {
            const std::string sub = item + "-" + std::to_string(j);
            telvo::TSubItem value{80, "", "Підрозділ " + sub, telvo::Sub2LineHeight * links, {}};
            for (std::int32_t k = 1; k <= links; ++k) {
                const std::string link = sub + "-" + std::to_string(k);
                const std::string folder = inFolders ? "section" + item + "/" : "";
                value.links.push_back({folder + "page" + link + "_u.html", "Сторінка " + link, false});
            }
            main.subItems.push_back(std::move(value));
        }
        content.items.push_back(std::move(main));
    }
    return content;
}

// One menu the rows run for: its content as the command line reads it, the options that give it to `site`, and
// for the larger menus the same menu with its pages in folders.
struct BenchMenu {
    std::string name;
    telvo::TMenuContent content;
    SiteOptions options;
    SiteOptions inFolders;
};

// A page of the site's own with both regions of the menu, for the runs that make or refresh whole pages.
constexpr std::string_view benchTemplate = R"(<!DOCTYPE html>
<html lang="uk">
<head>
<meta charset="utf-8">
<title><!-- telvo-menu-title --> — Пекарня</title>
<!-- telvo-menu-head -->
<link rel="stylesheet" href="<!-- telvo-menu-root -->site.css">
</head>
<body>
<!-- telvo-menu -->
<h1><!-- telvo-menu-title --></h1>
<p>Свіжий хліб щоранку.</p>
</body>
</html>
)";

// The compiled-in menu, and the larger two printed to project files below folder and read back.
std::vector<BenchMenu> benchMenus(const fs::path &folder)
{
    std::vector<BenchMenu> menus;
    menus.push_back({"1x", telvo::MenuContent, {}, {}});
    const struct {
        const char *name;
        std::int32_t items, subItems, links;
    } sizes[] = {{"4x", 8, 8, 4}, {"8x16x16", 8, 16, 16}};
    const auto projectOf = [](const telvo::TMenuContent &content) {
        return telvo::projectText(telvo::startSettings(), content, std::nullopt, std::nullopt);
    };
    const auto written = [&folder](const std::string &name, const std::string &text) {
        const fs::path file = folder / (name + ".toml");
        std::ofstream(file, std::ios::binary) << text;
        return file;
    };
    std::ofstream(folder / "template.html", std::ios::binary) << benchTemplate;
    for (const auto &size : sizes) {
        const std::string text = projectOf(menuOfSize(size.items, size.subItems, size.links));
        const fs::path file = written(size.name, text);
        const fs::path inFolders = written(std::string(size.name) + "-folders",
                                           projectOf(menuOfSize(size.items, size.subItems, size.links, true)));
        telvo::ProjectReading reading = telvo::readProject(text, file.string(), telvo::MenuContent);
        if (!reading.project)
            throw std::runtime_error("the " + std::string(size.name) + " menu does not read: " +
                                     reading.problems.front().text());
        menus.push_back({size.name, std::move(reading.project->content), {"--project", file.string()},
                         {"--project", inFolders.string()}});
    }
    return menus;
}

bool given(int argc, char **argv, std::string_view flag)
{
    return std::any_of(argv + 1, argv + argc, [flag](const char *arg) { return std::string_view(arg).starts_with(flag); });
}

// The value of --NAME=VALUE among the arguments, or "".
std::string valueOf(int argc, char **argv, std::string_view flag)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=')
            return std::string(arg.substr(flag.size() + 1));
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::string folder = valueOf(argc, argv, "--projects-into"); !folder.empty()) {
        fs::create_directories(folder);
        benchMenus(folder);
        return 0;
    }
    std::vector<char *> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!given(argc, argv, "--benchmark_repetitions"))
        arguments.push_back(repetitions.data());
    if (!given(argc, argv, "--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    // The project files of the larger menus, removed again when the run ends.
    const Scratch projects;
    const std::vector<BenchMenu> menus = benchMenus(projects.root());
    // Each menu checked once, as a command-line run checks the menu it reads.
    std::vector<std::unique_ptr<const telvo::CheckedMenu>> checked;
    for (const BenchMenu &menu : menus) {
        const telvo::CheckedMenu &content =
            *checked.emplace_back(std::make_unique<const telvo::CheckedMenu>(menu.content));
        for (const Generator &generator : generators)
            benchmark::RegisterBenchmark((std::string(generator.name) + "/" + menu.name).c_str(), generatorBench,
                                         generator.generate, &content.content())
                ->Unit(benchmark::kMicrosecond);
    }
    const std::string pageTemplate = (projects.root() / "template.html").string();
    const auto siteRow = [](const std::string &name, SiteRun run) {
        benchmark::RegisterBenchmark(name.c_str(), siteBench, std::move(run))->Unit(benchmark::kMillisecond);
    };
    for (const BenchMenu &menu : menus) {
        SiteOptions nav = menu.options;
        nav.insert(nav.end(), {"--markup", "nav"});
        siteRow("site/" + menu.name, {menu.options, std::nullopt});
        siteRow("site-nav/" + menu.name, {nav, std::nullopt});
        if (menu.inFolders.empty())
            continue;
        siteRow("site-folders/" + menu.name, {menu.inFolders, std::nullopt});
        // Whole pages made from the template with the menu one item lower, then refreshed in place: every page
        // read, its regions found and filled anew.
        SiteOptions lower = menu.inFolders;
        lower.insert(lower.end(), {"--template", pageTemplate, "--top", "120"});
        siteRow("site-in-place/" + menu.name, {menu.inFolders, lower});
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
