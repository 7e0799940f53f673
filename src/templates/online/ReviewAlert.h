#pragma once

#include "platform/popups/PopUpContainer.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StarRating;

// The review pop-up of the online gallery, over the whole screen: five stars to vote with, the
// author's name and a comment, a cancel and an OK button. What the buttons do is its screen's.
class ReviewAlert final : public PopUpContainer
{
    Q_OBJECT

public:
    explicit ReviewAlert(QWidget *parent = nullptr);

    StarRating *starRatingBox() const { return m_stars; }
    QLineEdit *userName() const { return m_userName; }
    QPlainTextEdit *userReview() const { return m_userReview; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *okButton() const { return m_ok; }
    QWidget *card() const { return m_card; }

private:
    StarRating *m_stars = nullptr;
    QLineEdit *m_userName = nullptr;
    QPlainTextEdit *m_userReview = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    QWidget *m_card = nullptr;
};
