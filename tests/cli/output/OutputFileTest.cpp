// SPDX-License-Identifier: MIT
#include "OutputSupport.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using telvo::test::join;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// Runs the command line program in a child process and checks where its text ends up: in the file
// that -o or --output names, or on standard output. What a run prints without the option usually
// serves as the expected content of the file. Tests that write files use a ScratchFolder, and
// several end by listing it, so that a temporary file left behind shows as an extra entry.
// Failures are checked by status, exact message and the old content still being there. The
// commands listed here are shared by the first test and the Windows-1251 test.
const std::vector<std::vector<std::string>> singleTextCommands{
    {"head"},
    {"body", "--active-item", "3", "--active-sub-item", "3", "--active-sub2-item", "2"},
    {"script", "--item-height", "20"},
    {"css", "--items-left", "5"},
    {"selftest"},
    {"compat", "--items-left", "30"},
};

TEST(OutputFile, HoldsExactlyWhatTheSectionPrintsAndNothingGoesToStandardOutput)
{
    const ScratchFolder scratch;
    for (const auto &command : singleTextCommands) {
        const auto printed = runCli(command);
        ASSERT_EQ(printed.status, 0) << command[0] << printed.err;
        // The first word of a command names its file, so the first words in the list must differ:
        // the count at the end expects one file per command.
        const std::string file = (scratch / (command[0] + ".txt")).string();
        // Both spellings write to the same path, so the first round makes the file and the second
        // replaces it.
        for (const auto &option : {"-o", "--output"}) {
            const auto written = runCli(join(command, {option, file}));
            EXPECT_EQ(written.status, 0) << command[0] << written.err;
            EXPECT_EQ(written.out, "") << command[0];
            EXPECT_EQ(written.err, "") << command[0];
            EXPECT_EQ(readFile(file), printed.out) << command[0];
        }
    }
    // The temporary files are gone again.
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()).size(), singleTextCommands.size());
}

TEST(OutputFile, AFileThatCannotBeWrittenIsNamedWithTheReason)
{
    const ScratchFolder scratch;
    telvo::test::putFile(scratch / "plain", "a file, not a folder\n");
    std::filesystem::create_directory(scratch / "folder");
    // Each path fails for a different reason: a regular file used as a folder, a folder that is
    // not there, and a folder given as the file itself.
    const std::pair<std::string, std::string> cases[] = {
        {(scratch / "plain" / "out.css").string(), "Not a directory"},
        {(scratch / "missing" / "out.css").string(), "No such file or directory"},
        {(scratch / "folder").string(), "Is a directory"},
    };
    for (const auto &[path, reason] : cases) {
        const auto result = runCli({"css", "-o", path});
        EXPECT_EQ(result.status, 1) << path;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "telvo-menu: cannot write '" + path + "': " + reason + "\n");
    }
    // A refused write must leave no trace: the file that stood in for a folder keeps its text, and
    // nothing was put into the real folder.
    EXPECT_EQ(readFile(scratch / "plain"), "a file, not a folder\n");
    EXPECT_TRUE(std::filesystem::is_empty(scratch / "folder"));
}

TEST(OutputFile, AWriteThatFailsHalfWayLeavesTheEarlierFileUntouched)
{
    const ScratchFolder scratch;
    const auto file = scratch / "body.html";
    telvo::test::putFile(file, "the earlier page\n");
    // The BODY text is far longer than the files may grow: the write fails as on a full disk.
    const auto result = telvo::test::runCli({"body", "-o", file.string()}, {.fileSizeLimit = 4096});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "telvo-menu: cannot write '" + file.string() + "': File too large\n");
    EXPECT_EQ(readFile(file), "the earlier page\n");
    // The listing shows that the part already written did not stay behind under another name.
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()), std::set<std::string>{"body.html"});
}

