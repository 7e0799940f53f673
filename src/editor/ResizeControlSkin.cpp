/*
 * Only passes a picture path and a second string to HandleSkin.
 */
#include "ResizeControlSkin.h"

using namespace Qt::Literals::StringLiterals;

ResizeControlSkin::ResizeControlSkin() : HandleSkin(u"icons/tr1.png"_s, u"controlActive"_s)
{ }
