#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a knob, on to the right in the app's accent colour. A tap
// or the space key turns it over.
class OnOffSwitch final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit OnOffSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
