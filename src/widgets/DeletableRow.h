#pragma once

#include <QtGlobal>

#include <functional>

class QPushButton;
class QString;
class QWidget;

// What a row of a deletable list has besides what it shows: the delete image ("deleteButton"), a
// flat round button that reddens while pressed and calls the row's removeItemFunction with the row,
// and the mark of the row that a delete question is asking about. A row widget inherits it after its
// widget class, places the delete image where its look wants it and paints the mark.
class DeletableRow
{
public:
    using RemoveItemFunction = std::function<void(QWidget *row)>;

    DeletableRow(const DeletableRow &) = delete;
    DeletableRow &operator=(const DeletableRow &) = delete;

    // Given to every row by the list that owns it.
    RemoveItemFunction removeItemFunction;

    QPushButton *deleteButton() const { return m_deleteButton; }

    // A row whose deletion is being asked about is framed, so the user sees which one it is.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

protected:
    // row is the row widget itself; the text of nameKey names the delete image for screen readers
    // and as its tooltip; pressedAlpha is how strongly the image reddens while pressed.
    DeletableRow(QWidget *row, const QString &nameKey, qreal pressedAlpha);
    ~DeletableRow() = default;

    // The delete image is side pixels square, its picture pictureSide.
    void setDeleteSize(int side, int pictureSide);

private:
    QWidget *m_row = nullptr;
    QPushButton *m_deleteButton = nullptr;
    qreal m_pressedAlpha = 0;
    bool m_marked = false;
};
