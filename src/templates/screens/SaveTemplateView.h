#pragma once

#include "platform/navigation/View.h"

#include <QStringList>

class BackButton;
class BitmapImage;
class ImageButton;
class OneButtonAlert;
class QLabel;
class QPushButton;

// The screen after every save of the board as a picture: the picture, a congratulation, and what
// may follow: storing the board as a new template or saving the template it came from (through the
// template form), sharing the picture, rating the app and the help page on templates.
class SaveTemplateView final : public View
{
    Q_OBJECT

public:
    SaveTemplateView();

    // Which template buttons a board shows: a new board (currTemplate "") only oldBtn, which stores
    // it as a new template; a board from a ready template (its uid in listTemplates) only newBtn;
    // one from an own template both.
    struct Buttons
    {
        bool newBtn = false;
        bool oldBtn = false;
        bool operator==(const Buttons &) const = default;
    };
    static Buttons buttonsFor(const QString &currTemplate, const QStringList &listTemplates);
    static bool checkTemplate(const QString &currTemplate, const QStringList &listTemplates);

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    BitmapImage *preview() const { return m_preview; }
    QLabel *congLabel() const { return m_congLabel; }
    QPushButton *newButton() const { return m_newBtn; }
    QPushButton *oldButton() const { return m_oldBtn; }
    ImageButton *rateButton() const { return m_rateBtn; }
    ImageButton *shareButton() const { return m_shareBtn; }
    OneButtonAlert *congratulation() const { return m_congrat; }

protected:
    void activate() override;
    // The congratulation belongs to the screen's showing: it closes when the screen is left.
    void deactivate() override;

private:
    void openForm(bool overwrite);

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    BitmapImage *m_preview = nullptr;
    QLabel *m_congLabel = nullptr;
    QPushButton *m_newBtn = nullptr;
    QPushButton *m_oldBtn = nullptr;
    ImageButton *m_rateBtn = nullptr;
    ImageButton *m_shareBtn = nullptr;
    OneButtonAlert *m_congrat = nullptr;
};
