#pragma once

#include <QWidget>

// One swatch of the colour palette: a rectangle filled with its colour and outlined by a stroke. The
// pointer moving onto it, or a finger landing on it, reports the colour for preview; a tap that ends
// on it reports the colour as chosen. While hovered its outline is fully opaque. A pop-up that opens
// under a pointer at rest previews nothing until the pointer moves.
class PaletteSwatchRenderer final : public QWidget
{
    Q_OBJECT

public:
    enum class State
    {
        Normal,
        Hovered,
        Selected,
    };

    PaletteSwatchRenderer(quint32 color, const QSize &swatchSize, QWidget *parent = nullptr);

    // The data item: a 24-bit RGB colour.
    quint32 color() const { return m_color; }
    // The swatch rectangle; the renderer adds a pixel on every side for the outline.
    QSize swatchSize() const { return m_swatchSize; }
    QRect swatchRect() const;

    // Hovered while the pointer is over it or a finger rests on it, else selected while it shows the
    // colour being previewed, else normal.
    State state() const;
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Forgets a hover that ended while the swatch was hidden with its pop-up.
    void clearHover();
    // The alpha of the outline in the current state.
    int outlineAlpha() const;

signals:
    void previewed(quint32 color);
    void tapped(quint32 color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint32 m_color = 0;
    QSize m_swatchSize;
    void setHovered(bool hovered);

    bool m_hovered = false;
    bool m_selected = false;
    bool m_pressed = false;
};
