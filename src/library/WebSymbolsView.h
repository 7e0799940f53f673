#pragma once

#include "platform/navigation/View.h"

class BackButton;
class QLineEdit;
class QPushButton;

// The web-address entry: the user types or pastes the address of a picture, which the crop editor
// then fetches and cuts; a button opens a web page for finding pictures. The screen stays alive
// while covered, so the address is still there when the user comes back from the crop editor.
class WebSymbolsView final : public View
{
    Q_OBJECT

public:
    WebSymbolsView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QLineEdit *urlText() const { return m_urlText; }
    QPushButton *searchButton() const { return m_searchBtn; }
    QPushButton *confirmButton() const { return m_confirmBtn; }

protected:
    void activate() override;

private:
    void confirm();

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QLineEdit *m_urlText = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
};
