#pragma once

// A windowed program started where no window can be shown (a text console,
// a remote shell, a service) ends with one clear line on standard error and
// exit status 1, instead of the toolkit's abort and core dump.
namespace platform {

// The one line, without its line break: "PROGRAM: no display: REASON; ADVICE".
struct NoDisplayLine {
    const char* program; // "lyrimport"
    const char* advice;  // what to do instead
};

// True when the environment or the command line names a window system to
// use (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, -platform). Otherwise
// prints the line, with the reason that no display is set, and returns
// false. Needs no application object.
[[nodiscard]] bool displayNamed(int argc, char** argv, const NoDisplayLine& line);

// Keep one alive while the application object is built. Should the window
// system named turn out unreachable (a display that is gone), the program
// prints the line and ends with status 1; the toolkit's own start-up
// warnings about it are not shown.
class NoDisplayExit {
public:
    explicit NoDisplayExit(const NoDisplayLine& line);
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
    ~NoDisplayExit();
};

} // namespace platform
