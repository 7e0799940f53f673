/*
 * Looks up the module's factory function once per process, a null result included, and calls it
 * for each transport.
 */
#include "HttpTransport.h"

#include "platform/device/AppModule.h"

using namespace Qt::Literals::StringLiterals;

HttpTransport *HttpTransport::create(QObject *parent)
{
    using Entry = HttpTransport *(*)(QObject *);
    static const auto entry
        = reinterpret_cast<Entry>(AppModule::entry(u"quentaro_network"_s, "quentaroHttpTransport"));
    return entry ? entry(parent) : nullptr;
}
