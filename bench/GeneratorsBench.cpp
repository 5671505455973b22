// Times every page section generator against a baseline measured in the same
// run: copying a string as long as the BODY text. The table at the end gives
// each generator's time as a multiple of that baseline, which stays
// comparable across machines where absolute times do not.

#include "app/TestReport.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Navigation.h"
#include "sections/Script.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <utility>
#include <vector>
#include <string>

namespace {

void baselineCopy(benchmark::State &state)
{
    const std::string body = telvo::GenBody(telvo::startSettings(), telvo::MenuContent);
    for (auto _ : state) {
        std::string copy = body;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(body.size()));
}

template <std::string (*Generate)(const telvo::TMenuSettings &, const telvo::TMenuContent &)>
void generator(benchmark::State &state)
{
    telvo::TMenuSettings settings = telvo::startSettings();
    settings.ActiveItem = 3;
    settings.ActiveSubItem = 3;
    settings.ActiveSub2Item = 2;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Generate(settings, telvo::MenuContent);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

constexpr const char *baselineName = "baseline/copy-body-text";

BENCHMARK(baselineCopy)->Name(baselineName);
BENCHMARK(generator<telvo::GenHead>)->Name("GenHead");
BENCHMARK(generator<telvo::GenCss>)->Name("GenCss");
BENCHMARK(generator<telvo::GenScript>)->Name("GenScript");
BENCHMARK(generator<telvo::GenNavigation>)->Name("GenNavigation");
BENCHMARK(generator<telvo::GenBody>)->Name("GenBody");
BENCHMARK(generator<telvo::selfTestReport>)->Name("selfTestReport");

// Prints the usual table and keeps each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration_.emplace_back(run.benchmark_name(), run.GetAdjustedRealTime());
    }

    void printRatios() const
    {
        const auto base = std::ranges::find(perIteration_, baselineName, &Timing::first);
        if (base == perIteration_.end() || base->second <= 0)
            return;
        std::printf("\nTime per call as a multiple of %s:\n", baselineName);
        for (const auto &[name, time] : perIteration_)
            if (name != baselineName)
                std::printf("  %-16s %8.1fx\n", name.c_str(), time / base->second);
    }

private:
    using Timing = std::pair<std::string, double>;
    std::vector<Timing> perIteration_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
