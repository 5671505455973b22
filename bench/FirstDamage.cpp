// SPDX-License-Identifier: MIT
// Times a program from its start to the first frame of its first window, seen from outside as an X client
// sees it: every new top-level window gets a damage watch as soon as it is created, and the first damage of any
// of them is the first frame. Then the program is stopped.
//   telvo-first-damage [-n RUNS] PROGRAM [ARGUMENT...]
// Prints one line a run with the milliseconds from fork to that damage. Needs DISPLAY (a virtual X server does).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Free {
    void operator()(void *p) const { std::free(p); }
};

int usage()
{
    std::fputs("usage: telvo-first-damage [-n RUNS] PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
}

/// One run: the milliseconds from fork to the first damage of a new window, or a negative number on failure.
double timeOnce(xcb_connection_t *x, xcb_window_t root, std::uint8_t damageEvent, char **command)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        execvp(command[0], command);
        std::fprintf(stderr, "telvo-first-damage: cannot run %s: %s\n", command[0], std::strerror(errno));
        std::_Exit(127);
    }
    double elapsed = -1;
    while (elapsed < 0) {
        std::unique_ptr<xcb_generic_event_t, Free> event(xcb_wait_for_event(x));
        if (!event)
            break;
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            if (created->parent == root) {
                xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            }
        } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
            elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    int runs = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc || runs < 1)
        return usage();

    int screenNumber = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screenNumber);
    // A virtual server on a loaded machine now and then drops a new connection; a second try reaches it.
    for (int retry = 0; retry < 5 && xcb_connection_has_error(x) != 0; ++retry) {
        xcb_disconnect(x);
        usleep(100'000);
        x = xcb_connect(nullptr, &screenNumber);
    }
    if (const int error = xcb_connection_has_error(x); error != 0) {
        std::fprintf(stderr, "telvo-first-damage: cannot reach the X server of DISPLAY (xcb error %d)\n", error);
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        std::fputs("telvo-first-damage: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    for (int run = 0; run < runs; ++run) {
        const double ms = timeOnce(x, root, damage->first_event, argv + first);
        if (ms < 0) {
            std::fputs("telvo-first-damage: the program showed no frame\n", stderr);
            return 1;
        }
        std::printf("%.2f\n", ms);
        std::fflush(stdout);
    }
    xcb_disconnect(x);
    return 0;
}
