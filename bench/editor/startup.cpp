// Times programs from their launch until their first top-level window is
// mapped on the X display, interleaving them run by run, and prints the
// median of each and their ratio to the first one.
//
//   bench_startup RUNS PROGRAM [PROGRAM...]
//
// Each program is killed once its window is mapped. Run it on a display of
// its own (startup.sh starts Xvfb), so no other client's windows count.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for a MapNotify of a child of the root window; false on timeout.
bool waitForMap(Display* display, Window root, double timeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root)
                return true;
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval tv{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
}

// Milliseconds from fork to the first mapped window, or -1.
double timeOne(Display* display, Window root, const char* program) {
    XSync(display, True); // drop stale events
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = waitForMap(display, root, 20.0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    usleep(100 * 1000); // let the server tidy up before the next run
    return mapped ? ms : -1.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);

    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs);
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const double ms = timeOne(display, root, argv[2 + p]);
            if (ms < 0)
                ++failures;
            else
                times[p].push_back(ms);
        }
    }
    const double base = median(times[0]);
    for (int p = 0; p < programs; ++p) {
        const double m = median(times[p]);
        std::printf("%-40s median %7.1f ms over %zu runs (min %.1f, max %.1f)  x%.2f\n",
                    argv[2 + p], m, times[p].size(),
                    times[p].empty() ? 0.0 : *std::min_element(times[p].begin(), times[p].end()),
                    times[p].empty() ? 0.0 : *std::max_element(times[p].begin(), times[p].end()),
                    base > 0 ? m / base : 0.0);
    }
    if (failures)
        std::printf("%d runs showed no window within 20 s\n", failures);
    XCloseDisplay(display);
    return failures ? 1 : 0;
}
