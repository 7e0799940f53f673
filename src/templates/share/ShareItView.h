#pragma once

#include "platform/navigation/View.h"

#include <QImage>

class BackButton;
class BitmapImage;
class ImageButton;
class OneButtonAlert;
class QLineEdit;
class QPushButton;

// The share screen: sends the board picture saved last (or, before any, the app's splash picture)
// by e-mail to an address the user types, as a photo post on the social network, or through the
// microblog's post sheet. The first share screen of a run sets the sharing service up and registers
// what is done with its results. The screen stays alive while covered and keeps the typed address.
class ShareItView final : public View
{
    Q_OBJECT

public:
    ShareItView();

    // The address rule: a Latin letter, one or more letters, digits, "_", "." or "-", "@", a letter,
    // digit or "_", one or more of the same five kinds, a ".", any number of them again, and two
    // letters that end the text.
    static bool isValidEmail(const QString &text);
    // What the screen sends: the board picture saved last, else the shipped splash picture, decoded.
    static QImage sharedPicture();

    // Shows a message in the screen's one message pop-up.
    void showMessage(const QString &title, const QString &text);

    BackButton *backButton() const { return m_backBtn; }
    QLineEdit *urlText() const { return m_urlText; }
    QPushButton *sendButton() const { return m_send; }
    ImageButton *socialNetworkButton() const { return m_facebook; }
    ImageButton *microblogButton() const { return m_twitter; }
    OneButtonAlert *messageAlert() const { return m_alert; }
    BitmapImage *preview() const { return m_preview; }

protected:
    void activate() override;

private:
    static void startShareService();
    void sendEmail_clickHandler();
    void facebook_clickHandler();
    void twitter_clickHandler();

    BackButton *m_backBtn = nullptr;
    BitmapImage *m_preview = nullptr;
    QLineEdit *m_urlText = nullptr;
    QPushButton *m_send = nullptr;
    ImageButton *m_facebook = nullptr;
    ImageButton *m_twitter = nullptr;
    OneButtonAlert *m_alert = nullptr;
};
