#pragma once

#include "platform/navigation/View.h"

class BackButton;
class QAbstractButton;
class QGridLayout;
class QPushButton;

// The add-element menu, from which a new board begins: six picture tiles leading to the symbol
// catalogue, the own symbols, the affirmation catalogue, the own affirmations, the voice records and
// the background chooser. It keeps no data; each tile opens one screen.
class SecondView final : public View
{
    Q_OBJECT

public:
    SecondView();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    // The tiles in their order: symbol catalogue ("newSymbol"), own symbols, affirmation catalogue
    // ("newAff"), own affirmations, voice records, background.
    QList<QAbstractButton *> menuButtons() const { return m_tiles; }

protected:
    void activate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeTiles();

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QAbstractButton *> m_tiles;
    int m_columns = 0;
};
