#pragma once

#include "AlertPopUp.h"

class QPushButton;

// A modal yes-or-no question over the dimmed screen. Its first button closes it with the answer
// "first", its second with "second"; nothing else closes it. Callers put the declining text on the
// first button and the accepting one on the second.
class TwoButtonAlert final : public AlertPopUp
{
    Q_OBJECT
    Q_PROPERTY(QString secondBtnText READ secondBtnText WRITE setSecondBtnText NOTIFY secondBtnTextChanged)

public:
    explicit TwoButtonAlert(QWidget *parent = nullptr);

    // Opens a question over the screen over, its first button "CANCEL" in the bundle's words and its
    // second "OK", gone once it is closed; its closed signal brings the answer.
    static TwoButtonAlert *ask(QWidget *over, const QString &title, const QString &text);

    QString secondBtnText() const { return m_secondBtnText; }
    void setSecondBtnText(const QString &text);

    QPushButton *firstButton() const { return m_first; }
    QPushButton *secondButton() const { return m_second; }

signals:
    void secondBtnTextChanged();

protected:
    void showFirstBtnText(const QString &text) override;

private:
    QPushButton *m_first = nullptr;
    QPushButton *m_second = nullptr;
    QString m_secondBtnText = QStringLiteral("OK");
};
