#pragma once

#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateHeader.h"
#include "widgets/DeletableListView.h"

class GlobalOpenListItems;
class TemplateStore;

// The templates of one kind: the user's own, newest first, each with a delete cross, or the ready
// ones in the order they ship. A tap opens the template on the board; with nothing to list the screen
// offers a new board. It stays alive while covered and lists afresh on every showing.
class OpenListView final : public DeletableListView
{
    Q_OBJECT

public:
    // The request: {"type": "my"} lists the own templates, any other type the ready ones.
    static inline const QString typeKey = QStringLiteral("type");
    static inline const QString ownType = QStringLiteral("my");
    static inline const QString readyType = QStringLiteral("global");
    static QVariantMap requestFor(const QString &type);

    OpenListView();

    GlobalOpenListItems *row(int index) const;
    TemplateStore *store() const { return m_store; }
    TemplateHeader::Kind openType() const { return m_openType; }
    TemplateElementRow::Scale scale() const { return m_scale; }

protected:
    void activate() override;
    void listRows() override;
    QWidget *makeRow(QListWidgetItem *item, const QVariantMap &row) override;
    void openRow(const QVariantMap &row) override;
    QString deleteQuestionText(const QVariantMap &row) const override;
    void deleteRow(const QVariantMap &row) override;
    void createFirst() override;
    void declineFirst() override;

private:
    void listed(const QList<QVariantMap> &headers);

    TemplateStore *m_store = nullptr;
    TemplateHeader::Kind m_openType = TemplateHeader::Kind::Ready;
    TemplateElementRow::Scale m_scale;
    bool m_opening = false;
};
