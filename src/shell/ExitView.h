#pragma once

#include "platform/navigation/View.h"

class BackButton;
class QPushButton;

// Opened by the back key on the main menu: leave the app, stay, or rate the app in the store.
class ExitView final : public View
{
    Q_OBJECT

public:
    // The name under which the navigator knows the screen.
    static inline const QString screenName = QStringLiteral("ExitView");

    ExitView();

    BackButton *backButton() const { return m_back; }
    QPushButton *exitButton() const { return m_exit; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *rateButton() const { return m_rate; }

    // The store page that rates this app.
    static QString rateAddress(const QString &appId);

protected:
    void activate() override;

private:
    BackButton *m_back = nullptr;
    QPushButton *m_exit = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_rate = nullptr;
};
