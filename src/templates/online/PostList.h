#pragma once

#include "templates/gallery/GalleryBoard.h"

#include <QAbstractScrollArea>
#include <QList>

#include <functional>

class PostItemRenderer;

// The list of the online gallery: the boards of one page, one row each, scrolled by the pixel and
// dragged by a finger. It makes only the rows that can be seen at once, with its row factory, and
// shows the boards that scroll into view in the rows that scroll out, so a page of many boards
// costs no more to show than a screenful.
class PostList final : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using RowFactory = std::function<PostItemRenderer *(QWidget *parent)>;

    explicit PostList(QWidget *parent = nullptr);

    // How rows are made; rows made before go.
    void setRowFactory(const RowFactory &factory);
    // The boards shown, in order; the list scrolls back to the top.
    void setRecords(const QList<GalleryBoard> &records);
    const QList<GalleryBoard> &records() const { return m_records; }
    int count() const { return int(m_records.size()); }

    // The row last tapped, or -1.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // The index of the board a row shows, or -1 for a row that shows none.
    int indexOf(const PostItemRenderer *row) const;
    // The row that shows the board of index, scrolled into view first; null for no such board.
    PostItemRenderer *showRow(int index);
    // The rows made so far, shown or not.
    const QList<PostItemRenderer *> &rows() const { return m_rows; }

    int rowHeight() const { return m_rowHeight; }
    int spacing() const { return m_spacing; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateRange();
    void layoutRows();

    RowFactory m_factory;
    QList<GalleryBoard> m_records;
    QList<PostItemRenderer *> m_rows;
    // The board each row shows, by the row's place in m_rows.
    QList<int> m_shown;
    int m_rowHeight = 0;
    int m_spacing = 0;
    int m_current = -1;
};
