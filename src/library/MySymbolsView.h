#pragma once

#include "OwnListView.h"

class MySymbolsItemRenderer;
class QListWidget;
class QPushButton;

// The user's own symbols (table usersymbols), newest first: the pictures cut out in the crop
// editor. A tap on one puts it on the board; each row's delete cross removes every row of that
// picture after a question, leaving its file for the boards that show it; two buttons lead to a new
// symbol, from the gallery or from a web address. With no rows the screen offers to make the first.
class MySymbolsView final : public OwnListView
{
    Q_OBJECT

public:
    // What each item of the list holds besides its id: the row's source.
    static constexpr int SourceRole = ValueRole;

    MySymbolsView();

    QListWidget *symbolsList() const { return list(); }
    QPushButton *galleryButton() const { return m_galleryBtn; }
    QPushButton *webButton() const { return m_webBtn; }
    MySymbolsItemRenderer *row(int index) const;

    // The rows of a listing as the screen shows them: {id, source} by id as a number, highest first.
    static QList<QVariantMap> symbolsArray(QList<QVariantMap> rows);

protected:
    void readRows(const Done &done) override;
    QList<QVariantMap> rows() const override;
    void removeRow(const QVariantMap &row, const Done &done) override;
    QWidget *rowWidget(const QVariantMap &row) override;
    void openRow(const QVariantMap &row) override;
    void createFirst() override;

private:
    QPushButton *m_galleryBtn = nullptr;
    QPushButton *m_webBtn = nullptr;
};
