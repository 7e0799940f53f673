#pragma once

#include "widgets/SettingsCallout.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

// The crop editor's brush callout, anchored at its options button: the width of the strokes begun
// from now on, and whether they paint or erase. Its close button, or a touch beside it, closes it.
class BrushCallout final : public SettingsCallout
{
    Q_OBJECT

public:
    // The widths the slider offers.
    static constexpr int smallestBrush = 5;
    static constexpr int largestBrush = 100;

    explicit BrushCallout(QWidget *parent);

    // Shows these values; showing them announces nothing.
    void showValues(qreal brushSize, bool brushMode);

    QSlider *sizeSlider() const { return m_sizeSlider; }
    QCheckBox *switch1() const { return m_switch1; }
    QLabel *toggleText() const { return m_toggleText; }
    QPushButton *closeButton() const { return m_closeButton; }

signals:
    void brushSizeChanged(qreal size);
    // true: strokes paint; false: they erase.
    void brushModeChanged(bool draw);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showMode(bool draw);

    QSlider *m_sizeSlider = nullptr;
    QCheckBox *m_switch1 = nullptr;
    QLabel *m_toggleText = nullptr;
    QPushButton *m_closeButton = nullptr;
};
