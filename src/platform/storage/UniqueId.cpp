/*
 * Writes a random UUID without braces or hyphens, in upper case.
 */
#include "UniqueId.h"

#include <QUuid>

QString UniqueId::fresh()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}
