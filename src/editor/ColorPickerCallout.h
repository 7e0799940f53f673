#pragma once

#include "platform/popups/CalloutContainer.h"

#include <QList>
#include <QSize>

class PaletteSwatchRenderer;
class QLineEdit;
class QPushButton;

// The palette pop-up of a colour field: a grid of 12 rows of 20 swatches (the 216 web-safe colours
// and a grey ramp), a preview of the colour under the pointer or typed, and a hex input. A tap on a
// swatch or Enter in the input closes it with a commit whose close data is the previewed colour;
// the close button, a touch outside it, Escape and the back key close it without one. Its size is
// fixed when it is made: the device screen less 5 % in each direction.
class ColorPickerCallout : public CalloutContainer
{
    Q_OBJECT

public:
    static constexpr int Columns = 20;
    static constexpr int Rows = 12;

    explicit ColorPickerCallout(QWidget *parent = nullptr);
    ~ColorPickerCallout() override;

    // The 240 colours of the grid, row by row: each row starts with two greys of a 24-step ramp from
    // black to white, followed by 18 web-safe colours, laid out as two bands of three 6 x 6 blocks
    // (red by block, green by row, blue by column).
    static QList<quint32> paletteColors();
    // The pop-up's size for a screen: its width and its height less 5 % each.
    static QSize popUpSize(const QSize &screen);
    // The swatch rectangle for a pop-up size: (width / 20 - 4) x (height / 12 - 10).
    static QSize swatchSize(const QSize &popUp);

    QSize popUpSize() const { return m_popUpSize; }

    // The colour being previewed: the answer of a commit.
    quint32 previewColor() const { return m_previewColor; }

    QWidget *swatchPanel() const { return m_swatchPanel; }
    QWidget *preview() const { return m_preview; }
    QLineEdit *hexInput() const { return m_ti; }
    QWidget *dataGroup() const { return m_dataGroup; }
    QPushButton *closeButton() const { return m_closeButton; }
    const QList<PaletteSwatchRenderer *> &swatches() const { return m_swatches; }
    // The swatch of a colour, or null when the grid has none.
    PaletteSwatchRenderer *swatchOf(quint32 color) const;

    // Sets the preview and the hex text to a colour while nothing has been previewed yet, so that the
    // first opening starts from the field's colour; later openings keep what was previewed last.
    void startFrom(quint32 color);

    // Closes with a commit, answering the previewed colour.
    void commit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPreviewColor(quint32 color);
    void swatchPreviewed(quint32 color);
    void hexEdited(const QString &text);
    void listenOutside(bool listen);

    QSize m_popUpSize;
    quint32 m_previewColor = 0;
    QWidget *m_swatchPanel = nullptr;
    QWidget *m_preview = nullptr;
    QLineEdit *m_ti = nullptr;
    QWidget *m_dataGroup = nullptr;
    QPushButton *m_closeButton = nullptr;
    QList<PaletteSwatchRenderer *> m_swatches;
    bool m_listening = false;
    bool m_previewed = false;
};
