#include "SoundSystem.h"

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

SoundSystem *load()
{
    using Entry = SoundSystem *(*)();
    QStringList problems;
    for (const QString &folder : moduleFolders()) {
        // Never unloaded: the sounds may play until the app ends.
        auto *module = new QLibrary(folder + u"/quentaro_sound"_s);
        if (module->load()) {
            if (const auto entry = reinterpret_cast<Entry>(module->resolve("quentaroSoundSystem")))
                return entry();
        }
        problems.append(module->errorString());
        delete module;
    }
    qWarning("quentaro: no sound can play: %s", qPrintable(problems.join(u"; "_s)));
    return nullptr;
}

} // namespace

SoundSystem *SoundSystem::instance()
{
    static SoundSystem *const system = load();
    return system;
}
