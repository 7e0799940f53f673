#pragma once

#include <QString>

// The names under which the navigator knows the screens that are opened from another subsystem than
// their own, or by the shared screen parts. A screen that only its own subsystem opens is named next
// to its class.
namespace ScreenNames {

// The shell's: the main menu and the screens behind its buttons.
inline const QString firstView = QStringLiteral("FirstView");
inline const QString optionsView = QStringLiteral("OptionsView");
inline const QString informationView = QStringLiteral("InfornationView");
inline const QString helpPage = QStringLiteral("InfornationView1");
inline const QString advView = QStringLiteral("AdvView");

// The editor's.
inline const QString transformView = QStringLiteral("TransformView");
inline const QString fontView = QStringLiteral("FontView");
inline const QString backGroundImage = QStringLiteral("BackGroundImage");

// The library's.
inline const QString secondView = QStringLiteral("SecondView");
inline const QString categoryView = QStringLiteral("CategoryView");
inline const QString myAffirm = QStringLiteral("MyAffirm");
inline const QString startView = QStringLiteral("StartView");
inline const QString mySymbolsView = QStringLiteral("MySymbolsView");
inline const QString webSymbolsView = QStringLiteral("WebSymbolsView");
inline const QString cropImage = QStringLiteral("CropImage");
inline const QString recordsList = QStringLiteral("RecordsList");
inline const QString recordView = QStringLiteral("RecordView");

// The templates'.
inline const QString templateView = QStringLiteral("TemplateView");
inline const QString saveTemplateView = QStringLiteral("SaveTemplateView");
inline const QString saveFieldView = QStringLiteral("SaveFieldView");
inline const QString openListView = QStringLiteral("OpenListView");
inline const QString usersTemplates = QStringLiteral("UsersTemplates");
inline const QString publishView = QStringLiteral("PublishView");
inline const QString shareItView = QStringLiteral("ShareItView");

} // namespace ScreenNames
