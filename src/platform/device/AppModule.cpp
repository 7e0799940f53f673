#include "AppModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList moduleFolders()
{
    if (const QString folder = qEnvironmentVariable("QUENTARO_MODULES"); !folder.isEmpty())
        return { folder };
    QStringList folders { QCoreApplication::applicationDirPath() };
#ifdef QUENTARO_INSTALLED_MODULES
    folders.append(QStringLiteral(QUENTARO_INSTALLED_MODULES));
#endif
    return folders;
}

} // namespace

void *AppModule::entry(const QString &name, const char *entryName)
{
    QStringList problems;
    for (const QString &folder : moduleFolders()) {
        // Never unloaded: what it made may be in use until the app ends.
        auto *module = new QLibrary(folder + u'/' + name);
        if (module->load()) {
            if (void *function = reinterpret_cast<void *>(module->resolve(entryName)))
                return function;
        }
        problems.append(module->errorString());
        delete module;
    }
    qWarning(
        "quentaro: the module %s cannot be loaded: %s", qPrintable(name), qPrintable(problems.join(u"; "_s)));
    return nullptr;
}
