#pragma once

#include "AlertPopUp.h"

class QLabel;

// A modal message over the dimmed screen: a title, a text and one button. A tap anywhere on its
// panel closes it with the answer "first"; taps on the dimmed layer around the panel do nothing.
class OneButtonAlert final : public AlertPopUp
{
    Q_OBJECT

public:
    explicit OneButtonAlert(QWidget *parent = nullptr);

    // Opens a message with the button "OK" over the screen over, gone once it is closed.
    static OneButtonAlert *tell(QWidget *over, const QString &title, const QString &text);

protected:
    void showFirstBtnText(const QString &text) override;

private:
    QLabel *m_button = nullptr;
};
