/*
 * Gives a row widget its delete button and its mark. A click passes the row to removeItemFunction,
 * and setMarked() only records the state and asks for a repaint, leaving the drawing to the row.
 */
#include "DeletableRow.h"

#include "ScreenHost.h"
#include "platform/device/Theme.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

DeletableRow::DeletableRow(QWidget *row, const QString &nameKey, qreal pressedAlpha)
    : m_row(row), m_deleteButton(new QPushButton(row)), m_pressedAlpha(pressedAlpha)
{
    m_deleteButton->setObjectName(u"deleteButton"_s);
    m_deleteButton->setIcon(Theme::icon(u"delete_row.png"_s));
    m_deleteButton->setFocusPolicy(Qt::TabFocus);
    m_deleteButton->setAccessibleName(ScreenHost::textOf(nameKey));
    m_deleteButton->setToolTip(ScreenHost::textOf(nameKey));
    // The function is looked up at each click, so it can be assigned after construction; while it
    // is empty a click does nothing.
    QObject::connect(m_deleteButton, &QPushButton::clicked, row, [this] {
        if (removeItemFunction)
            removeItemFunction(m_row);
    });
}

void DeletableRow::setDeleteSize(int side, int pictureSide)
{
    m_deleteButton->setFixedSize(side, side);
    m_deleteButton->setIconSize(QSize(pictureSide, pictureSide));
    // A radius of half the side makes the square button round: a side of 40 gives 20px.
    m_deleteButton->setStyleSheet(uR"(
QPushButton { background: transparent; border: none; border-radius: %1px; padding: 0; min-height: 0; }
QPushButton:pressed { background: rgba(225, 29, 72, %2); }
)"_s.arg(side / 2)
                                      .arg(m_pressedAlpha));
}

void DeletableRow::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    m_row->update();
}
