/*
 * Shows a long list of boards with a small pool of reused row widgets. m_rows and m_shown run in
 * parallel: the entry at a place in m_shown is the index of the board that row shows, or -1. New
 * records, resizing and scrolling all end in layoutRows, which works out the visible indexes from
 * the scroll bar's value and fills and places the rows. The scroll range has to be updated before
 * the layout, since the layout trusts the bar's value.
 */
#include "PostList.h"

#include "PostItemRenderer.h"
#include "platform/device/DeviceScreen.h"
#include "widgets/ScrollingList.h"

#include <QScrollBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

PostList::PostList(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(u"boardsList"_s);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_rowHeight = PostItemRenderer::rowHeight(DeviceScreen::applicationDpi());
    m_spacing = DeviceScreen::scaled(6);
    ScrollingList::setUpArea(this, u"QAbstractScrollArea { background: black; }"_s, u"black"_s);
}

// Rows and their m_shown entries are cleared together to keep the two lists parallel. With an
// empty factory no rows are made again.
void PostList::setRowFactory(const RowFactory &factory)
{
    m_factory = factory;
    qDeleteAll(m_rows);
    m_rows.clear();
    m_shown.clear();
    layoutRows();
}

void PostList::setRecords(const QList<GalleryBoard> &records)
{
    m_records = records;
    m_current = -1;
    // Every row shows its board anew.
    std::fill(m_shown.begin(), m_shown.end(), -1);
    updateRange();
    // A bar already at 0 reports no scroll, so the layout is called explicitly below.
    verticalScrollBar()->setValue(0);
    layoutRows();
}

// An index that fits no record becomes -1.
void PostList::setCurrentIndex(int index)
{
    m_current = index >= 0 && index < count() ? index : -1;
}

int PostList::indexOf(const PostItemRenderer *row) const
{
    const qsizetype place = m_rows.indexOf(const_cast<PostItemRenderer *>(row));
    return place < 0 ? -1 : m_shown.value(place, -1);
}

// Scrolls only as far as needed. With rows 130 high, a spacing of 6 and a viewport of 400, index 5
// starts at 5 * 136 = 680. From the top the bar moves to 680 + 130 - 400 = 410, which puts the row
// at the lower edge.
PostItemRenderer *PostList::showRow(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const int top = index * (m_rowHeight + m_spacing);
    QScrollBar *bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + m_rowHeight > bar->value() + viewport()->height())
        bar->setValue(top + m_rowHeight - viewport()->height());
    layoutRows();
    for (int place = 0; place < m_rows.size(); ++place) {
        if (m_shown.value(place) == index)
            return m_rows.at(place);
    }
    return nullptr;
}

// No spacing follows the last row: 10 rows of 130 with a spacing of 6 are 1354 high, so a viewport
// of 400 scrolls to 954 at most.
void PostList::updateRange()
{
    const int content = count() == 0 ? 0 : count() * (m_rowHeight + m_spacing) - m_spacing;
    verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

// Example with a pitch of 136 and a viewport of 400: at offset 300 indexes 2 to 5 are visible and
// four rows are needed. At offset 420 they are 3 to 6, so the row that showed 2 is refilled with 6
// and the other three only move. With no records last is -1 and every row is hidden.
void PostList::layoutRows()
{
    if (!m_factory)
        return;
    const int pitch = m_rowHeight + m_spacing;
    const int offset = verticalScrollBar()->value();
    const int first = std::max(0, offset / pitch);
    const int last = std::min(count() - 1, (offset + viewport()->height()) / pitch);
    const int needed = std::max(0, last - first + 1);
    while (m_rows.size() < needed) {
        PostItemRenderer *row = m_factory(viewport());
        m_rows.append(row);
        m_shown.append(-1);
    }
    // A row keeps its board while that board stays in view; the others take the boards that came
    // into view.
    QList<int> free;
    QList<bool> placed(needed, false);
    for (int place = 0; place < m_rows.size(); ++place) {
        const int shown = m_shown.at(place);
        if (shown >= first && shown <= last && !placed.at(shown - first))
            placed[shown - first] = true;
        else
            free.append(place);
    }
    for (int index = first; index <= last; ++index) {
        if (placed.at(index - first))
            continue;
        // Cannot run out: there are at least as many rows as visible indexes, and each index
        // already placed uses just one.
        const int place = free.takeFirst();
        m_shown[place] = index;
        m_rows.at(place)->setData(&m_records.at(index));
    }
    for (const int place : std::as_const(free))
        m_shown[place] = -1;
    const int width = viewport()->width();
    for (int place = 0; place < m_rows.size(); ++place) {
        PostItemRenderer *row = m_rows.at(place);
        const int index = m_shown.at(place);
        if (index < 0) {
            row->hide();
            continue;
        }
        // The first visible row may start above the viewport, as at offset 300, where index 2
        // stands at 272 - 300 = -28.
        row->setGeometry(0, index * pitch - offset, width, m_rowHeight);
        row->show();
    }
}

void PostList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRange();
    layoutRows();
}

// The distances are ignored, because positions are computed afresh from the scroll bar's value.
void PostList::scrollContentsBy(int, int)
{
    layoutRows();
}
