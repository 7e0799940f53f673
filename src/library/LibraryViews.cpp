#include "LibraryViews.h"

#include "CatalogueScreens.h"
#include "StartView.h"
#include "platform/navigation/ViewNavigator.h"

using namespace Qt::Literals::StringLiterals;

void LibraryViews::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(u"StartView"_s, [] { return new StartView; });
    CatalogueScreens::registerAll(navigator);
}
