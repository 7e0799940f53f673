#pragma once

#include "platform/navigation/View.h"

#include <QVariantMap>

class BackButton;
class BitmapImage;
class QLabel;
class QPushButton;

// The daily new-symbol screen: the offer the editor's daily check fetched (title, picture from the
// web, description), which the user can put on the board as a picture with its description, and a
// banner that leads to the store page of the maker's second app.
//
// The picture is loaded only from a web address (http or https): an offer that names a file, a
// storage picture or anything else shows no picture.
//
// The add controls wait for the picture: while it loads, the add button is disabled and a tap on the
// picture does nothing. Once it has loaded they send its natural size; when it failed to load (or the
// offer names no web picture) they send 0 x 0, so the description can still go onto the board.
class StartView final : public View
{
    Q_OBJECT

public:
    StartView();

    BackButton *backButton() const { return m_back; }
    QLabel *titleLabel() const { return m_startTitle; }
    BitmapImage *picture() const { return m_startImage; }
    QLabel *descriptionLabel() const { return m_startDesc; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *banner() const { return m_banner; }

    // The request the editor is pushed with, as a tap would send it now.
    QVariantMap addDailySymbolRequest() const;

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addSymbol();
    void pictureSettled();

    BackButton *m_back = nullptr;
    QLabel *m_startTitle = nullptr;
    BitmapImage *m_startImage = nullptr;
    QLabel *m_startDesc = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_banner = nullptr;
    bool m_pictureLoading = false;
};
