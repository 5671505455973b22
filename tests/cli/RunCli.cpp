// SPDX-License-Identifier: MIT
#include "RunCli.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace telvo::test {
namespace {

// Reads in binary mode, so the tests compare the bytes exactly as the program wrote them. A file
// that cannot be opened gives an empty text, not an error.
std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkstemp writes the name it chose over the Xs, so it needs a copy that it may change. The caller
// has to close `fd` and remove the file.
std::string scratchFile(const char *pattern, int &fd)
{
    std::string name = pattern;
    fd = ::mkstemp(name.data());
    if (fd < 0)
        throw std::runtime_error("cannot create temporary files");
    return name;
}

// A child ended by a signal gives 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
int exitStatus(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

const char *cliPath()
{
    return TELVO_CLI_PATH;
}

CliProcess::CliProcess(const std::vector<std::string> &args, const RunOptions &options)
{
    // Output goes to files rather than pipes, so neither stream can block the other.
    int outFd = -1;
    int errFd = -1;
    outName = scratchFile("/tmp/telvo-cli-out-XXXXXX", outFd);
    errName = scratchFile("/tmp/telvo-cli-err-XXXXXX", errFd);

    std::vector<std::string> argvText{cliPath()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // These pointers lead into argvText, which must not change any more until execve has run.
    std::vector<char *> argv;
    for (auto &a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Built before the fork: the child only runs what is safe between fork and exec.
    std::vector<std::string> envText;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        const bool replaced = std::ranges::any_of(options.environment, [entry](const std::string &given) {
            // Names are compared with their "=", so LANG=C replaces LANG but leaves LANGUAGE
            // alone.
            return entry.substr(0, entry.find('=') + 1) == given.substr(0, given.find('=') + 1);
        });
        if (!replaced)
            envText.emplace_back(entry);
    }
    envText.insert(envText.end(), options.environment.begin(), options.environment.end());
    std::vector<char *> envp;
    for (auto &e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid = ::fork();
    if (pid == 0) {
        // The limit also holds for the two output files, as the child writes them itself.
        if (options.fileSizeLimit) {
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const int input = ::open("/dev/null", O_RDONLY);
        ::dup2(input, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        // Runs after the redirection and just before execve. If execve fails, the child ends with
        // 127, which finish() returns as the status.
        if (options.inChild)
            options.inChild();
        ::execve(cliPath(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    if (pid < 0)
        throw std::runtime_error("cannot start telvo-menu");
}

CliProcess::~CliProcess()
{
    // An empty status means the child has not been waited for; it is killed and collected so that
    // no zombie stays behind.
    if (!status) {
        kill(SIGKILL);
        (void)finish();
    }
    std::remove(outName.c_str());
    std::remove(errName.c_str());
}

void CliProcess::kill(int signal) const
{
    // Once the child has been waited for, its pid may belong to another process.
    if (!status)
        ::kill(pid, signal);
}

bool CliProcess::ended()
{
    int raw = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so this does not block.
    if (!status && ::waitpid(pid, &raw, WNOHANG) == pid)
        status = exitStatus(raw);
    return status.has_value();
}

std::string CliProcess::errSoFar() const
{
    return slurp(errName);
}

CliResult CliProcess::finish()
{
    // A child can be waited for only once, so the status is kept and a second call goes straight
    // to the files.
    if (!status) {
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        status = exitStatus(raw);
    }
    return {*status, slurp(outName), slurp(errName)};
}

CliResult runCli(const std::vector<std::string> &args, const RunOptions &options)
{
    return CliProcess(args, options).finish();
}

} // namespace telvo::test
