#pragma once

#include "platform/transform/HandleSkin.h"

// The look of the delete button beside the selection: the picture icons/del.png, centred, one handle
// side across. Its states are those of a button: "up", "over", "down" and "disabled".
class DeleteButtonSkin final : public HandleSkin
{
public:
    DeleteButtonSkin();
};
