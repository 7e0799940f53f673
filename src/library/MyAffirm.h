#pragma once

#include "OwnListView.h"

class MyAffirmItemRenderer;
class QListWidget;
class QPushButton;

// The user's own affirmations (table "myaffirm"), newest first. A tap on one opens the text style
// editor with its text; each row's delete image removes that row after a question; a button starts
// a new text. With no rows the screen offers to write the first one.
class MyAffirm final : public OwnListView
{
    Q_OBJECT

public:
    // What each item of the list holds besides its id: the row's text.
    static constexpr int TextRole = ValueRole;

    MyAffirm();

    QListWidget *affList() const { return list(); }
    QPushButton *newAffButton() const { return m_newAff; }
    MyAffirmItemRenderer *row(int index) const;

    // The rows of a listing as the screen shows them: by id as a number, highest first.
    static QList<QVariantMap> newestFirst(QList<QVariantMap> rows);

protected:
    void readRows(const Done &done) override;
    QList<QVariantMap> rows() const override;
    void removeRow(const QVariantMap &row, const Done &done) override;
    QWidget *rowWidget(const QVariantMap &row) override;
    void openRow(const QVariantMap &row) override;
    void createFirst() override;

private:
    void openFontView(const QString &text);

    QPushButton *m_newAff = nullptr;
};
