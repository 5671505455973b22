// SPDX-License-Identifier: MIT
// Times every page section generator beside a baseline of its own size, measured in
// the same run: copying a string as long as that generator's text. The two alternate in
// batches inside one benchmark, so that a change in the machine's load falls on both
// alike, and each generator's row carries the ratio as the counter x_copy, which stays
// comparable across machines where absolute times do not; the row's time is the
// generator's alone. The heap allocations of one call are the counter allocs (with the
// bytes they ask for as alloc_bytes). The command line's `site` is timed the same way
// beside writing the same files plainly and making them durable with one syncfs, its
// ratio as x_write, in the classic markup (site) and in the nav markup (site-nav). The ratios are user counters of the rows, so every reporter carries
// them (--benchmark_format=json, --benchmark_out).
//
// By default every benchmark runs in 5 repetitions, the repetitions of all benchmarks
// shuffled together. Any --benchmark_repetitions or --benchmark_enable_random_interleaving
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
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

void generatorBench(benchmark::State &state, Generate generate)
{
    const telvo::TMenuSettings settings = benchSettings();
    std::size_t bytes = 0;
    reportAllocations(state, allocationsOf([&] { bytes = generate(settings, telvo::MenuContent).size(); }));
    // The floor for making a text of this size: copying one that is already made.
    const std::string made(bytes, 'x');
    Clock::duration generating{};
    Clock::duration copying{};
    while (state.KeepRunningBatch(batch)) {
        const Clock::time_point start = Clock::now();
        for (benchmark::IterationCount i = 0; i < batch; ++i) {
            std::string text = generate(settings, telvo::MenuContent);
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

void siteBench(benchmark::State &state, const std::vector<SiteFile> &files, const SiteOptions &options)
{
    Scratch scratch;
    reportAllocations(state, allocationsOf([&] { runSite(scratch.next(), options); }));
    Clock::duration running{};
    Clock::duration writing{};
    for (auto _ : state) {
        const fs::path folder = scratch.next();
        const Clock::time_point start = Clock::now();
        const int status = runSite(folder, options);
        running += Clock::now() - start;
        if (status != 0) {
            state.SkipWithError("telvo-menu site failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(folder);
        const fs::path plain = scratch.next();
        const Clock::time_point writeStart = Clock::now();
        writeDurably(plain, files);
        writing += Clock::now() - writeStart;
        fs::remove_all(plain);
        state.ResumeTiming();
    }
    state.SetLabel("beside writing the same " + std::to_string(files.size()) + " files, then one syncfs");
    reportRatio(state, "x_write", running, writing);
}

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

    for (const Generator &generator : generators)
        benchmark::RegisterBenchmark(generator.name, generatorBench, generator.generate)->Unit(benchmark::kMicrosecond);
    const SiteOptions classic;
    const SiteOptions nav{"--markup", "nav"};
    benchmark::RegisterBenchmark("site", siteBench, siteFilesOnce(classic), classic)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("site-nav", siteBench, siteFilesOnce(nav), nav)->Unit(benchmark::kMicrosecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
