// Times every page section generator beside a baseline of its own size, measured in
// the same run: copying a string as long as that generator's text. Each generator's
// row carries the ratio as the counter x_copy, which stays comparable across machines
// where absolute times do not, and the heap allocations of one call as allocs (with
// the bytes they ask for as alloc_bytes). The command line's `site` is timed the same
// way beside writing the same files plainly and making them durable with one syncfs,
// its ratio as x_write, in the classic markup (site) and in the nav markup (site-nav).
//
// By default every benchmark runs in 5 repetitions, the repetitions of all benchmarks
// shuffled together, so that a change in the machine's load falls on a generator and
// its baseline alike. Any --benchmark_repetitions or --benchmark_enable_random_interleaving
// given replaces those defaults. The site benchmarks write under TELVO_BENCH_DIR (default:
// the temporary folder); point it at the disk whose durability is of interest.

#include "bench/Allocations.h"
#include "cli/Cli.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/Navigation.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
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
};

// What one call of work asks of the heap.
template <typename Work>
Allocations allocationsOf(Work &&work)
{
    const telvo::bench::AllocationTally before = telvo::bench::allocationsSoFar();
    work();
    const telvo::bench::AllocationTally after = telvo::bench::allocationsSoFar();
    return {after.count - before.count, after.bytes - before.bytes};
}

