#pragma once

#include "platform/View.h"

#include <QPointer>

class BackButton;
class OneButtonAlert;
class QListView;
class QPushButton;
class QStandardItemModel;
class SymbolsItems;

// The symbols of one category ({text: the category}) or of a search ({search: the query}). A tap on a
// symbol opens the editor with its picture. The screen stays alive while covered and lists afresh on
// every showing; a search without hits says so and then opens the symbol categories.
class SymbolsView final : public View
{
    Q_OBJECT

public:
    SymbolsView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListView *symbolsList() const { return m_symbolsList; }
    SymbolsItems *renderer() const { return m_renderer; }
    // The message of a search without hits while it is open, else null.
    OneButtonAlert *nothingFoundAlert() const;

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fitCells();
    void symbolTapped(const QModelIndex &index);
    void showNothingFound();

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListView *m_symbolsList = nullptr;
    QStandardItemModel *m_model = nullptr;
    SymbolsItems *m_renderer = nullptr;
    QPointer<OneButtonAlert> m_alert;
};
