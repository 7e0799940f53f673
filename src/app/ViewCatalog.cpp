/*
 * Hands the navigator a name and a factory lambda for each shell screen and for the transform
 * view, then lets the editor, library and template groups add theirs through their own
 * registerAll. A lambda makes a new view each time it is called.
 */
#include "ViewCatalog.h"

#include "editor/EditorViews.h"
#include "editor/TransformView.h"
#include "library/LibraryViews.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/AdvView.h"
#include "shell/ExitView.h"
#include "shell/FirstView.h"
#include "shell/InfornationView.h"
#include "shell/InfornationView1.h"
#include "shell/OptionsView.h"
#include "shell/ScreenNames.h"
#include "templates/TemplateViews.h"

void ViewCatalog::registerAll(ViewNavigator &navigator)
{
    // This factory takes the host widget and passes it to the view's constructor; the other
    // factories here take no argument.
    navigator.registerView(ScreenNames::firstView, [](QWidget *host) { return new FirstView(host); });
    navigator.registerView(ExitView::screenName, [] { return new ExitView; });
    navigator.registerView(ScreenNames::optionsView, [] { return new OptionsView; });
    navigator.registerView(ScreenNames::informationView, [] { return new InfornationView; });
    navigator.registerView(ScreenNames::helpPage, [] { return new InfornationView1; });
    navigator.registerView(ScreenNames::advView, [] { return new AdvView; });

    navigator.registerView(ScreenNames::transformView, [] { return new TransformView; });
    EditorViews::registerAll(navigator);
    LibraryViews::registerAll(navigator);
    TemplateViews::registerAll(navigator);
}
