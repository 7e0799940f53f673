/*
 * Hands the navigator a name and a factory for each library screen, so a screen is created only
 * when its factory is run, and leaves the catalogue's own screens to CatalogueScreens.
 */
#include "LibraryViews.h"

#include "CatalogueScreens.h"
#include "MySymbolsView.h"
#include "StartView.h"
#include "WebSymbolsView.h"
#include "imagecrop/CropImage.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/ScreenNames.h"
#include "voice/RecordView.h"
#include "voice/RecordsList.h"

using namespace Qt::Literals::StringLiterals;

void LibraryViews::registerAll(ViewNavigator &navigator)
{
    // Each factory returns a new object on every call and keeps no pointer to it, so ownership
    // passes to whoever calls it.
    navigator.registerView(ScreenNames::startView, [] { return new StartView; });
    navigator.registerView(ScreenNames::mySymbolsView, [] { return new MySymbolsView; });
    navigator.registerView(ScreenNames::webSymbolsView, [] { return new WebSymbolsView; });
    navigator.registerView(ScreenNames::cropImage, [] { return new CropImage; });
    navigator.registerView(ScreenNames::recordsList, [] { return new RecordsList; });
    navigator.registerView(ScreenNames::recordView, [] { return new RecordView; });
    CatalogueScreens::registerAll(navigator);
}
