/*
 * Gives the navigator a factory for each of two screens; every call of a factory makes a new view.
 */
#include "EditorViews.h"

#include "BackGroundImage.h"
#include "FontView.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/ScreenNames.h"

using namespace Qt::Literals::StringLiterals;

void EditorViews::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(ScreenNames::fontView, [] { return new FontView; });
    navigator.registerView(ScreenNames::backGroundImage, [] { return new BackGroundImage; });
}
