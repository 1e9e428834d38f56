// lyrimport: with arguments, the command line, which needs no display and
// loads no GUI library; with none, the window.
#include "importer/commandline.h"
#include "platform/desktop/nodisplay.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

constexpr auto WindowModule = "lyrimport_window.so";

// The folder of this program, from /proc; empty where there is none.
std::string programFolder()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

int runWindow(int argc, char** argv)
{
    // No display, no window: say so and point to the command line before
    // any GUI library is loaded.
    if (!platform::displayNamed(argc, argv,
                                {"lyrimport", "use lyrimport IN.txt OUT.lrc for the command line"}))
        return 1;
    // Beside the program first, then along the program's run path, which
    // leads to the installed copy.
    void* module = dlopen((programFolder() + WindowModule).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        module = dlopen(WindowModule, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "lyrimport: cannot load the window: %s\n", dlerror());
        return 1;
    }
    using WindowMain = int (*)(int&, char**);
    const auto windowMain = reinterpret_cast<WindowMain>(dlsym(module, "lyrimport_window_main"));
    if (!windowMain) {
        std::fprintf(stderr, "lyrimport: cannot load the window: %s\n", dlerror());
        return 1;
    }
    // The module stays loaded to the end: Qt runs its clean-up at exit.
    return windowMain(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1)
        return runWindow(argc, argv);
    // The names as the bytes the program was given: a name that is not
    // valid UTF-8 still names its file.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return importer::runCommandLine(arguments, stdout, stderr);
}
