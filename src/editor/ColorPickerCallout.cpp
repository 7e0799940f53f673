/*
 * Builds a palette pop-up sized from the screen and keeps one previewed colour in step across the
 * preview box, the hex input and the swatch marks. A swatch's preview and typing both pass through
 * setPreviewColor(); a tap or Enter then runs commit(), which closes with whatever colour is
 * previewed at that moment. Between the opened and closed signals an event filter on the
 * application watches for presses outside the pop-up. Once the user has previewed or typed a
 * colour, m_previewed stays set and startFrom() no longer changes anything.
 */
#include "ColorPickerCallout.h"

#include "PaletteSwatchRenderer.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/text/ColorText.h"
#include "shell/Main.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The swatch of the colour being previewed, large enough to judge the colour by.
class PreviewBox final : public QWidget
{
public:
    explicit PreviewBox(QWidget *parent) : QWidget(parent) { }

    void setColor(quint32 color)
    {
        m_color = color;
        setAccessibleDescription(ColorText::toHexText(color));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = DeviceScreen::scaled(5);
        painter.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 2));
        painter.setBrush(QColor::fromRgb(m_color));
        // A pen 2 wide is centred on its path, so moving the path in by 1 keeps the whole outline
        // inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
    }

private:
    quint32 m_color = 0;
};

// Added to each side of a swatch when the grid's fixed size is worked out; the grid layout's own
// spacing is 0.
constexpr int SwatchGap = 2;

} // namespace

