// Runs one program, its standard output discarded, and prints what it cost: wall seconds, processor
// seconds (user and system) and peak resident memory in KiB, on one line. With --until-window the
// clock stops when the program's first window is mapped on the X display; the program is then
// ended, and only the wall time counts.
//   process_clock [--until-window] PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

pid_t Start(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        // Only the figures go to standard output.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        execvp(argv[0], argv);
        std::fprintf(stderr, "process_clock: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return child;
}

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// Waits for the first ordinary window (no menu or tip) to be mapped on the root window;
// false when the program ends first.
bool WaitForWindow(Display* display, pid_t child) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        poll(&connection, 1, 50);
    }
}

int UntilWindow(char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("process_clock: no X display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = Clock::now();
    const pid_t child = Start(argv);
    const bool mapped = WaitForWindow(display, child);
    const std::chrono::duration<double> wall = Clock::now() - start;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped) {
        std::fputs("process_clock: the program ended without a window\n", stderr);
        return 1;
    }
    std::printf("%.4f\n", wall.count());
    return 0;
}

int Whole(char** argv) {
    const auto start = Clock::now();
    const pid_t child = Start(argv);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = Clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "process_clock: %s failed\n", argv[0]);
        return 1;
    }
    std::printf("%.4f %.4f %ld\n", wall.count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                usage.ru_maxrss);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--until-window") == 0) return UntilWindow(argv + 2);
    if (argc > 1) return Whole(argv + 1);
    std::fputs("usage: process_clock [--until-window] PROGRAM [ARGUMENTS...]\n", stderr);
    return 2;
}
