#pragma once

#include "platform/navigation/View.h"

class BackButton;
class CategoryItems;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;

// The categories of one catalogue, with a search field in the title bar. Its request's "tip" says
// which: "newSymbol" the symbols, anything else the affirmations. A row opens the category's list, the
// search the records that hold the query. The screen is built anew each time it is shown, so coming
// back to it shows the prompt again.
class CategoryView final : public View
{
    Q_OBJECT

public:
    CategoryView();

    // Whether the screen lists the symbol catalogue (else the affirmations).
    bool listsSymbols() const;

    BackButton *backButton() const { return m_backBtn; }
    QLineEdit *searchInput() const { return m_searchInput; }
    QPushButton *searchButton() const { return m_searchBtn; }
    QListView *categoryList() const { return m_categoryList; }
    CategoryItems *renderer() const { return m_renderer; }

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fitCells();
    void search();
    void categoryTapped(const QModelIndex &index);
    QString listScreen() const;

    BackButton *m_backBtn = nullptr;
    QLineEdit *m_searchInput = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QListView *m_categoryList = nullptr;
    QStandardItemModel *m_model = nullptr;
    CategoryItems *m_renderer = nullptr;
};