// A site run into the folder removes what killed folder runs left there, never the temporary file of a -o
// write that runs beside it.
TEST(OutputFile, ItsTemporaryFileIsNotOneThatAFolderRunRemoves)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    std::filesystem::create_directory(folder);
    // Non-blocking, so that the read below returns at once even when no event is waiting;
    // close-on-exec keeps the watch out of the program under test.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch must stand before the run starts, or the creation goes unseen. With IN_CREATE
    // alone, a file renamed into the folder is not reported.
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    ASSERT_EQ(runCli({"css", "-o", (folder / "all.css").string()}).status, 0);
    std::vector<std::string> created;
    // The bytes are read as inotify_event records, so the buffer needs that type's alignment.
    alignas(inotify_event) char events[4096];
    const ssize_t got = ::read(watch, events, sizeof events);
    // If the read fails, got is -1 and the loop does not start; the count check below then reports
    // the missing event.
    for (ssize_t at = 0; at < got;) {
        const auto *event = reinterpret_cast<const inotify_event *>(events + at);
        created.emplace_back(event->name);
        // Records vary in length: a fixed header, then len bytes holding the name and its padding.
        // With a 16-byte header and a len of 32, the next record starts 48 bytes further on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    ::close(watch);
    // all.css itself comes by a rename, so the one file created is the temporary.
    ASSERT_EQ(created.size(), 1U);
    EXPECT_TRUE(created[0].starts_with(".telvo-menu-")) << created[0];

    // The -o run has renamed its temporary file away, so the name is free. Putting a file there
    // again stands for a second -o run that is still writing while the folder run works.
    telvo::test::putFile(folder / created[0], "a -o write on its way\n");
    ASSERT_EQ(runCli({"site", "--out", folder.string()}).status, 0);
    EXPECT_EQ(readFile(folder / created[0]), "a -o write on its way\n");
}

TEST(Encoding, Windows1251BytesDecodeBackToTheText)
{
    const ScratchFolder scratch;
    for (const auto &command : singleTextCommands) {
        const auto utf8 = runCli(command);
        const auto cp1251 = runCli(join(command, {"--encoding", "windows-1251"}));
        ASSERT_EQ(cp1251.status, 0) << command[0] << cp1251.err;
        // Decoding must give the UTF-8 output byte for byte, so a character lost or replaced in
        // the conversion shows as a difference.
        EXPECT_EQ(telvo::test::decodeWindows1251(cp1251.out), utf8.out) << command[0];

        const auto file = scratch / command[0];
        // Here the name is written with a capital W, and the file must still equal what the
        // lower-case spelling printed.
        const auto written = runCli(join(command, {"--encoding", "Windows-1251", "-o", file.string()}));
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(readFile(file), cp1251.out) << command[0];
    }
    // The navigation block's search field in the site's code page.
    EXPECT_NE(runCli({"body", "--encoding", "windows-1251"})
                  .out.find("value=\"\xCF\xEE\xF8\xF3\xEA \xEF\xEE \xF1\xE0\xE9\xF2\xF3\""),
              std::string::npos);
    // Naming utf-8 gives the same bytes as leaving the option out, which makes it the default.
    EXPECT_EQ(runCli({"css", "--encoding", "utf-8"}).out, runCli({"css"}).out);
}

TEST(Encoding, AnUnknownNameIsAUsageErrorListingTheAcceptedNames)
{
    // The names include a near miss, utf8 without its hyphen, and the empty name, which the
    // message shows as ''.
    for (const std::string name : {"koi8-u", "utf8", "latin1", ""}) {
        const auto result = runCli({"body", "--encoding", name});
        // Status 2 marks a usage error; a text that could not be written ends with status 1 in the
        // other tests.
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "telvo-menu: --encoding: '" + name + "' is not accepted; expected one of: utf-8, windows-1251\n");
    }
}

} // namespace

