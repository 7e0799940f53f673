/*
 * Keeps one pointer to the current host, through which the static lookups go.
 */
#include "ScreenHost.h"

namespace {

const ScreenHost *g_host = nullptr;

} // namespace

ScreenHost::ScreenHost()
{
    g_host = this;
}

ScreenHost::~ScreenHost()
{
    // A newer host may have taken over; destroying an older one must not clear it.
    if (g_host == this)
        g_host = nullptr;
}

const ScreenHost *ScreenHost::current()
{
    return g_host;
}

QString ScreenHost::textOf(const QString &key)
{
    return g_host ? g_host->bundleText(key) : key;
}

bool ScreenHost::iosEdition()
{
    return g_host && g_host->isIosEdition();
}
