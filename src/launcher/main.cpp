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

// The app library beside the executable (the build tree), else where it is installed.
void findAppLibrary(char *path, std::size_t size)
{
    const char name[] = "libquentaro_main.so";
    const ssize_t length = ::readlink("/proc/self/exe", path, size - 1);
    if (length > 0) {
        path[length] = '\0';
        if (char *slash = std::strrchr(path, '/');
            slash && std::size_t(slash + 1 - path) + sizeof name <= size) {
            std::memcpy(slash + 1, name, sizeof name);
            if (::access(path, R_OK) == 0)
                return;
        }
    }
    std::snprintf(path, size, "%s/%s", QUENTARO_INSTALLED_LIBRARY_DIR, name);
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
    char library[4096];
    findAppLibrary(library, sizeof library);
    void *app = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    using Entry = int (*)(int, char **, void (*)());
    const auto run = app ? reinterpret_cast<Entry>(::dlsym(app, "quentaro_main")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "quentaro: cannot load the app from %s: %s\n", library, ::dlerror());
        waitForSystemFonts();
        return 2;
    }
    const int code = run(argc, argv, waitForSystemFonts);
    waitForSystemFonts();
    return code;
}
