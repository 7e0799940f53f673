#pragma once

#include <QPushButton>

class View;

// The help button of a screen's action area ("helpBtn"): a tap opens the help screen at the page
// that covers the screen it stands on.
class HelpButton final : public QPushButton
{
    Q_OBJECT

public:
    // The key of the help screen's request: the page to show.
    static inline const QString pageKey = QStringLiteral("page");

    explicit HelpButton(View *view, int page);

private:
    void openHelp();

    View *m_view = nullptr;
    int m_page = 0;
};
