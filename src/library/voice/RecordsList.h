#pragma once

#include "platform/navigation/View.h"

#include <QPointer>
#include <QVariantMap>

class BackButton;
class MyVoiceItemRenderer;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TwoButtonAlert;

// The user's voice records (table records of the user database), in the order they were stored. A
// tap on one puts it on the board; each row's delete image removes the record, its file and its
// row after a question; a button opens the recorder. The screen stays alive while covered and reads
// the table afresh on every showing; with no records it offers to record the first one.
class RecordsList final : public View
{
    Q_OBJECT

public:
    RecordsList();

    BackButton *backButton() const { return m_backBtn; }
    QListWidget *recordsList() const { return m_list; }
    QPushButton *newRecordButton() const { return m_newRecord; }
    MyVoiceItemRenderer *row(int index) const;
    // The records the list shows, each {"id", "name", "url"}.
    const QList<QVariantMap> &listDP() const { return m_listDP; }
    // A delete has been asked for and neither cancelled nor completed; row taps open nothing meanwhile.
    bool deletedRaw() const { return m_deletedRaw; }
    // The question open now (the empty-list or the delete question), else null.
    TwoButtonAlert *question() const;

    // The text of the delete question for a record's name: the bundle's text, the name and "?",
    // with nothing between them.
    static QString deleteQuestion(const QString &name);

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listRows();
    void listed(bool ok);
    void showRows(const QList<QVariantMap> &rows);
    int rowWidth() const;
    void fitRows();
    void rowTapped(QListWidgetItem *item);
    void deletePlace_handler(MyVoiceItemRenderer *row);
    void deleteRecord(const QVariantMap &record);
    void askFirstRecord();
    void openRecorder();
    TwoButtonAlert *ask(const QString &titleKey, const QString &text);

    BackButton *m_backBtn = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_emptyNote = nullptr;
    QPushButton *m_newRecord = nullptr;
    QPointer<TwoButtonAlert> m_question;
    QList<QVariantMap> m_listDP;
    bool m_deletedRaw = false;
};
