#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class BackButton;
class GalleryClient;
class OneButtonAlert;
class Publication;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TwoButtonAlert;
class WaitAlert;

// The publish screen: the board's title, description, wish date and author, and whether comments
// are allowed and others may open the board as a template. Once the entries pass their tests it
// publishes the board behind a wait pop-up, then congratulates and offers the new post's page. The
// template form opens it; it stays alive while covered, and each showing is a new publication with
// a board uid of its own.
class PublishView final : public View
{
    Q_OBJECT

public:
    PublishView();

    // The first test the entries fail: the keys of its message's title and text.
    struct Problem
    {
        QString titleKey;
        QString textKey;
        bool operator==(const Problem &) const = default;
    };
    // Lengths in 16-bit text units: a title of 3 to 55, a description of at most 155, an author of
    // 3 to 12, and a board with at least one element.
    static std::optional<Problem> publishProblem(
        const QString &title, const QString &desc, const QString &author, qsizetype elements);

    QString uId() const { return m_uId; }
    QString postTag() const { return m_postTag; }
    QUrl resultUrl() const { return m_resultUrl; }

    BackButton *backButton() const { return m_backBtn; }
    QLineEdit *nameMap() const { return m_nameMap; }
    QPlainTextEdit *descMap() const { return m_descMap; }
    QLineEdit *dateMap() const { return m_dateMap; }
    QLineEdit *authorInput() const { return m_authorInput; }
    QCheckBox *allowComment() const { return m_allowComment; }
    QCheckBox *allowUseTemplate() const { return m_allowUseTemplate; }
    QPushButton *publishButton() const { return m_publishBtn; }
    OneButtonAlert *message() const { return m_message; }
    TwoButtonAlert *result() const { return m_result; }
    WaitAlert *waitAlert() const;
    Publication *publication() const { return m_publication; }
    GalleryClient *client() const { return m_client; }

protected:
    void activate() override;

private:
    void publishPost();
    void postSentHandler(const QUrl &page);
    void showMessage(const QString &titleKey, const QString &text);
    void closeWait();

    BackButton *m_backBtn = nullptr;
    QLineEdit *m_nameMap = nullptr;
    QPlainTextEdit *m_descMap = nullptr;
    QLineEdit *m_dateMap = nullptr;
    QLineEdit *m_authorInput = nullptr;
    QCheckBox *m_allowComment = nullptr;
    QCheckBox *m_allowUseTemplate = nullptr;
    QPushButton *m_publishBtn = nullptr;
    OneButtonAlert *m_message = nullptr;
    TwoButtonAlert *m_result = nullptr;
    QPointer<WaitAlert> m_wait;
    GalleryClient *m_client = nullptr;
    Publication *m_publication = nullptr;

    QString m_uId;
    QString m_postTag;
    QUrl m_resultUrl;
};
