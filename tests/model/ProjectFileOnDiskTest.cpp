// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace telvo;
using namespace telvo::test;

// Checks what reading a project from disk adds to reading it from text: the folder where fonts are
// looked for, waiting on a FIFO, and the messages for paths that cannot be read. The tests write a
// project with projectText, read it back with readProjectFile and expect the same content again.
// Refused paths must give no project and exactly one problem line that begins with the path.
TEST(ProjectFile, FontsAreFoundInTheProjectFilesFolder)
{
    EXPECT_EQ(fontFolderOf("/site/menu/project.toml"), "/site/menu");
    EXPECT_EQ(fontFolderOf("menu/project.toml"), "menu");
    EXPECT_EQ(fontFolderOf("project.toml"), "");
}

TEST(ProjectFile, FifoWithoutAWriterIsRefusedAndOneWithAWriterReads)
{
    // A folder of this run's own: a FIFO at a path that another run of the tests shares would meet its writer.
    const test::ScratchFolder scratch;
    const std::filesystem::path &folder = scratch.path();
    const std::filesystem::path fifo = folder / "site.toml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // Nothing has opened the FIFO for writing yet. This read has to finish before the writer
    // starts below, or it would take that writer's text.
    EXPECT_EQ(problemLines(readProjectFile(fifo, baseContent())),
              std::vector<std::string>{fifo.string() + ": cannot read the file: it is a FIFO that nothing wrote into "
                                                       "within 1 second; accepted: a file, or a pipe that a program "
                                                       "writes the project into"});

    const std::string text = projectText(startSettings(), richContent(), std::nullopt, std::nullopt);
    std::thread writer([&] {
        // Opening for writing waits for the reader; the text then comes in two pieces.
        std::ofstream out(fifo, std::ios::binary);
        out << text.substr(0, 100) << std::flush;
        // The pause leaves the reader with a partial text, so it must wait for the end of the pipe
        // and not settle for the first piece.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        out << text.substr(100);
    });
    const ProjectReading reading = readProjectFile(fifo, baseContent());
    // The thread must be joined before the ASSERT can return, because destroying a running one
    // ends the program.
    writer.join();
    ASSERT_TRUE(reading.project.has_value()) << ::testing::PrintToString(problemLines(reading));
    EXPECT_EQ(reading.project->content, richContent());
}

TEST(ProjectFile, ReadsAFileWholeOrSaysWhyNot)
{
    const test::ScratchFolder scratch;
    const std::filesystem::path &folder = scratch.path();
    const std::filesystem::path good = folder / "site.toml";
    const std::string text = projectText(startSettings(), richContent(), std::nullopt, std::nullopt);
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(good, std::ios::binary) << text;

    const ProjectReading reading = readProjectFile(good, baseContent());
    ASSERT_TRUE(reading.project.has_value()) << ::testing::PrintToString(problemLines(reading));
    EXPECT_EQ(reading.project->content, richContent());
    // A relative font file is found beside the project file; a project read from text alone names no folder.
    EXPECT_EQ(reading.project->fontFolder, folder.string());
    EXPECT_EQ(readProject(text, "site.toml", baseContent()).project->fontFolder, "");

    const std::filesystem::path large = folder / "large.toml";
    // A line of # is a valid TOML comment, so the one byte over the limit is the only reason to
    // refuse this file.
    std::ofstream(large, std::ios::binary) << std::string(MaxProjectFileSize + 1, '#');
    const std::filesystem::path missing = folder / "missing.toml";
    const struct {
        std::filesystem::path path;
        std::string problem;
    } cases[] = {
        {missing, missing.string() + ": cannot read the file: No such file or directory"},
        {folder, folder.string() + ": cannot read the file: it is a folder; accepted: a project file"},
        {large, large.string() + ": cannot read the file: it is larger than 4 MiB; accepted: a project file of at "
                                 "most that size"},
    };
    for (const auto &c : cases) {
        const ProjectReading bad = readProjectFile(c.path, baseContent());
        EXPECT_FALSE(bad.project.has_value());
        // Comparing the whole list also fails when a second problem is reported for the same path.
        EXPECT_EQ(problemLines(bad), std::vector<std::string>{c.problem});
    }
    std::filesystem::remove_all(folder);
}
