// Times programs from their launch until their first top-level window is
// on the X display, interleaving them run by run, and prints the median of
// each and their ratio to the first one, twice: until the window is mapped,
// and until the program has first drawn into it (the window as the user
// sees it: a mapped but undrawn window is an empty frame).
//
//   bench_startup RUNS PROGRAM [PROGRAM...]
//
// Each program is killed once its window is drawn. Run it on a display of
// its own (startup.sh starts Xvfb), so no other client's windows count.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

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

struct Shown {
    double mappedMs = -1;
    double drawnMs = -1;
};

// Watches every top-level window the program creates: its MapNotify, then
// the first damage the program does to that window by drawing into it.
Shown waitForDrawnWindow(Display* display, Window root, int damageEvent, Clock::time_point start,
                         double timeoutSeconds)
{
    const auto deadline = start + std::chrono::duration<double>(timeoutSeconds);
    const int fd = ConnectionNumber(display);
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    Window mapped = None;
    Shown shown;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Freed with the window when the program is killed.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && event.xmap.event == root && mapped == None) {
                mapped = event.xmap.window;
                shown.mappedMs = since();
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                if (mapped != None && damage->drawable == mapped) {
                    shown.drawnMs = since();
                    return shown;
                }
            }
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return shown;
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval tv{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
}

// From fork to the first mapped window and to the first drawing in it.
Shown timeOne(Display* display, Window root, int damageEvent, const char* program)
{
    XSync(display, True); // drop stale events
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const Shown shown = waitForDrawnWindow(display, root, damageEvent, start, 20.0);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    usleep(100 * 1000); // let the server tidy up before the next run
    return shown;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

} // namespace

int main(int argc, char** argv)
{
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
    // A window may be gone before its damage is created; that is no error
    // worth stopping for.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X display has no DAMAGE extension\n");
        return 1;
    }

    const int programs = argc - 2;
    std::vector<std::vector<double>> mapped(programs);
    std::vector<std::vector<double>> drawn(programs);
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            const Shown shown = timeOne(display, root, damageEvent, argv[2 + p]);
            if (shown.drawnMs < 0) {
                ++failures;
                continue;
            }
            mapped[p].push_back(shown.mappedMs);
            drawn[p].push_back(shown.drawnMs);
        }
    }
    const auto report = [&](const char* what, const std::vector<std::vector<double>>& times) {
        std::printf("%s\n", what);
        const double base = median(times[0]);
        for (int p = 0; p < programs; ++p) {
            const double m = median(times[p]);
            std::printf(
                "  %-38s median %7.1f ms over %zu runs (min %.1f, max %.1f)  x%.2f\n", argv[2 + p],
                m, times[p].size(),
                times[p].empty() ? 0.0 : *std::min_element(times[p].begin(), times[p].end()),
                times[p].empty() ? 0.0 : *std::max_element(times[p].begin(), times[p].end()),
                base > 0 ? m / base : 0.0);
        }
    };
    report("window mapped (an empty frame):", mapped);
    report("window drawn (what the user sees):", drawn);
    if (failures)
        std::printf("%d runs showed no drawn window within 20 s\n", failures);
    // A program without a single drawn window has no figure to compare.
    bool noFigure = false;
    for (int p = 0; p < programs; ++p) {
        if (drawn[p].empty()) {
            std::printf("FAILED: no figure for %s\n", argv[2 + p]);
            noFigure = true;
        }
    }
    XCloseDisplay(display);
    return failures || noFigure ? 1 : 0;
}
