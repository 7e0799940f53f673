#include "AppModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList moduleFolders()
{
    if (const QString folder = qEnvironmentVariable("QUENTARO_MODULES"); !folder.isEmpty())
        return { folder };
    QStringList folders { QCoreApplication::applicationDirPath() };
#ifdef QUENTARO_INSTALLED_MODULES
    // Installed: the module folder of the same prefix as the executable.
    folders.append(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUENTARO_INSTALLED_MODULES)));
#endif
    return folders;
}

// The modules loaded so far, held for the whole run and never unloaded: what they made may be in use
// until the app ends, also while the app's own objects are destroyed at exit.
std::vector<std::unique_ptr<QLibrary>> &loadedModules()
{
    static auto *modules = new std::vector<std::unique_ptr<QLibrary>>;
    return *modules;
}

} // namespace

void *AppModule::entry(const QString &name, const char *entryName)
{
    QStringList problems;
    for (const QString &folder : moduleFolders()) {
        auto module = std::make_unique<QLibrary>(folder + u'/' + name);
        if (module->load()) {
            if (void *function = reinterpret_cast<void *>(module->resolve(entryName))) {
                loadedModules().push_back(std::move(module));
                return function;
            }
        }
        problems.append(module->errorString());
    }
    qWarning(
        "quentaro: the module %s cannot be loaded: %s", qPrintable(name), qPrintable(problems.join(u"; "_s)));
    return nullptr;
}