namespace {

using telvo::test::RunOptions;

// Standard output that takes no text: the text is lost, and the run says so.
TEST(StandardOutput, AWriteThatFailsIsReportedWithTheReason)
{
    const ScratchFolder scratch;
    struct Case {
        std::string name;
        // Runs in the child before the program starts, so only the child's standard output is
        // spoilt and the test's own stays as it was.
        std::function<void()> inChild;
        std::string reason;
    };
    std::vector<Case> cases{
        {"closed", [] { ::close(1); }, "Bad file descriptor"},
        {"broken pipe",
         [] {
             // With the reading end closed, a write to the pipe has no reader. SIGPIPE would then
             // end the process before it could report anything; ignored, it lets the write fail
             // with an error that the program can name. An ignored signal stays ignored across
             // exec.
             int ends[2];
             if (::pipe(ends) != 0)
                 ::_exit(126);
             ::close(ends[0]);
             ::dup2(ends[1], 1);
             ::signal(SIGPIPE, SIG_IGN);
         },
         "Broken pipe"},
    };
    // A file already past the file size limit, as under `ulimit -f`: told like a full disk, not ended by SIGXFSZ.
    // Standard error starts at the file's beginning and stays within the limit.
    const auto limited = scratch / "limited.txt";
    // Twice the limit of 4096 bytes set below, so the end of the file already lies beyond it.
    telvo::test::putFile(limited, std::string(8192, '.'));
    cases.push_back({"file size limit",
                     [path = limited.string()] {
                         // O_APPEND sends each write to the end of the file, at byte 8192. Without
                         // it the writing would start at byte 0, and a short text such as the
                         // version could fit below the limit.
                         const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
                         ::dup2(fd, 1);
                         const rlimit limit{4096, 4096};
                         ::setrlimit(RLIMIT_FSIZE, &limit);
                     },
                     "File too large"});
    // A device that is always full, made here: the machine's own stays untouched.
    const auto full = scratch / "full";
    // Making a device node needs privileges. Where they are lacking, this case is left out and the
    // others still run.
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0) {
        cases.push_back({"full device",
                         [full] {
                             const int fd = ::open(full.c_str(), O_WRONLY);
                             ::dup2(fd, 1);
                         },
                         "No space left on device"});
    }
    for (const auto &c : cases) {
        // The help and version texts are tried as well as a section, since a lost text must be
        // reported whichever one it is.
        for (const std::string section : {"body", "--help", "--version"}) {
            const std::vector<std::string> args{section};
            const auto result = runCli(args, RunOptions{.inChild = c.inChild});
            EXPECT_EQ(result.status, 1) << c.name << " " << args[0];
            EXPECT_EQ(result.err, "telvo-menu: cannot write standard output: " + c.reason + "\n")
                << c.name << " " << args[0];
        }
    }
}

// Writes into a FIFO while this process holds it open for reading; gives what came through.
std::string throughFifo(const std::filesystem::path &fifo, const std::vector<std::string> &args, int &status)
{
    // Opened before the run and without blocking: a plain open for reading would wait for a
    // writer, and the program's open for writing would wait for a reader.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // The run has ended before the reading starts, so the text must fit into the pipe's buffer. A
    // longer one would leave the program waiting for room that nobody makes.
    status = runCli(args).status;
    std::string bytes;
    char buffer[4096];
    // Once the program has ended no writer is left, so read returns 0 after the last byte and the
    // loop stops.
    for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    return bytes;
}

