/*
 * Gives the handles of the transform control their own skins, adds a delete button as a further
 * part, and takes the handle side from the screen's DPI.
 */
#include "CustomUITransformToolSkin.h"

#include "DeleteButtonSkin.h"
#include "PropResizeControlSkin.h"
#include "ResizeControlSkin.h"
#include "RotateControlSkin.h"
#include "platform/device/DeviceScreen.h"
#include "platform/transform/HandleControl.h"

unsigned CustomUITransformToolSkin::sideFor(int dpiClass)
{
    // Adding 0.5 before the cut rounds to the nearest: 215 gives 53.75 + 0.5, so 54, where
    // whole-number division gives 53.
    return unsigned(dpiClass / 4.0 + 0.5);
}

double CustomUITransformToolSkin::size() const
{
    return sideFor(DeviceScreen::applicationDpi());
}

void CustomUITransformToolSkin::makeParts(TransformTool *tool)
{
    TransformToolSkin::makeParts(tool);
    m_topLeft->setProportional(true);
    m_topLeft->setSkin(std::make_unique<PropResizeControlSkin>());
    m_bottomRight->setSkin(std::make_unique<ResizeControlSkin>());
    m_rotate->setSkin(std::make_unique<RotateControlSkin>());
    m_delete = new HandleControl(HandleControl::Role::Button, tool);
    m_delete->setSkin(std::make_unique<DeleteButtonSkin>());
}
