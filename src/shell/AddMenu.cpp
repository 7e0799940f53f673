/*
 * Maps each add choice to its icon, caption key, target screen and request in one stateless
 * switch. The two catalogue choices open the same screen and differ only in the request, while the
 * others carry an invalid QVariant.
 */
#include "AddMenu.h"

#include "CatalogueRequest.h"
#include "ScreenNames.h"

using namespace Qt::Literals::StringLiterals;

AddMenu::Entry AddMenu::entry(Choice choice)
{
    switch (choice) {
    case Choice::Symbols:
        return { u"add_symbols.png"_s, u"ADD_SYMBOLS"_s, ScreenNames::categoryView,
            CatalogueRequest::of(CatalogueRequest::symbols) };
    case Choice::MySymbols:
        return { u"add_mysymbols.png"_s, u"ADD_MYSYMBOLS"_s, ScreenNames::mySymbolsView, {} };
    case Choice::Affirmations:
        return { u"add_aff.png"_s, u"ADD_AFF"_s, ScreenNames::categoryView,
            CatalogueRequest::of(CatalogueRequest::affirmations) };
    case Choice::MyAffirmations:
        return { u"add_myaff.png"_s, u"ADD_MYAFF"_s, ScreenNames::myAffirm, {} };
    case Choice::Voice:
        return { u"add_voice.png"_s, u"ADD_VOICE"_s, ScreenNames::recordsList, {} };
    case Choice::Background:
        return { u"add_bg.png"_s, u"ADD_BG"_s, ScreenNames::backGroundImage, {} };
    }
    // The switch has no default label, so the compiler can warn when a new choice lacks a case.
    Q_UNREACHABLE();
    return {};
}