void reportAllocations(benchmark::State &state, Allocations allocations)
{
    state.counters["allocs"] = static_cast<double>(allocations.count);
    state.counters["alloc_bytes"] = benchmark::Counter(static_cast<double>(allocations.bytes),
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
};

void generatorBench(benchmark::State &state, Generate generate)
{
    const telvo::TMenuSettings settings = benchSettings();
    std::size_t bytes = 0;
    reportAllocations(state, allocationsOf([&] { bytes = generate(settings, telvo::MenuContent).size(); }));
    for (auto _ : state) {
        std::string text = generate(settings, telvo::MenuContent);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

// The floor for making a text of this size: copying one that is already made.
void copyBench(benchmark::State &state, std::size_t size)
{
    const std::string text(size, 'x');
    reportAllocations(state, allocationsOf([&] { benchmark::DoNotOptimize(std::string(text).data()); }));
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

fs::path benchFolder()
{
    const char *chosen = std::getenv("TELVO_BENCH_DIR");
    const fs::path root = chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::temp_directory_path();
    return root / ("telvo-bench-" + std::to_string(::getpid()));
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

private:
    fs::path root_;
    int runs_ = 0;
};

// The options of a `site` run beside --out: none for the classic markup, "--markup nav" for the other.
using SiteOptions = std::vector<std::string>;

int runSite(const fs::path &folder, const SiteOptions &options)
{
    std::vector<std::string> args{"site", "--out", folder.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream ignoredOut;
    std::ostringstream ignoredErr;
    return telvo::run(args, ignoredOut, ignoredErr);
}

void siteBench(benchmark::State &state, const SiteOptions &options)
{
    Scratch scratch;
    reportAllocations(state, allocationsOf([&] { runSite(scratch.next(), options); }));
    for (auto _ : state) {
        const fs::path folder = scratch.next();
        if (runSite(folder, options) != 0) {
            state.SkipWithError("telvo-menu site failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}

struct SiteFile {
    fs::path relative;
    std::string bytes;
};

// The files one `site` run writes, as they are.
std::vector<SiteFile> siteFilesOnce(const SiteOptions &options)
{
    Scratch scratch;
    const fs::path folder = scratch.next();
    if (runSite(folder, options) != 0)
        throw std::runtime_error("telvo-menu site failed");
    std::vector<SiteFile> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.push_back({fs::relative(entry.path(), folder), std::move(bytes).str()});
    }
    return files;
}

void check(bool done, const char *what, const fs::path &path)
{
    if (!done)
        throw std::runtime_error(std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

// The floor for a durable folder: each file opened, written and closed, then one
// syncfs of the file system they are on.
void writeDurably(const fs::path &folder, const std::vector<SiteFile> &files)
{
    for (const SiteFile &file : files) {
        const fs::path path = folder / file.relative;
        fs::create_directories(path.parent_path());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        check(fd >= 0, "open", path);
        const ssize_t written = ::write(fd, file.bytes.data(), file.bytes.size());
        check(written == static_cast<ssize_t>(file.bytes.size()), "write", path);
        check(::close(fd) == 0, "close", path);
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(fd >= 0, "open", folder);
    check(::syncfs(fd) == 0, "syncfs", folder);
    ::close(fd);
}

void writeSameFilesBench(benchmark::State &state, const std::vector<SiteFile> &files)
{
    Scratch scratch;
    reportAllocations(state, allocationsOf([&] { writeDurably(scratch.next(), files); }));
    for (auto _ : state) {
        const fs::path folder = scratch.next();
        writeDurably(folder, files);
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
}

// A row measured against another row of the same run.
struct Comparison {
    std::string subject;
    std::string baseline;
    std::string counter;
};

// Holds every row until the run ends, then gives each subject's row its ratio to the
// median of its baseline's repetitions, and prints the rows as the console does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(OutputOptions options, std::vector<Comparison> comparisons)
        : ConsoleReporter(options), comparisons_(std::move(comparisons))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override { held_.insert(held_.end(), runs.begin(), runs.end()); }

    void Finalize() override
    {
        for (const Comparison &comparison : comparisons_) {
            const double base = medianTime(comparison.baseline);
            if (base <= 0)
                continue;
            // The baseline's own rows show its spread on the same scale; a stddev row gives the
            // spread in baseline medians, a cv row (a percentage) gets none.
            for (Run &run : held_)
                if ((run.run_name.function_name == comparison.subject ||
                     run.run_name.function_name == comparison.baseline) &&
                    !run.error_occurred && run.aggregate_unit == benchmark::kTime)
                    run.counters[comparison.counter] = run.GetAdjustedRealTime() / base;
        }
        // One family at a time, in the order they were reported.
        std::vector<Run> family;
        for (const Run &run : held_) {
            if (!family.empty() && family.front().family_index != run.family_index) {
                ConsoleReporter::ReportRuns(family);
                family.clear();
            }
            family.push_back(run);
        }
        if (!family.empty())
            ConsoleReporter::ReportRuns(family);
        ConsoleReporter::Finalize();
    }

private:
    double medianTime(const std::string &name) const
    {
        std::vector<double> times;
        for (const Run &run : held_) {
            if (run.run_name.function_name != name || run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                return run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Iteration)
                times.push_back(run.GetAdjustedRealTime());
        }
        if (times.empty())
            return 0;
        std::ranges::sort(times);
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

    std::vector<Comparison> comparisons_;
    std::vector<Run> held_;
};

bool given(int argc, char **argv, std::string_view flag)
{
    return std::any_of(argv + 1, argv + argc, [flag](const char *arg) { return std::string_view(arg).starts_with(flag); });
}

} // namespace

int main(int argc, char **argv)
{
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

    std::vector<Comparison> comparisons;
    for (const Generator &generator : generators) {
        const std::size_t size = generator.generate(benchSettings(), telvo::MenuContent).size();
        const std::string baseline = std::string(generator.name) + "/copy-" + std::to_string(size) + "-bytes";
        benchmark::RegisterBenchmark(generator.name, generatorBench, generator.generate)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(baseline.c_str(), copyBench, size)->Unit(benchmark::kMicrosecond);
        comparisons.push_back({generator.name, baseline, "x_copy"});
    }

    for (const auto &[name, options] : {std::pair<std::string, SiteOptions>{"site", {}},
                                        std::pair<std::string, SiteOptions>{"site-nav", {"--markup", "nav"}}}) {
        const std::vector<SiteFile> siteFiles = siteFilesOnce(options);
        benchmark::RegisterBenchmark(name.c_str(), siteBench, options)->Unit(benchmark::kMicrosecond);
        const std::string written = name + "/write-" + std::to_string(siteFiles.size()) + "-files-then-syncfs";
        benchmark::RegisterBenchmark(written.c_str(), writeSameFilesBench, siteFiles)->Unit(benchmark::kMicrosecond);
        comparisons.push_back({name, written, "x_write"});
    }

    const bool colour = ::isatty(STDOUT_FILENO) == 1 && !given(count, arguments.data(), "--benchmark_color=false");
    RatioReporter reporter(colour ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular,
                           std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
