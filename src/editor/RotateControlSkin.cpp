/*
 * Only passes a picture path and a second string to HandleSkin.
 */
#include "RotateControlSkin.h"

using namespace Qt::Literals::StringLiterals;

RotateControlSkin::RotateControlSkin() : HandleSkin(u"icons/rot.png"_s, u"controlActive"_s)
{ }
