#pragma once

#include "library/OwnListView.h"

class MyVoiceItemRenderer;
class QListWidget;
class QPushButton;

// The user's voice records (table records of the user database), in the order they were stored. A
// tap on one puts it on the board; each row's delete image removes the record, its file and its
// row after a question; a button opens the recorder. With no records it offers to record the first
// one, and going without one leaves the screen.
class RecordsList final : public OwnListView
{
    Q_OBJECT

public:
    RecordsList();

    QListWidget *recordsList() const { return list(); }
    QPushButton *newRecordButton() const { return m_newRecord; }
    MyVoiceItemRenderer *row(int index) const;
    // The records the list shows, each {"id", "name", "url"}.
    const QList<QVariantMap> &listDP() const { return shownRows(); }

    // The text of the delete question for a record's name: the bundle's text, the name and "?",
    // with nothing between them.
    static QString deleteQuestion(const QString &name);

protected:
    void readRows(const Done &done) override;
    QList<QVariantMap> rows() const override;
    void removeRow(const QVariantMap &row, const Done &done) override;
    QWidget *rowWidget(const QVariantMap &row) override;
    void openRow(const QVariantMap &row) override;
    QString deleteQuestionText(const QVariantMap &row) const override;
    void createFirst() override;
    void declineFirst() override;

private:
    void openRecorder();

    QPushButton *m_newRecord = nullptr;
};
