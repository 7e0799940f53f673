/*
 * Shows a meter as two layers: the widget paints the face, and its child Pointer paints the needle
 * over it. Both scale from the artwork's 400 by 240 pixels through faceRect(), so needle and face
 * stay together at any size. Callers move the needle through setRotation() on the pointer.
 */
#include "SingleVU.h"

#include "platform/storage/Storage.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The face's own size and the needle's pivot on it, in the pixels of the artwork.
constexpr QSizeF artSize(400, 240);
constexpr QPointF pivot(200, 220);

QImage icon(const QString &name)
{
    // A picture that can't be loaded gives a null image, for which the painter draws nothing.
    return QImage(Storage::installPath(u"icons/"_s + name).value_or(QString()));
}

} // namespace

SingleVU::SingleVU(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"prob"_s);
    m_face = icon(u"vu_face.png"_s);
    m_needle = icon(u"vu_needle.png"_s);
    m_pointer = new Pointer(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize SingleVU::sizeHint() const
{
    return artSize.toSize();
}

int SingleVU::heightForWidth(int width) const
{
    // Keeps the artwork's 5:3 shape and drops the fraction: a width of 333 gives 199.8, returned
    // as 199.
    return int(width * artSize.height() / artSize.width());
}

QRectF SingleVU::faceRect() const
{
    // The smaller of the two scales fits the whole face in, and the space left over is split
    // evenly around it.
    const qreal scale = std::min(width() / artSize.width(), height() / artSize.height());
    const QSizeF size = artSize * scale;
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void SingleVU::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(faceRect(), m_face);
}

void SingleVU::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pointer covers the whole meter, so a position from faceRect() means the same in both
    // widgets.
    m_pointer->setGeometry(rect());
}

SingleVU::Pointer::Pointer(SingleVU *meter) : QWidget(meter), m_meter(meter)
{
    setObjectName(u"pointer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SingleVU::Pointer::setRotation(double degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    update();
}

void SingleVU::Pointer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = m_meter->faceRect();
    const qreal scale = face.width() / artSize.width();
    // Moves the origin to the pivot, turns, then moves back, so the needle swings about its foot
    // and not the corner. With the face 500 by 300 at (70, 0) the scale is 1.25 and the pivot
    // lands at (320, 275). Positive angles turn clockwise.
    painter.translate(face.topLeft() + pivot * scale);
    painter.rotate(m_rotation);
    painter.translate(-pivot * scale);
    painter.drawImage(QRectF(QPointF(0, 0), artSize * scale), m_meter->m_needle);
}
