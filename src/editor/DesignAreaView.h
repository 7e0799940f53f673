#pragma once

#include <QGraphicsView>

class DesignScene;

// The editor's work area: a view on the board's scene at its own scale, whose rectangle follows the
// view's size, drawing only what changed.
class DesignAreaView final : public QGraphicsView
{
public:
    DesignAreaView(DesignScene *scene, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
