#pragma once

#include <QAbstractButton>

class Callout;
struct PopUpCloseEvent;

// The app's colour field: a small framed box showing its colour. A tap opens its palette pop-up,
// made once with the field and reused; a colour committed there becomes the field's colour and is
// reported by change(). Owners set the colour by code without any report.
class ColorPicker final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget *parent = nullptr);

    // The colour of currentColor: a 24-bit RGB value, black at first.
    quint32 color() const { return m_color; }
    // Shows a colour; sends nothing.
    void setColor(quint32 color);

    Callout *callout() const { return m_callout; }
    // Opens the palette beside the field, not modal; the first opening previews the field's colour.
    // Opening it again while it is open does nothing.
    void openPalette();

    QSize sizeHint() const override;

signals:
    // Once for each colour committed in the palette, after color() has taken it.
    void change();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paletteClosed(const PopUpCloseEvent &event);

    quint32 m_color = 0;
    Callout *m_callout = nullptr;
};
