/*
 * Only passes a picture path and a second string to HandleSkin.
 */
#include "PropResizeControlSkin.h"

using namespace Qt::Literals::StringLiterals;

PropResizeControlSkin::PropResizeControlSkin() : HandleSkin(u"icons/tr2.png"_s, u"controlActive"_s)
{ }
