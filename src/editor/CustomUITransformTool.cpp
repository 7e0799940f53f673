/*
 * Connects the part named "deleteButton" to deleteTarget() when it is added and cuts that link
 * when it is removed, so a replaced button reports nothing more.
 */
#include "CustomUITransformTool.h"

#include "CustomUITransformToolSkin.h"
#include "platform/transform/HandleControl.h"

CustomUITransformTool::CustomUITransformTool(QGraphicsItem *parent) : TransformTool(parent)
{
    setSkin(std::make_unique<CustomUITransformToolSkin>());
}

void CustomUITransformTool::partAdded(const QString &name, HandleControl *part)
{
    TransformTool::partAdded(name, part);
    if (name == u"deleteButton")
        connect(part, &HandleControl::clicked, this, &CustomUITransformTool::deleteTarget);
}

void CustomUITransformTool::partRemoved(const QString &name, HandleControl *part)
{
    // Disconnects before the base class handles the removal, the reverse of the order in
    // partAdded().
    if (name == u"deleteButton")
        disconnect(part, &HandleControl::clicked, this, &CustomUITransformTool::deleteTarget);
    TransformTool::partRemoved(name, part);
}
