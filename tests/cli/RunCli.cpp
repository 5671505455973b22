#include "RunCli.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace telvo::test {
namespace {

std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

const char *cliPath()
{
    return TELVO_CLI_PATH;
}

CliResult runCli(const std::vector<std::string> &args, std::optional<rlim_t> fileSizeLimit)
{
    // Output goes to files rather than pipes, so neither stream can block the other.
    char outName[] = "/tmp/telvo-cli-out-XXXXXX";
    char errName[] = "/tmp/telvo-cli-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0)
        throw std::runtime_error("cannot create temporary files");

    std::vector<std::string> argvText{cliPath()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (auto &a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (fileSizeLimit) {
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Ignored, the signal turns into the write error that a full disk gives.
            ::signal(SIGXFSZ, SIG_IGN);
        }
        const int input = ::open("/dev/null", O_RDONLY);
        ::dup2(input, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execv(cliPath(), argv.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);

    CliResult result;
    if (pid > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.out = slurp(outName);
    result.err = slurp(errName);
    std::remove(outName);
    std::remove(errName);
    return result;
}

} // namespace telvo::test
