#pragma once

#include "platform/navigation/View.h"

#include <QStringList>

class ImageButton;
class QPushButton;
class SkinnableContainer;

// The main menu and home screen: a new board, the templates, the options, the help, the other apps,
// and leaving the app. On Android its back key opens the exit screen instead of leaving.
class FirstView final : public View
{
    Q_OBJECT

public:
    explicit FirstView(QWidget *parent = nullptr);

    // The pictures the menu shows, as sources of the install folder.
    static QStringList pictures();

    void backKeyPressed(BackKeyEvent &event) override;

    QPushButton *exitButton() const { return m_exitBtn; }
    QPushButton *newBoardButton() const { return m_newBoard; }
    QPushButton *templatesButton() const { return m_templates; }
    ImageButton *optionsButton() const { return m_options; }
    ImageButton *helpButton() const { return m_help; }
    ImageButton *otherAppsButton() const { return m_otherApps; }
    bool handlesBackKey() const { return m_handlesBackKey; }

protected:
    void activate() override;

private:
    // Pushes screen once start-up has read what the screens need.
    void open(const QString &screen);
    QWidget *menuTile(ImageButton *button, const QString &labelKey);

    SkinnableContainer *m_con = nullptr;
    QPushButton *m_exitBtn = nullptr;
    QPushButton *m_newBoard = nullptr;
    QPushButton *m_templates = nullptr;
    ImageButton *m_options = nullptr;
    ImageButton *m_help = nullptr;
    ImageButton *m_otherApps = nullptr;
    bool m_handlesBackKey = false;
};
