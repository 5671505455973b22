// SPDX-License-Identifier: MIT
// libFuzzer target of the project reader: whatever the text, the reader returns, gives each problem as one line
// with a place, and a project it accepts prints to a file that reads back as the same project and prints the same.
#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace telvo;

namespace {

// Reads the fuzzer's bytes as a project, checks the problems reported, and takes an accepted
// project through printing and a second reading. A condition that fails goes to broken, which
// writes it to stderr and aborts, because libFuzzer records a crash as a finding. Text that is
// refused is an ordinary outcome and ends the run early.
[[noreturn]] void broken(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "project reader broke its promise: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void checkProblems(const ProjectReading &reading)
{
    // The two sides differ when a project comes with problems or when neither is there. Later code
    // relies on this: it calls problems.front() as soon as a reading has no project.
    if (reading.project.has_value() != reading.problems.empty())
        broken("a reading has a project exactly when it has no problems", "");
    if (reading.problems.size() > MaxProblems + 1)
        broken("at most MaxProblems problems and one line for the rest", std::to_string(reading.problems.size()));
    for (const ProjectProblem &problem : reading.problems) {
        const std::string line = problem.text();
        if (line.find_first_of("\n\r") != std::string::npos)
            broken("each problem is one line", line);
        if (problem.line == 0 || problem.column == 0)
            broken("each problem of a text has a place", line);
        // One of the four phrases is enough to pass. The test looks for the literal wording, so
        // rewording these messages in the reader means changing it here too.
        if (problem.message.find("; accepted: ") == std::string::npos && problem.message.find(" more problem") ==
                                                                               std::string::npos &&
            problem.message.find("the keys here are") == std::string::npos &&
            problem.message.find("give it on the command line") == std::string::npos)
            broken("each problem says what is accepted", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input is not null-terminated and may hold zero bytes, so its length has to travel with
    // it.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ProjectReading reading = readProject(text, "fuzz.toml", MenuContent);
    checkProblems(reading);
    if (!reading.project)
        return 0;

    // The layout is laid over startSettings here and in both later comparisons, so that
    // differences can come only from the project.
    const TMenuSettings layout = applyLayout(startSettings(), *reading.project);
    const std::string printed = projectText(layout, reading.project->content, reading.project->markup,
                                            reading.project->pageTemplate);
    const ProjectReading again = readProject(printed, "printed.toml", MenuContent);
    checkProblems(again);
    if (!again.project)
        broken("a project that was read prints to a file that reads", again.problems.front().text() + "\n" + printed);
    if (again.project->content != reading.project->content || again.project->markup != reading.project->markup ||
        applyLayout(startSettings(), *again.project) != layout)
        broken("the printed file reads back as the same project", printed);
    // The page template is not among the values compared above; a change in it is noticed only
    // through this printed text.
    if (projectText(applyLayout(startSettings(), *again.project), again.project->content, again.project->markup,
                    again.project->pageTemplate) !=
        printed)
        broken("printing what was read back gives the same text", printed);
    return 0;
}
