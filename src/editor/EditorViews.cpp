#include "EditorViews.h"

#include "BackGroundImage.h"
#include "FontView.h"
#include "platform/navigation/ViewNavigator.h"

using namespace Qt::Literals::StringLiterals;

void EditorViews::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(u"FontView"_s, [] { return new FontView; });
    navigator.registerView(u"BackGroundImage"_s, [] { return new BackGroundImage; });
}
