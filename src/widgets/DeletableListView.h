#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

#include <optional>

class BackButton;
class HelpButton;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class TwoButtonAlert;

// What the screens of deletable lists share: rows as cards over the black list, one widget a row,
// spanning the list's width; a tap on a row opens it. A row's delete image (DeletableRow) asks first,
// marking its row, and keeps a delete pending (deletedRaw) from that tap until the question is
// declined or the delete has completed; meanwhile rows open nothing. With nothing to list, the screen
// invites the user to make the first one. The rows are read again on every showing; the back button
// goes home on Android.
class DeletableListView : public View
{
    Q_OBJECT

public:
    BackButton *backButton() const { return m_backBtn; }
    // The help button, on a screen that has one; else null.
    QPushButton *helpButton() const;
    QListWidget *list() const { return m_list; }
    // The rows the list shows, in its order: item i of the list shows row i.
    const QList<QVariantMap> &shownRows() const { return m_rows; }
    // A delete has been asked for and neither declined nor completed.
    bool deletedRaw() const { return m_deletedRaw; }
    // The question open now (the invitation or a delete question), else null.
    TwoButtonAlert *question() const;

protected:
    // The texts of the screen by their keys. Without an emptyNote the empty list shows nothing.
    struct Texts
    {
        QString title;
        QString creationTitle;
        QString creationText;
        QString deleteTitle;
        QString deleteText;
        QString emptyNote = {};
    };
    // helpPage: the page the help button opens, or none for a screen without one; rowGapAt160: the
    // gap around every row, as a length at DPI class 160.
    DeletableListView(const QString &name, std::optional<int> helpPage, int rowGapAt160, const Texts &texts);

    // The screen's column: the list, then whatever the screen adds below it.
    QVBoxLayout *column() const { return m_column; }

    // Reads the rows anew and shows them; at every showing and after every completed delete.
    virtual void listRows() = 0;
    // The widget of a row, named for screen readers; item is the list's item for it. A row with a
    // delete image has its removeItemFunction call deletePlace_handler().
    virtual QWidget *makeRow(QListWidgetItem *item, const QVariantMap &row) = 0;
    // A tap on a row while no delete is pending.
    virtual void openRow(const QVariantMap &row) = 0;
    // The text of the delete question for a row; the text of deleteText unless the screen says more.
    virtual QString deleteQuestionText(const QVariantMap &row) const;
    // Deletes a row after the yes to its question, the list emptied meanwhile; a completed delete
    // calls deleteCompleted().
    virtual void deleteRow(const QVariantMap &row) = 0;
    // The yes and the no to the invitation.
    virtual void createFirst() = 0;
    virtual void declineFirst() { }

    // Replaces the list, which also forgets the selection.
    void showRows(const QList<QVariantMap> &rows);
    // Invites the user to make the first row, unless a question is open.
    void askCreation();
    // A tap on a row's delete image: the row is selected, marked, and its deletion asked for.
    void deletePlace_handler(QWidget *row);
    // Nothing is pending any more, and the rows are read again.
    void deleteCompleted();

    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowWidth() const;
    void fitRows();
    void rowTapped(QListWidgetItem *item);
    TwoButtonAlert *ask(const QString &titleKey, const QString &text);

    Texts m_texts;
    BackButton *m_backBtn = nullptr;
    HelpButton *m_helpBtn = nullptr;
    QVBoxLayout *m_column = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_emptyNote = nullptr;
    QList<QVariantMap> m_rows;
    QPointer<TwoButtonAlert> m_question;
    bool m_deletedRaw = false;
};
