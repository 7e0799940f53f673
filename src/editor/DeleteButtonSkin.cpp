/*
 * Hands HandleSkin the delete picture and the state name "up".
 */
#include "DeleteButtonSkin.h"

using namespace Qt::Literals::StringLiterals;

DeleteButtonSkin::DeleteButtonSkin() : HandleSkin(u"icons/del.png"_s, u"up"_s)
{ }
