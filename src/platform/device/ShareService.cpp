/*
 * Passes the parent to QObject, which then owns the service.
 */
#include "ShareService.h"

ShareService::ShareService(QObject *parent) : QObject(parent)
{ }
