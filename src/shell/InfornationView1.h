#pragma once

#include "platform/navigation/View.h"

class BackButton;
class BitmapImage;
class QLabel;
class QPushButton;
class QScrollArea;

// One help page: its title, its picture and its text, which ship in the install folder. It opens
// with a request {page: 1 to 7}, the page as a number or as its decimal text. The home button opens
// a new main menu; the back button goes back to the screen that asked for the page. The screen
// stays alive while covered and fills itself again at every showing.
class InfornationView1 final : public View
{
    Q_OBJECT

public:
    InfornationView1();

    // The bundle key of a page's title; pages 2 and 6 have one for each mobile system, and any page
    // but 1 to 7 takes the first page's.
    static QString titleKey(const QVariant &page, bool ios);
    // The picture and the text of a page, as paths of the install folder.
    static QString picturePath(const QVariant &page, const QString &localeDir);
    static QString textPath(const QVariant &page, const QString &localeDir);
    // The text as the page shows it: the English texts of the other mobile system name the product
    // as that edition does.
    static QString shownText(const QString &text, const QString &localeDir, const QString &os);

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *homeButton() const { return m_homeBtn; }
    BitmapImage *img() const { return m_img; }
    QLabel *message() const { return m_message; }
    // The text of the latest showing has been read and shown, or found missing.
    bool textLoaded() const { return m_textLoaded; }

protected:
    void activate() override;

private:
    BackButton *m_backBtn = nullptr;
    QPushButton *m_homeBtn = nullptr;
    QScrollArea *m_scroll = nullptr;
    BitmapImage *m_img = nullptr;
    QLabel *m_message = nullptr;
    quint64 m_showing = 0;
    bool m_textLoaded = false;
};