ColorPickerCallout::ColorPickerCallout(QWidget *parent)
    : CalloutContainer(parent), m_popUpSize(popUpSize(DeviceScreen::resolution()))
{
    setObjectName(u"colorPickerCallout"_s);
    panel()->setFixedSize(m_popUpSize);
    resize(m_popUpSize);

    const QMargins margins = panel()->layout()->contentsMargins();
    const QSize content = m_popUpSize.shrunkBy(margins);
    const QSize swatch = swatchSize(m_popUpSize);
    // On a 1280 x 800 screen the pop-up is 1216 x 760, a swatch 56 x 53 and the grid (56 + 2) * 20
    // by (53 + 2) * 12, which is 1160 x 660.
    const QSize grid((swatch.width() + SwatchGap) * Columns, (swatch.height() + SwatchGap) * Rows);
    const int spacing = DeviceScreen::scaled(4);
    // What the grid leaves of the height holds the preview, the hex input and the close button.
    const int headerHeight = qMax(0, content.height() - grid.height() - spacing);

    auto *fill = new QVBoxLayout(contentGroup());
    fill->setContentsMargins(0, 0, 0, 0);
    m_swatchPanel = new QWidget(contentGroup());
    m_swatchPanel->setObjectName(u"swatchpanel"_s);
    m_swatchPanel->setFixedSize(content);
    fill->addWidget(m_swatchPanel);
    auto *column = new QVBoxLayout(m_swatchPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto *header = new QWidget(m_swatchPanel);
    header->setFixedHeight(headerHeight);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(DeviceScreen::scaled(8));
    // The controls shrink with the header, so a low screen cannot make them taller than the row
    // that holds them.
    const int controlHeight = qMin(headerHeight, DeviceScreen::scaled(36));

    auto *preview = new PreviewBox(header);
    preview->setObjectName(u"preview"_s);
    preview->setFixedSize(DeviceScreen::scaled(72), controlHeight);
    preview->setAccessibleName(Main::text(u"COLOR_PREVIEW"_s));
    preview->setColor(m_previewColor);
    m_preview = preview;

    auto *caption = new QLabel(Main::text(u"COLOR_HEX_LABEL"_s), header);
    caption->setFont(Theme::font(14, true));
    caption->setStyleSheet(u"color: #E2E8F0;"_s);

    m_ti = new QLineEdit(header);
    m_ti->setObjectName(u"ti"_s);
    // Six digits make every colour; the field takes any character so that a wrong one shows black.
    m_ti->setMaxLength(6);
    m_ti->setPlaceholderText(Main::text(u"COLOR_HEX_PROMPT"_s));
    m_ti->setAccessibleName(Main::text(u"COLOR_HEX_LABEL"_s));
    m_ti->setFixedSize(DeviceScreen::scaled(120), controlHeight);
    m_ti->setInputMethodHints(Qt::ImhPreferLowercase | Qt::ImhNoPredictiveText);
    caption->setBuddy(m_ti);
    // textEdited comes from the user's typing only. With textChanged, the setText() in startFrom()
    // would run hexEdited() and set m_previewed, and later openings would no longer take over the
    // field's colour.
    connect(m_ti, &QLineEdit::textEdited, this, &ColorPickerCallout::hexEdited);
    connect(m_ti, &QLineEdit::returnPressed, this, &ColorPickerCallout::commit);

    auto *hint = new QLabel(Main::text(u"COLOR_HINT"_s), header);
    hint->setObjectName(u"colorHint"_s);
    hint->setWordWrap(true);
    hint->setFont(Theme::font(12));
    hint->setStyleSheet(u"color: #94A3B8;"_s);

    m_closeButton = new QPushButton(Main::text(u"CLOSE"_s), header);
    m_closeButton->setObjectName(u"closeBtn"_s);
    m_closeButton->setProperty("role", u"actionBar"_s);
    m_closeButton->setIcon(Theme::icon(u"close.png"_s));
    const int icon = DeviceScreen::scaled(18);
    m_closeButton->setIconSize(QSize(icon, icon));
    m_closeButton->setFixedHeight(controlHeight);
    // Reachable with Tab, but a click on it does not take the focus from the hex input.
    m_closeButton->setFocusPolicy(Qt::TabFocus);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { close(); });

    row->addWidget(preview, 0, Qt::AlignVCenter);
    row->addWidget(caption, 0, Qt::AlignVCenter);
    row->addWidget(m_ti, 0, Qt::AlignVCenter);
    row->addWidget(hint, 1, Qt::AlignVCenter);
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    column->addWidget(header);
    // On a narrow screen the words give way to the controls.
    hint->setVisible(content.width() >= DeviceScreen::scaled(600));
    caption->setVisible(content.width() >= DeviceScreen::scaled(520));

    m_dataGroup = new QWidget(m_swatchPanel);
    m_dataGroup->setObjectName(u"dataGroup"_s);
    m_dataGroup->setFixedSize(grid);
    auto *cells = new QGridLayout(m_dataGroup);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(0);
    const QList<quint32> colors = paletteColors();
    for (int i = 0; i < colors.size(); ++i) {
        auto *renderer = new PaletteSwatchRenderer(colors.at(i), swatch, m_dataGroup);
        connect(renderer, &PaletteSwatchRenderer::previewed, this, &ColorPickerCallout::swatchPreviewed);
        // commit() takes no colour from the swatch; it answers m_previewColor. A swatch therefore
        // has to send previewed before tapped, or the tap commits the colour previewed earlier.
        connect(renderer, &PaletteSwatchRenderer::tapped, this, &ColorPickerCallout::commit);
        // Follows the row-by-row order of paletteColors(): index 47 goes to row 47 / 20 = 2 and
        // column 47 % 20 = 7.
        cells->addWidget(renderer, i / Columns, i % Columns);
        m_swatches.append(renderer);
    }
    column->addWidget(m_dataGroup, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The earlier setColor() reached the preview box alone, as no swatch existed yet; this call
    // also marks the swatches of the starting colour.
    setPreviewColor(m_previewColor);

    connect(this, &PopUpContainer::opened, this, [this] {
        // A tap closes the pop-up while the pointer is still over a swatch, so hover marks left
        // from the last time are cleared at each opening.
        for (PaletteSwatchRenderer *renderer : std::as_const(m_swatches))
            renderer->clearHover();
        listenOutside(true);
        m_ti->setFocus(Qt::PopupFocusReason);
        // Typing replaces the code shown rather than adding to it.
        m_ti->selectAll();
    });
    connect(this, &PopUpContainer::closed, this, [this] { listenOutside(false); });
}

ColorPickerCallout::~ColorPickerCallout()
{
    // Matters when the pop-up is destroyed while open; after a normal close m_listening is already
    // false and the call does nothing.
    listenOutside(false);
}

QList<quint32> ColorPickerCallout::paletteColors()
{
    static constexpr quint32 steps[6] = { 0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF };
    constexpr int greys = 2 * Rows;
    QList<quint32> colors;
    colors.reserve(Rows * Columns);
    for (int y = 0; y < Rows; ++y) {
        for (int g = 0; g < 2; ++g) {
            // The first grey column takes steps 0 to 11 and the second 12 to 23, both from top to
            // bottom. Row 7 holds step 7 (7 * 255 / 23 = 77.6, so 78) and step 19 (210.7, so 211).
            const auto level = quint32(std::lround((y + g * Rows) * 255.0 / (greys - 1)));
            colors.append(level << 16 | level << 8 | level);
        }
        const int band = y / 6;
        const quint32 green = steps[y % 6];
        for (int x = 0; x < Columns - 2; ++x) {
            // Each band adds three to the index of red, and every six columns add one. For row 7
            // and x = 8, band is 1, red is steps[4] = 0xCC, green is steps[1] = 0x33 and blue is
            // steps[2] = 0x66, which gives 0xCC3366.
            const quint32 red = steps[band * 3 + x / 6];
            const quint32 blue = steps[x % 6];
            colors.append(red << 16 | green << 8 | blue);
        }
    }
    return colors;
}

QSize ColorPickerCallout::popUpSize(const QSize &screen)
{
    return QSize(int(std::lround(screen.width() * 0.95)), int(std::lround(screen.height() * 0.95)));
}

QSize ColorPickerCallout::swatchSize(const QSize &popUp)
{
    // With the gap of 2 added back, 20 columns leave at least 40 pixels of the pop-up's width and
    // 12 rows at least 96 of its height, room for the margins and the header. Below 100 x 132 the
    // lower limit of 1 applies and that reserve no longer holds.
    return QSize(qMax(1, popUp.width() / Columns - 4), qMax(1, popUp.height() / Rows - 10));
}

PaletteSwatchRenderer *ColorPickerCallout::swatchOf(quint32 color) const
{
    for (PaletteSwatchRenderer *renderer : m_swatches) {
        // Black and white occur twice, in the grey ramp and among the web-safe colours; the first
        // in grid order is returned, so black gives swatch 0.
        if (renderer->color() == color)
            return renderer;
    }
    return nullptr;
}

void ColorPickerCallout::startFrom(quint32 color)
{
    // Until a swatch is previewed or a code typed, each opening follows the field, also after its
    // owner has set another colour.
    if (m_previewed)
        return;
    setPreviewColor(color);
    m_ti->setText(ColorText::toHexDigits(m_previewColor));
}

void ColorPickerCallout::commit()
{
    // The value travels as an unsigned number, which ColorPicker::paletteClosed() reads with
    // toUInt(). Black is 0 but still a valid QVariant, so it is not mistaken for a missing answer.
    close(true, QVariant::fromValue<uint>(m_previewColor));
}

void ColorPickerCallout::setPreviewColor(quint32 color)
{
    m_previewColor = color & 0xFFFFFF;
    // m_preview is declared as a plain QWidget, but the constructor stores a PreviewBox in it; the
    // cast depends on that and on m_preview being set before the first call.
    static_cast<PreviewBox *>(m_preview)->setColor(m_previewColor);
    for (PaletteSwatchRenderer *renderer : std::as_const(m_swatches))
        renderer->setSelected(renderer->color() == m_previewColor);
}

void ColorPickerCallout::swatchPreviewed(quint32 color)
{
    m_previewed = true;
    setPreviewColor(color);
    // Written by code, so it does not count as typing.
    m_ti->setText(ColorText::toHexDigits(color));
}

void ColorPickerCallout::hexEdited(const QString &text)
{
    // The text stays as typed, so the cursor does not jump; only the preview and the swatch marks
    // follow it.
    m_previewed = true;
    setPreviewColor(ColorText::fromHexDigits(text));
}

void ColorPickerCallout::listenOutside(bool listen)
{
    // Repeated calls with the same value do nothing, so the constructor's handlers and the
    // destructor may call this in any order. The filter sees the events of all widgets, which is
    // why it is installed only while the pop-up is open.
    if (listen == m_listening)
        return;
    m_listening = listen;
    if (listen)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ColorPickerCallout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        close();
        // Accepted, so that the same key press does not travel on to a parent widget after it has
        // closed the palette.
        event->accept();
        return;
    }
    CalloutContainer::keyPressEvent(event);
}

bool ColorPickerCallout::eventFilter(QObject *watched, QEvent *event)
{
    // A touch anywhere else on the screen dismisses the palette and goes no further, so that it does
    // not also press what lies beneath.
    if (m_listening && isOpen() && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        // isAncestorOf() is false for the widget itself, hence the separate test against this.
        // Presses in another top-level window are left alone.
        if (target->window() == window() && target != this && !isAncestorOf(target)) {
            close();
            return true;
        }
    }
    return CalloutContainer::eventFilter(watched, event);
}
