/*
 * Builds the two parts of an ImageButton, the picture and the red pressed frame, as child widgets
 * of the host, and hands the picture to the host through partAdded. updateState derives the state
 * afresh from the host each time, so nothing here stores it. layoutParts takes its geometry from
 * the host's current rectangle, so it has to run again after a resize.
 */
#include "ImageButtonSkin.h"

#include "ImageButton.h"
#include "platform/pictures/BitmapImage.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pressed frame, over the picture.
class PressedFrame final : public QWidget
{
public:
    explicit PressedFrame(ImageButton *host) : QWidget(host), m_host(host)
    {
        // The frame covers the whole button, so without this it would take the mouse events meant
        // for the host.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal stroke = 2;
        painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), stroke));
        painter.setBrush(Qt::NoBrush);
        const qreal radius = m_host->cornerRadius();
        // The pen is centred on the path, so an inset of half the stroke keeps the line inside: in
        // a 100 wide frame the path runs from 1 to 99 and the line fills 0 to 100.
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2), radius, radius);
    }

private:
    ImageButton *m_host;
};

} // namespace

ImageButtonSkin::ImageButtonSkin(ImageButton *host) : QObject(host), m_host(host)
{
    m_imageDisplay = new BitmapImage(host);
    m_imageDisplay->setObjectName(u"imageDisplay"_s);
    m_border = new PressedFrame(host);
    m_border->setObjectName(u"border"_s);
    m_border->hide();
    host->partAdded(u"imageDisplay"_s, m_imageDisplay);
}

ImageButtonSkin::~ImageButtonSkin()
{
    // The host is told while the picture still exists. The parts are children of the host, not of
    // the skin, so they are deleted here.
    m_host->partRemoved(u"imageDisplay"_s, m_imageDisplay);
    delete m_imageDisplay;
    delete m_border;
}

QString ImageButtonSkin::currentState() const
{
    // The order decides: a disabled button under the mouse is "disabled", and a pressed one is
    // "down", not "over".
    if (!m_host->isEnabled())
        return u"disabled"_s;
    if (m_host->isDown())
        return u"down"_s;
    return m_host->underMouse() ? u"over"_s : u"up"_s;
}

void ImageButtonSkin::updateState()
{
    const QString state = currentState();
    m_border->setVisible(state == u"down");
    if (state == u"down")
        m_border->raise();
    if (state == u"disabled") {
        // An effect already in place is kept, so repeated updates while disabled create no new
        // one.
        if (!m_imageDisplay->graphicsEffect()) {
            auto *dimmed = new QGraphicsOpacityEffect(m_imageDisplay);
            dimmed->setOpacity(0.5);
            m_imageDisplay->setGraphicsEffect(dimmed);
        }
    } else if (m_imageDisplay->graphicsEffect()) {
        // Setting null also deletes the old effect.
        m_imageDisplay->setGraphicsEffect(nullptr);
    }
}

void ImageButtonSkin::layoutParts(int pictureWidth)
{
    const QRect box = m_host->rect();
    // A picture 60 wide in a host 100 wide starts at x 20; one of 160 is cut to 100 and starts at
    // 0.
    const int width = qMin(pictureWidth, box.width());
    m_imageDisplay->setGeometry(box.x() + (box.width() - width) / 2, box.y(), width, box.height());
    m_border->setGeometry(box);
}