TEST(OutputFile, ADeviceFifoOrSocketIsWrittenInPlace)
{
    const ScratchFolder scratch;
    const std::string css = runCli({"css"}).out;

    const auto fifo = scratch / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Starts as a value no successful run gives; throughFifo sets it through the reference.
    int status = -1;
    EXPECT_EQ(throughFifo(fifo, {"css", "-o", fifo.string()}, status), css);
    EXPECT_EQ(status, 0);
    // Replacing the path by a rename would also give the right text somewhere, but would turn the
    // FIFO into a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    // What /dev/stdout is: a link to a descriptor that is already open.
    const auto standardOutput = scratch / "stdout";
    // The link is resolved inside the child, where self is the program, so it leads to the output
    // that runCli collects and not to the test's own.
    std::filesystem::create_symlink("/proc/self/fd/1", standardOutput);
    const auto printed = runCli({"css", "-o", standardOutput.string()});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, css);
    EXPECT_TRUE(std::filesystem::is_symlink(standardOutput));

    const auto null = scratch / "null";
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_EQ(runCli({"css", "-o", null.string()}).status, 0);
        EXPECT_TRUE(std::filesystem::is_character_file(null));
    }

    const auto socketPath = scratch / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the structure was filled with zeros, so
    // the name stays terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is what makes the socket's entry in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // A socket's path cannot be opened like a file. The run must pass that error on and must not
    // put a regular file in the socket's place.
    const auto refused = runCli({"css", "-o", socketPath.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "telvo-menu: cannot write '" + socketPath.string() + "': No such device or address\n");
    EXPECT_TRUE(std::filesystem::is_socket(socketPath));
    ::close(sock);
    std::set<std::string> expected{"fifo", "stdout", "socket"};
    // The null device is expected only where this machine let the test make it.
    if (std::filesystem::exists(null))
        expected.insert("null");
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()), expected);
}

TEST(OutputFile, ALinkKeepsStandingAndItsTargetIsReplaced)
{
    const ScratchFolder scratch;
    const std::string css = runCli({"css"}).out;
    std::filesystem::create_directory(scratch / "real");
    telvo::test::putFile(scratch / "real" / "all.css", "old\n");
    // The targets are relative to the folder that holds the link. chain.css leads through link.css
    // to real/all.css, and dangling.css names a file that does not exist yet.
    std::filesystem::create_symlink("real/all.css", scratch / "link.css");
    std::filesystem::create_symlink("link.css", scratch / "chain.css");
    std::filesystem::create_symlink("real/new.css", scratch / "dangling.css");
    std::filesystem::create_symlink("real", scratch / "folder-link");

    for (const std::string name : {"link.css", "chain.css"}) {
        // Put back before each round, so that the second link cannot pass on the text the first
        // one wrote.
        telvo::test::putFile(scratch / "real" / "all.css", "old\n");
        const auto result = runCli({"css", "-o", (scratch / name).string()});
        EXPECT_EQ(result.status, 0) << name << result.err;
        EXPECT_TRUE(std::filesystem::is_symlink(scratch / name)) << name;
        EXPECT_EQ(readFile(scratch / "real" / "all.css"), css) << name;
    }
    // Writing through a link without a target makes the missing file real/new.css and keeps the
    // link.
    EXPECT_EQ(runCli({"css", "-o", (scratch / "dangling.css").string()}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "dangling.css"));
    EXPECT_EQ(readFile(scratch / "real" / "new.css"), css);

    const auto toFolder = runCli({"css", "-o", (scratch / "folder-link").string()});
    EXPECT_EQ(toFolder.status, 1);
    EXPECT_EQ(toFolder.err, "telvo-menu: cannot write '" + (scratch / "folder-link").string() + "': Is a directory\n");
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "folder-link"));
    // Both folders are listed, since a leftover could lie beside the target as well as beside the
    // link.
    EXPECT_EQ(telvo::test::entriesOf(scratch / "real"), (std::set<std::string>{"all.css", "new.css"}));
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()),
              (std::set<std::string>{"real", "link.css", "chain.css", "dangling.css", "folder-link"}));
}

TEST(OutputFile, AReplacedFileKeepsItsPermissionBits)
{
    const ScratchFolder scratch;
    // The modes differ in the owner, group and other digits; 0604 gives others a right that the
    // group lacks, so a fixed default mode could not pass all four rounds.
    for (const auto mode : {0600, 0640, 0755, 0604}) {
        const auto file = scratch / "private.css";
        telvo::test::putFile(file, "old\n");
        // Set explicitly after the file is made, so the umask of the test run has no say in the
        // starting mode.
        std::filesystem::permissions(file, static_cast<std::filesystem::perms>(mode));
        ASSERT_EQ(runCli({"css", "-o", file.string()}).status, 0);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // st_mode also holds the file type. For a regular file with 0640 it is 0100640, and the
        // mask 07777 leaves 0640.
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(mode));
        EXPECT_EQ(readFile(file), runCli({"css"}).out);
    }
}

