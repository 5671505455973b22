// SPDX-License-Identifier: MIT
#include "cli/Cli.h"
#include "files/DeferredSignals.h"
#include "files/FileOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

namespace {

// A closed standard descriptor gets /dev/null opened for reading: no file of ours can take its number,
// and a write to it still fails as it would have.
void holdStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDONLY) != fd)
            ::_exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    holdStandardDescriptors();
    // A run that a signal stops says so, from its first step to the end of its writing. A file that outgrows the
    // file size limit fails with EFBIG, reported like a full disk, as the writers hold SIGXFSZ back.
    telvo::reportStopSignals();

    std::ostringstream out;
    const int status = telvo::run(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
    try {
        telvo::writeStandardOutput(out.view());
    } catch (const telvo::Error &e) {
        std::cerr << "telvo-menu: " << e.what() << '\n';
        return e.exitStatus();
    }
    return status;
}
