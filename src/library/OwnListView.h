#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>

class BackButton;
class HelpButton;
class QPushButton;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;
class TwoButtonAlert;

// What the lists of the user's own things share: the rows of one table, newest first, read afresh on
// every showing; a delete image on every row that asks first, marking its row, and keeps a delete
// pending from that tap until the question is declined or the delete has completed, meanwhile rows
// open nothing; with no rows, an invitation to make the first one and a note in the empty list.
// The screen stays alive while covered; its back button goes home on Android.
class OwnListView : public View
{
    Q_OBJECT

public:
    // What each item of the list holds: the row's id, and the value a tap opens.
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int ValueRole = Qt::UserRole + 2;

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const;
    QListWidget *list() const { return m_list; }
    // A delete has been asked for and neither cancelled nor completed.
    bool deletedRaw() const { return m_deletedRaw; }
    // The question open now (the invitation or a delete question), else null.
    TwoButtonAlert *question() const;

    // rows ordered by idKey as a number, highest first.
    static QList<QVariantMap> newestFirst(QList<QVariantMap> rows, const QString &idKey);

protected:
    using Done = std::function<void(bool ok)>;

    // The texts of the screen by their keys.
    struct Texts
    {
        QString title;
        QString creationTitle;
        QString creationText;
        QString deleteTitle;
        QString deleteText;
        QString emptyNote;
    };
    // The list's rows have their own look: cards over the black list, the row under the mark framed.
    OwnListView(const QString &name, int helpPage, const Texts &texts);

    // The screen's column: the list, then whatever the screen adds below it.
    QVBoxLayout *column() const { return m_column; }

    // The table as the screen's store keeps it: read anew, the rows as read, a row's id and value,
    // and the delete of a row.
    virtual void readRows(const Done &done) = 0;
    virtual QList<QVariantMap> rows() const = 0;
    virtual QString idKey() const = 0;
    virtual QString valueKey() const = 0;
    virtual void removeRow(const QVariant &id, const QVariant &value, const Done &done) = 0;
    // The widget of a row, named for screen readers; its delete image calls askDelete() with it.
    virtual QWidget *makeRow(const QVariantMap &row) = 0;
    virtual void setRowMarked(QWidget *row, bool marked) = 0;
    // A tap on a row with its value; the yes to the invitation.
    virtual void openRow(const QVariant &value) = 0;
    virtual void createFirst() = 0;

    // A tap on a row's delete image: the row is selected, and its deletion asked for.
    void askDelete(QWidget *row);

    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRows();
    void listed(bool ok);
    void showRows(const QList<QVariantMap> &rows);
    int rowWidth() const;
    void fitRows();
    void rowTapped(QListWidgetItem *item);
    void askCreation();
    TwoButtonAlert *ask(const QString &titleKey, const QString &textKey);

    Texts m_texts;
    BackButton *m_backBtn = nullptr;
    HelpButton *m_helpBtn = nullptr;
    QVBoxLayout *m_column = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_emptyNote = nullptr;
    QPointer<TwoButtonAlert> m_question;
    bool m_deletedRaw = false;
};