TEST(OutputFile, AFileTheUserMayNotWriteIsRefused)
{
    const ScratchFolder scratch;
    const auto file = scratch / "theirs.css";
    telvo::test::putFile(file, "not yours\n");
    RunOptions options;
    if (::geteuid() == 0) {
        // Root may write anything: the run goes as the unprivileged user, who may write the folder but not the file.
        const passwd *nobody = ::getpwnam("nobody");
        if (nobody == nullptr)
            GTEST_SKIP() << "no unprivileged user to run as";
        // The unprivileged user must be able to enter the folder and make files there, so that
        // only the file's own mode can be the reason for the refusal.
        std::filesystem::permissions(scratch.path(), std::filesystem::perms::all);
        std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0644));
        // getpwnam returns a pointer to storage that a later call may overwrite, and the function
        // below runs later, so it takes copies of the two numbers.
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        // The user is changed last: once root is given up, the groups could no longer be changed.
        // Status 126 tells a failed switch from a refusal by the program.
        options.inChild = [uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        };
    } else {
        // An ordinary user owns this file, so taking away the write bits is enough.
        std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0444));
    }
    const auto result = runCli({"css", "-o", file.string()}, options);
    ASSERT_NE(result.status, 126) << "cannot run as the unprivileged user";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "telvo-menu: cannot write '" + file.string() + "': Permission denied\n");
    // The folder is writable, so a rename over the file would have succeeded. The unchanged text
    // shows that the file's own permissions are respected.
    EXPECT_EQ(readFile(file), "not yours\n");
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()), std::set<std::string>{"theirs.css"});
}

TEST(OutputFile, ANameOfTheLongestLengthWorks)
{
    const ScratchFolder scratch;
    // The limit is asked of the file system that holds the folder. A temporary name made by adding
    // characters to a name of this length would be too long to create.
    const auto longest = static_cast<std::size_t>(::pathconf(scratch.path().c_str(), _PC_NAME_MAX));
    const auto file = scratch / std::string(longest, 'b');
    // The first round makes the file and the second replaces it, so both ways are tried with the
    // long name.
    for (int run = 0; run < 2; ++run) {
        const auto result = runCli({"css", "-o", file.string()});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(readFile(file), runCli({"css"}).out);
    }
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()).size(), 1U);
}

} // namespace

namespace {

using telvo::test::RunOptions;

// Tells whether a path still leads to the same file: writing in place keeps the number, while a
// new file renamed over the old one has another. Gives 0 when the path cannot be examined.
ino_t inodeOf(const std::filesystem::path &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The options that start the run as the unprivileged user where the tests run as root; false when there is none.
bool runAsNobody(RunOptions &options)
{
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // Only prepares the switch; it happens in the child, and the test process keeps its own
    // rights.
    options.inChild = [uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    };
    return true;
}

// A file that a new file in its place would not keep whole (a second hard link; a folder the user may not write,
// though the file is writable) is written in place, as an editor does: same file, new text, nothing left beside it.
struct InPlaceCase {
    std::string name;
    // Makes FILE inside FOLDER (both there already) such a file; false when the machine cannot.
    std::function<bool(const std::filesystem::path &folder, const std::filesystem::path &file, RunOptions &)> setUp;
};

const std::vector<InPlaceCase> inPlaceCases{
    {"second hard link",
     [](const std::filesystem::path &folder, const std::filesystem::path &file, RunOptions &) {
         // Both names lead to one file. A rename over all.css would part them and leave the old
         // text under other-name.css.
         std::filesystem::create_hard_link(file, folder / "other-name.css");
         return true;
     }},
    {"folder the user may not write",
     [](const std::filesystem::path &folder, const std::filesystem::path &file, RunOptions &options) {
         // The file is open to every user while the folder is closed to new entries, so neither a
         // temporary file nor a rename is possible and only writing in place remains.
         std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0666));
         std::filesystem::permissions(folder, static_cast<std::filesystem::perms>(0555));
         // Root may write any folder: the run goes as the unprivileged user.
         return ::geteuid() != 0 || runAsNobody(options);
     }},
};

