#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

// One corner handle of the crop box: a square diagonally outside its corner of the crop rectangle.
// It only shows itself; the crop box takes its presses and runs the drag. Its outline turns red
// while the pointer is over it or while it is selected.
class CropHandle final : public QWidget
{
    Q_OBJECT

public:
    // offset is where the square's centre lies from the corner the handle stands at; the square's
    // side is the one of dpiClass.
    CropHandle(const QPointF &offset, int dpiClass, QWidget *parent);

    QPointF offset() const { return m_offset; }
    // The corner of the crop rectangle the handle stands at, in its parent's coordinates.
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    // The side of the square.
    qreal squareSize() const { return m_squareSize; }
    void setSquareSize(qreal side);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isOver() const { return m_over; }

    static constexpr QRgb borderColor = 0x000000;
    static constexpr QRgb borderOverColor = 0xFF0000;
    static constexpr QRgb fillColor = 0x33CC00;
    static constexpr qreal fillAlpha = 0.5;
    static constexpr qreal borderOverAlpha = 0.4;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void place();

    QPointF m_offset;
    QPointF m_position;
    qreal m_squareSize;
    bool m_selected = false;
    bool m_over = false;
};
