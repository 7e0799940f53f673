#pragma once

#include "platform/navigation/View.h"
#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateHeader.h"

#include <QPointer>
#include <QVariantMap>

class BackButton;
class GlobalOpenListItems;
class OpenListItems;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TemplateStore;
class TwoButtonAlert;

// The templates of one kind: the user's own, newest first, each with a delete cross, or the ready
// ones in the order they ship. A tap opens the template on the board; with nothing to list the screen
// offers a new board. It stays alive while covered and lists afresh on every showing.
class OpenListView final : public View
{
    Q_OBJECT

public:
    // The request: {"type": "my"} lists the own templates, any other type the ready ones.
    static inline const QString typeKey = QStringLiteral("type");
    static inline const QString ownType = QStringLiteral("my");
    static inline const QString readyType = QStringLiteral("global");
    static QVariantMap requestFor(const QString &type);

    OpenListView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListWidget *list() const { return m_list; }
    GlobalOpenListItems *row(int index) const;
    TemplateStore *store() const { return m_store; }
    TemplateHeader::Kind openType() const { return m_openType; }
    TemplateElementRow::Scale scale() const { return m_scale; }
    // A delete has been asked for and neither declined nor completed; rows open nothing meanwhile.
    bool deletedRaw() const { return m_deletedRaw; }
    TwoButtonAlert *question() const;

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRows();
    void listed(const QList<QVariantMap> &headers);
    void showRows(const QList<QVariantMap> &items);
    void fitRows();
    void rowTapped(QListWidgetItem *item);
    void deletePlace_handler(OpenListItems *row);
    void askCreation();
    // A question has closed: it is no longer the open one.
    void forget(TwoButtonAlert *question);
    void tell(const QString &textKey);

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListWidget *m_list = nullptr;
    TemplateStore *m_store = nullptr;
    TemplateHeader::Kind m_openType = TemplateHeader::Kind::Ready;
    TemplateElementRow::Scale m_scale;
    QPointer<TwoButtonAlert> m_question;
    bool m_deletedRaw = false;
    bool m_opening = false;
};
