// The app's executable: it starts loading the system's font configuration, the longest step before
// any text can be drawn, and meanwhile loads the app itself, a library with Qt and everything
// else behind it, then runs it. Loading those libraries and reading the font configuration take
// about as long each, and nothing of one needs the other, so neither waits for the other.
//
// It links nothing but the C library: every library it loaded beside that would be searched first
// for each of the many thousand symbols the app's libraries look up as they are loaded.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

pthread_t g_fonts;
bool g_fontsLoading = false;
pthread_mutex_t g_fontsJoin = PTHREAD_MUTEX_INITIALIZER;

void *loadSystemFonts(void *initialise)
{
    reinterpret_cast<int (*)()>(initialise)();
    return nullptr;
}

// Any thread may wait; the loading thread is joined once.
void waitForSystemFonts()
{
    pthread_mutex_lock(&g_fontsJoin);
    if (g_fontsLoading) {
        pthread_join(g_fonts, nullptr);
        g_fontsLoading = false;
    }
    pthread_mutex_unlock(&g_fontsJoin);
}

// The app library beside the executable (the build tree), else in the module folder of the
// executable's own prefix (QUENTARO_INSTALLED_LIBRARY_DIR, relative to the executable's folder), so
// that an install under any prefix loads its own library. False when the executable's own path is
// not to be had or the path does not fit.
bool findAppLibrary(char *path, std::size_t size)
{
    const char name[] = "libquentaro_main.so";
    char folder[4096];
    const ssize_t length = ::readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (length <= 0)
        return false;
    folder[length] = '\0';
    char *slash = std::strrchr(folder, '/');
    if (!slash)
        return false;
    *slash = '\0';
    const auto fits = [size](int written) { return written > 0 && std::size_t(written) < size; };
    if (!fits(std::snprintf(path, size, "%s/%s", folder, name)))
        return false;
    if (::access(path, R_OK) == 0)
        return true;
    return fits(std::snprintf(path, size, "%s/%s/%s", folder, QUENTARO_INSTALLED_LIBRARY_DIR, name));
}

} // namespace

int main(int argc, char *argv[])
{
    // The font configuration's library is one the app loads anyway; loaded here on its own, it
    // stays out of the executable's own libraries.
    if (void *fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL)) {
        if (void *initialise = ::dlsym(fontconfig, "FcInit"))
            g_fontsLoading = pthread_create(&g_fonts, nullptr, loadSystemFonts, initialise) == 0;
    }
    char library[4096] = "libquentaro_main.so";
    void *app = findAppLibrary(library, sizeof library) ? ::dlopen(library, RTLD_LAZY | RTLD_LOCAL) : nullptr;
    using Entry = int (*)(int, char **, void (*)());
    const auto run = app ? reinterpret_cast<Entry>(::dlsym(app, "quentaro_main")) : nullptr;
    if (!run) {
        const char *problem = ::dlerror();
        std::fprintf(stderr, "quentaro: cannot load the app from %s: %s\n", library,
            problem ? problem : "the executable's own folder is not known");
        waitForSystemFonts();
        return 2;
    }
    const int code = run(argc, argv, waitForSystemFonts);
    waitForSystemFonts();
    return code;
}
