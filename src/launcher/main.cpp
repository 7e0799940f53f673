// The app's executable: it starts loading the system's font configuration, the longest step before
// any text can be drawn, and meanwhile loads the app itself, a library with Qt and everything
// else behind it, then runs it. Loading those libraries and reading the font configuration take
// about as long each, and nothing of one needs the other, so neither waits for the other.
#include <fontconfig/fontconfig.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

std::thread g_fonts;

void waitForSystemFonts()
{
    if (g_fonts.joinable())
        g_fonts.join();
}

// The app library beside the executable (the build tree), else where it is installed.
std::string appLibrary()
{
    const std::string name = "libquentaro_main.so";
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        std::string beside(self, std::size_t(length));
        beside = beside.substr(0, beside.rfind('/') + 1) + name;
        if (::access(beside.c_str(), R_OK) == 0)
            return beside;
    }
    return std::string(QUENTARO_INSTALLED_LIBRARY_DIR) + '/' + name;
}

} // namespace

int main(int argc, char *argv[])
{
    g_fonts = std::thread([] { FcInit(); });
    const std::string library = appLibrary();
    void *app = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    using Entry = int (*)(int, char **, void (*)());
    const auto run = app ? reinterpret_cast<Entry>(::dlsym(app, "quentaro_main")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "quentaro: cannot load the app from %s: %s\n", library.c_str(), ::dlerror());
        waitForSystemFonts();
        return 2;
    }
    const int code = run(argc, argv, waitForSystemFonts);
    waitForSystemFonts();
    return code;
}
