// SPDX-License-Identifier: MIT
// The folder writer called directly: what it refuses before it touches anything.
#include "ScratchFolder.h"

#include "files/FileOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using telvo::test::entriesOf;
using telvo::test::ScratchFolder;

TEST(FolderWriter, AFilePathThatLeavesTheFolderIsRefusedBeforeAnythingIsWritten)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    const std::string paths[] = {"../escaped/x.gif", (scratch / "abs" / "x.gif").string(), "img/../../x.gif",
                                 "./x.gif", "img/./x.gif", "img/..", "img/"};
    for (const std::string &path : paths) {
        std::ostringstream err;
        try {
            telvo::writeFolderWhole(folder, {{"head.html", "kept out\n"}, {path, "a picture"}}, err,
                                    telvo::OnceWritten::HoldStopSignals);
            ADD_FAILURE() << path << " was written";
        } catch (const telvo::OutputError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "refusing to write '" + path + "': the files go only inside '" + folder.string() +
                          "', by a relative path without '.' or '..' parts")
                << path;
        }
        EXPECT_FALSE(std::filesystem::exists(folder)) << path;
        EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{}) << path;
    }
}

} // namespace