TEST(OutputFile, AFileThatANewFileWouldNotKeepIsWrittenInPlace)
{
    const std::string css = runCli({"css"}).out;
    for (const InPlaceCase &c : inPlaceCases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder scratch;
        // The unprivileged user has to pass through this folder to reach the file inside it.
        std::filesystem::permissions(scratch.path(), static_cast<std::filesystem::perms>(0755));
        const auto folder = scratch / "site";
        std::filesystem::create_directory(folder);
        const auto file = folder / "all.css";
        telvo::test::putFile(file, "the old style sheet\n");
        RunOptions options;
        if (!c.setUp(folder, file, options))
            continue;
        // Taken after setUp, so the listing includes the second name where the case adds one.
        const ino_t inode = inodeOf(file);
        const auto entries = telvo::test::entriesOf(folder);

        const auto result = runCli({"css", "-o", file.string()}, options);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(readFile(file), css);
        EXPECT_EQ(inodeOf(file), inode);
        EXPECT_EQ(telvo::test::entriesOf(folder), entries);
        // With a second hard link, this also reads other-name.css, which must show the new text
        // too.
        for (const auto &name : entries)
            EXPECT_EQ(readFile(folder / name), css) << name;

        // A text that cannot be written whole leaves the old one.
        telvo::test::putFile(file, "the old page\n");
        // A copy of the options keeps the change of user, so the limit is added to the same
        // conditions as before.
        RunOptions limited = options;
        limited.fileSizeLimit = 4096;
        const auto full = runCli({"body", "-o", file.string()}, limited);
        EXPECT_EQ(full.status, 1);
        EXPECT_EQ(full.err, "telvo-menu: cannot write '" + file.string() + "': File too large\n");
        EXPECT_EQ(readFile(file), "the old page\n");
        EXPECT_EQ(telvo::test::entriesOf(folder), entries);
        // Removing a file needs write permission on its folder, so the owner gets it back before
        // the scratch folder is cleared.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

// A -o run that a signal stops before the new text is in place leaves the old one and says so; one stopped once
// the text is in place ends with status 0, replaced or written in place alike.
TEST(OutputFile, AStoppedWriteLeavesTheOldTextOrEndsWell)
{
    const std::string css = runCli({"css"}).out;
    const bool linked[] = {false, true};
    for (const bool secondLink : linked) {
        // The first point lies before the new text is in place, the second after it.
        for (const std::string point : {"written-1", "committed"}) {
            SCOPED_TRACE(point + (secondLink ? ", second hard link" : ""));
            const ScratchFolder scratch;
            const auto file = scratch / "all.css";
            telvo::test::putFile(file, "the old style sheet\n");
            if (secondLink)
                std::filesystem::create_hard_link(file, scratch / "other-name.css");
            const auto entries = telvo::test::entriesOf(scratch.path());
            const bool complete = point == "committed";
            const auto result =
                runCli({"css", "-o", file.string()}, {.environment = {"TELVO_TEST_STOP_AT=" + point + ":TERM"}});
            // A run ended by a signal reports 128 plus the signal's number: for SIGTERM, 128 + 15
            // = 143.
            EXPECT_EQ(result.status, complete ? 0 : 128 + SIGTERM);
            EXPECT_EQ(result.err, complete ? "" : "telvo-menu: stopped by SIGTERM; nothing was changed\n");
            EXPECT_EQ(readFile(file), complete ? css : "the old style sheet\n");
            // Stopped early or late, the run must have removed its temporary file.
            EXPECT_EQ(telvo::test::entriesOf(scratch.path()), entries);
        }
    }
}

} // namespace
