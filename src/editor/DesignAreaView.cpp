/*
 * Shows the scene without scroll bars and keeps its rectangle as large as the viewport.
 */
#include "DesignAreaView.h"

#include "DesignScene.h"

#include <QResizeEvent>

using namespace Qt::Literals::StringLiterals;

DesignAreaView::DesignAreaView(DesignScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setObjectName(u"designArea"_s);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // The view no longer restores the painter between drawing steps, so items must not rely on a
    // state set by others.
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
}

void DesignAreaView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Starting at (0, 0) with left and top alignment, an unscaled scene point equals the viewport
    // pixel.
    scene()->setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
}
