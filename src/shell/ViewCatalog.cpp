/*
 * Gives the navigator a name and a factory for each screen. No view is built here: a factory
 * creates a new one whenever it is called. Finished screens are registered one by one or by their
 * group's own registerAll(), and the rest come from a table that leads to a shared placeholder.
 */
#include "ViewCatalog.h"

#include "ExitView.h"
#include "FirstView.h"
#include "PlaceholderView.h"
#include "editor/EditorViews.h"
#include "editor/TransformView.h"
#include "library/LibraryViews.h"
#include "platform/ViewNavigator.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

void ViewCatalog::registerAll(ViewNavigator &navigator)
{
    navigator.registerView(u"FirstView"_s, [](QWidget *host) { return new FirstView(host); });
    navigator.registerView(u"ExitView"_s, [] { return new ExitView; });

    // Screens still to come show their title and a way back until they are built.
    struct Pending
    {
        // The key the screen is registered under, so its spelling has to match what callers ask
        // for.
        const char16_t *name;
        const char16_t *titleKey;
    };
    // The count is written out: a seventeenth entry does not compile, and removing one without
    // lowering the count leaves null pointers, registered under an empty name.
    static constexpr std::array<Pending, 16> pending { {
        { u"TemplateView", u"TITLE_TEMPLATES_CATEGORY" },
        { u"OptionsView", u"TITLE_OPTIONS" },
        { u"InfornationView", u"INSTRUCTIONS" },
        { u"InfornationView1", u"HOW_WORK_HELP" },
        { u"AdvView", u"TITLE_ADV" },
        { u"MySymbolsView", u"TITLE_MYSYM" },
        { u"WebSymbolsView", u"TITLE_SYMBOL_WEB" },
        { u"CropImage", u"TITLE_CROP" },
        { u"RecordsList", u"TITLE_RECORDS" },
        { u"RecordView", u"TITLE_RECORD_AFF" },
        { u"SaveTemplateView", u"TITLE_SAVING" },
        { u"SaveFieldView", u"TITLE_SAVE_TEMPLATE" },
        { u"OpenListView", u"TITLE_TEMPLATES" },
        { u"UsersTemplates", u"TITLE_USER_TEMPLATES" },
        { u"PublishView", u"TITLE_PUBLICATION" },
        { u"ShareItView", u"TITLE_SEND_EMAIL" },
    } };
    for (const Pending &view : pending) {
        // Captured by value, because the factory outlives this turn of the loop.
        const QString titleKey = QString::fromUtf16(view.titleKey);
        navigator.registerView(
            QString::fromUtf16(view.name), [titleKey] { return new PlaceholderView(titleKey); });
    }
    navigator.registerView(u"TransformView"_s, [] { return new TransformView; });
    EditorViews::registerAll(navigator);
    LibraryViews::registerAll(navigator);
}
