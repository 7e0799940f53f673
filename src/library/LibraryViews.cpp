#include "LibraryViews.h"

#include "CatalogueScreens.h"
#include "StartView.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/ScreenNames.h"

using namespace Qt::Literals::StringLiterals;

void LibraryViews::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(ScreenNames::startView, [] { return new StartView; });
    CatalogueScreens::registerAll(navigator);
}
