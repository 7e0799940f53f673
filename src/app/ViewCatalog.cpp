#include "ViewCatalog.h"

#include "editor/EditorViews.h"
#include "editor/TransformView.h"
#include "library/LibraryViews.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/ExitView.h"
#include "shell/FirstView.h"
#include "shell/ScreenNames.h"
#include "templates/TemplateViews.h"
#include "widgets/PlaceholderView.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

void ViewCatalog::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(ScreenNames::firstView, [](QWidget *host) { return new FirstView(host); });
    navigator.registerView(ExitView::screenName, [] { return new ExitView; });

    // Screens still to come show their title and a way back until they are built.
    const std::array<std::pair<QString, QString>, 10> pending { {
        { ScreenNames::optionsView, u"TITLE_OPTIONS"_s },
        { ScreenNames::informationView, u"INSTRUCTIONS"_s },
        { ScreenNames::helpPage, u"HOW_WORK_HELP"_s },
        { ScreenNames::advView, u"TITLE_ADV"_s },
        { ScreenNames::mySymbolsView, u"TITLE_MYSYM"_s },
        { ScreenNames::webSymbolsView, u"TITLE_SYMBOL_WEB"_s },
        { ScreenNames::cropImage, u"TITLE_CROP"_s },
        { ScreenNames::recordsList, u"TITLE_RECORDS"_s },
        { ScreenNames::recordView, u"TITLE_RECORD_AFF"_s },
        { ScreenNames::shareItView, u"TITLE_SEND_EMAIL"_s },
    } };
    for (const auto &[name, titleKey] : pending)
        navigator.registerView(name, [titleKey] { return new PlaceholderView(titleKey); });
    navigator.registerView(ScreenNames::transformView, [] { return new TransformView; });
    EditorViews::registerAll(navigator);
    LibraryViews::registerAll(navigator);
    TemplateViews::registerAll(navigator);
}
