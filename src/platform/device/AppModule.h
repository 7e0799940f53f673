#pragma once

#include <QString>

// The modules of the app's own (src/modules/): libraries that the app loads when it first needs what
// they hold, so that a start loads none of the large system libraries behind them. A module is
// looked for in QUENTARO_MODULES when that is set, else beside the executable, else in the installed
// library folder.
class AppModule final
{
public:
    AppModule() = delete;

    // The function entryName of the module name ("quentaro_sound"), loaded once and never unloaded;
    // null when the module or the function cannot be found (the reason is logged).
    static void *entry(const QString &name, const char *entryName);
};
