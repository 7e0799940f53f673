#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

class BackButton;
class MyAffirmItemRenderer;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TwoButtonAlert;

// The user's own affirmations (table "myaffirm"), newest first. A tap on one opens the text style
// editor with its text; each row's delete image removes that row after a question; a button starts
// a new text. The screen stays alive while covered and reads the table afresh on every showing; with
// no rows it offers to write the first one.
class MyAffirm final : public View
{
    Q_OBJECT

public:
    // What each item of the list holds: the row's id and its text.
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int TextRole = Qt::UserRole + 2;

    MyAffirm();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListWidget *affList() const { return m_affList; }
    QPushButton *newAffButton() const { return m_newAff; }
    MyAffirmItemRenderer *row(int index) const;
    // A delete has been asked for and neither cancelled nor completed; row taps open nothing meanwhile.
    bool deletedRaw() const { return m_deletedRaw; }
    // The question open now (the creation or the delete question), else null.
    TwoButtonAlert *question() const;

    // The rows of a listing as the screen shows them: by id as a number, highest first.
    static QList<QVariantMap> newestFirst(QList<QVariantMap> rows);

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRows();
    void listed(bool ok);
    void showRows(const QList<QVariantMap> &rows);
    int rowWidth() const;
    void fitRows();
    MyAffirmItemRenderer *makeRow(const QString &text);
    void rowTapped(QListWidgetItem *item);
    void removeItem(MyAffirmItemRenderer *row);
    void askCreation();
    void openNewText();
    void openFontView(const QString &text);
    TwoButtonAlert *ask(const QString &titleKey, const QString &textKey);

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListWidget *m_affList = nullptr;
    QLabel *m_emptyNote = nullptr;
    QPushButton *m_newAff = nullptr;
    QPointer<TwoButtonAlert> m_question;
    bool m_deletedRaw = false;
};
