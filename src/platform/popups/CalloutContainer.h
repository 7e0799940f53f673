#pragma once

#include "PopUpContainer.h"

// A pop-up anchored to its owner control: it opens beside the owner, moved as needed to stay on the
// screen. Modal callouts also take the touches of the rest of the screen.
class CalloutContainer : public PopUpContainer
{
    Q_OBJECT

public:
    enum class Horizontal
    {
        Before,
        Start,
        Middle,
        End,
        After
    };
    enum class Vertical
    {
        Before,
        Start,
        Middle,
        End,
        After
    };

    explicit CalloutContainer(QWidget *parent = nullptr);

    Horizontal horizontalPosition() const { return m_horizontal; }
    Vertical verticalPosition() const { return m_vertical; }
    // Where the callout lies relative to its owner: Before = left of / above it, After = right of /
    // below it, Start/Middle/End = aligned with its left/centre/right (top/middle/bottom).
    void setPosition(Horizontal horizontal, Vertical vertical);

    // The callout's panel: it holds the content group and is what lies beside the owner.
    QWidget *panel() const { return m_panel; }
    // The rectangle of the panel in its window.
    QRect panelGeometry() const;

protected:
    QRect placement(const QRect &window) const override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect panelPlacement(const QRect &window) const;

    QWidget *m_panel = nullptr;
    Horizontal m_horizontal = Horizontal::Start;
    Vertical m_vertical = Vertical::After;
};
