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
#include "widgets/PlaceholderView.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

void ViewCatalog::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(ScreenNames::firstView, [](QWidget *host) { return new FirstView(host); });
    navigator.registerView(ExitView::screenName, [] { return new ExitView; });
    navigator.registerView(ScreenNames::optionsView, [] { return new OptionsView; });
    navigator.registerView(ScreenNames::informationView, [] { return new InfornationView; });
    navigator.registerView(ScreenNames::helpPage, [] { return new InfornationView1; });
    navigator.registerView(ScreenNames::advView, [] { return new AdvView; });

    // Screens still to come show their title and a way back until they are built.
    const std::array<std::pair<QString, QString>, 2> pending { {
        { ScreenNames::usersTemplates, u"TITLE_USER_TEMPLATES"_s },
        { ScreenNames::publishView, u"TITLE_PUBLICATION"_s },
    } };
    for (const auto &[name, titleKey] : pending)
        navigator.registerView(name, [titleKey] { return new PlaceholderView(titleKey); });
    navigator.registerView(ScreenNames::transformView, [] { return new TransformView; });
    EditorViews::registerAll(navigator);
    LibraryViews::registerAll(navigator);
    TemplateViews::registerAll(navigator);
}
