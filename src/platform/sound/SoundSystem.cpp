/*
 * Looks up the module's entry function once and keeps the result, null included, so a failed load
 * is not tried again.
 */
#include "SoundSystem.h"

#include "platform/device/AppModule.h"

using namespace Qt::Literals::StringLiterals;

SoundSystem *SoundSystem::instance()
{
    static SoundSystem *const system = [] {
        using Entry = SoundSystem *(*)();
        const auto entry
            = reinterpret_cast<Entry>(AppModule::entry(u"quentaro_sound"_s, "quentaroSoundSystem"));
        return entry ? entry() : nullptr;
    }();
    return system;
}
