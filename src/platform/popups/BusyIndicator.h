#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

// A spinning wheel of spokes that shows work is under way. It turns only while shown.
class BusyIndicator final : public QWidget
{
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget *parent = nullptr);

    void setColor(const QColor &colour);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_timer = nullptr;
    QColor m_color = Qt::white;
    int m_step = 0;
};
