// lyrimport: with arguments, the command line, which needs no display and
// loads no GUI library; with none, the window.
#include "importer/commandline.h"

#include <QCoreApplication>

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

int runCommandLine(int argc, char** argv)
{
#ifdef __GLIBC__
    // The conversion goes piece by piece through buffers of the same few
    // sizes; keep them in the heap instead of handing them back to the
    // system after every piece and faulting them in again.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
    const QCoreApplication app(argc, argv);
    return importer::runCommandLine(QCoreApplication::arguments().mid(1), stdout, stderr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1)
        return runWindow(argc, argv);
    return runCommandLine(argc, argv);
}
