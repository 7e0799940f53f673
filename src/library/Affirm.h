#pragma once

#include "platform/View.h"

#include <QPointer>

class AffItemRenderer;
class BackButton;
class OneButtonAlert;
class QListView;
class QPushButton;
class QStandardItemModel;

// The affirmations of one category ({text: the category}) or of a search ({search: the query}). A tap
// on one opens the text style editor with its text. The screen is built anew each time it is shown;
// a search without hits says so and then goes back to the categories.
class Affirm final : public View
{
    Q_OBJECT

public:
    Affirm();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QListView *symbolsList() const { return m_symbolsList; }
    AffItemRenderer *renderer() const { return m_renderer; }
    // The message of a search without hits while it is open, else null.
    OneButtonAlert *nothingFoundAlert() const;

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void fitCells();
    void affirmationTapped(const QModelIndex &index);
    void showNothingFound();

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QListView *m_symbolsList = nullptr;
    QStandardItemModel *m_model = nullptr;
    AffItemRenderer *m_renderer = nullptr;
    QPointer<OneButtonAlert> m_alert;
};
