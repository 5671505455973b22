// SPDX-License-Identifier: MIT
#include "ScratchFolder.h"

#include "model/FileReading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace telvo {
namespace {

using test::ScratchFolder;

// Checks that reading a file under a size limit ends with either the whole text or one exact
// problem message. The tests make real files, folders and FIFOs in a scratch folder and pass them
// to readWholeFile with this kind, whose limit is 1 MiB and whose two phrases turn up in the
// expected messages. Where a FIFO has a writer, it runs in a second thread, since opening either
// end waits for the other.
constexpr FileKind smallPage{1024 * 1024, "a page", "the page"};

TEST(FileReading, ARegularFileReadsWhole)
{
    const ScratchFolder scratch;
    const std::string text = "<p>" + std::string(200000, 'x') + "</p>\n";
    test::putFile(scratch / "page.html", text);
    const FileReading reading = readWholeFile(scratch / "page.html", smallPage);
    ASSERT_TRUE(reading.text.has_value()) << reading.problem;
    EXPECT_EQ(*reading.text, text);
    EXPECT_EQ(reading.problem, "");
}

// Whatever the path names, the reader comes back within about a second with the text or one problem.
TEST(FileReading, FilesThatNeverEndOrAreNoFilesAreRefused)
{
    const ScratchFolder scratch;
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch / "folder");
    // One byte over the limit, the smallest size that must be refused.
    test::putFile(scratch / "large.html", std::string(smallPage.maximum + 1, 'x'));
    const struct {
        std::filesystem::path path;
        std::string problem;
    } cases[] = {
        {scratch / "fifo", "cannot read the file: it is a FIFO that nothing wrote into within 1 second; accepted: a "
                           "file, or a pipe that a program writes the page into"},
        {"/dev/zero", "cannot read the file: it is larger than 1 MiB; accepted: a page of at most that size"},
        {scratch / "large.html", "cannot read the file: it is larger than 1 MiB; accepted: a page of at most that size"},
        {scratch / "folder", "cannot read the file: it is a folder; accepted: a page"},
        {scratch / "missing.html", "cannot read the file: No such file or directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto start = std::chrono::steady_clock::now();
        const FileReading reading = readWholeFile(c.path, smallPage);
        // Far looser than the 1 second wait, so a slow machine passes while a read that hangs for
        // long does not.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_FALSE(reading.text.has_value());
        EXPECT_EQ(reading.problem, c.problem);
    }
}

TEST(FileReading, APipeThatAProgramWritesIntoReadsToItsEnd)
{
    const ScratchFolder scratch;
    const std::filesystem::path fifo = scratch / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // More than a pipe usually holds at once, so the reader has to drain it over several reads.
    const std::string text(300000, 'p');
    std::thread writer([&] {
        // Opening for writing waits for the reader; the text then comes in two pieces, the second after a pause.
        std::ofstream out(fifo, std::ios::binary);
        out << text.substr(0, 100) << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        out << text.substr(100);
    });
    const FileReading reading = readWholeFile(fifo, smallPage);
    // Joined before the ASSERT, which returns on failure: destroying a thread that is still
    // joinable would end the whole program.
    writer.join();
    ASSERT_TRUE(reading.text.has_value()) << reading.problem;
    EXPECT_EQ(*reading.text, text);

    // The reader stops before the writer does: the writer's next write fails instead of stopping the test.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::thread flood([&] {
        std::ofstream out(fifo, std::ios::binary);
        // 64 pieces of 64 KiB make 4 MiB, four times the limit, and the loop ends sooner once a
        // write fails.
        const std::string piece(65536, 'f');
        for (int n = 0; n < 64 && out; ++n)
            out << piece << std::flush;
    });
    const FileReading endless = readWholeFile(fifo, smallPage);
    flood.join();
    // Restored only after the join, because until then the flood may still write into the closed
    // pipe.
    std::signal(SIGPIPE, previous);
    EXPECT_FALSE(endless.text.has_value());
    EXPECT_EQ(endless.problem, "cannot read the file: it is larger than 1 MiB; accepted: a page of at most that size");
}

} // namespace
} // namespace telvo
