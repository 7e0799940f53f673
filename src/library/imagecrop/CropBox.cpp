#include "CropBox.h"

#include "CropHandle.h"

#include <QMouseEvent>
#include <QPainter>

using CropRules::Corner;

namespace {

// Each handle's square lies diagonally outside its corner, its centre this far out on both axes.
constexpr qreal handleOffset = 15;
constexpr qreal bandAlpha = 0.5;

} // namespace

CropBox::CropBox(int dpiClass, QWidget *parent)
    : QWidget(parent)
    , m_handleSize(CropRules::handleSide(dpiClass))
    , m_handleNw(new CropHandle(QPointF(-handleOffset, -handleOffset), dpiClass, this))
    , m_handleNe(new CropHandle(QPointF(handleOffset, -handleOffset), dpiClass, this))
    , m_handleSw(new CropHandle(QPointF(-handleOffset, handleOffset), dpiClass, this))
    , m_handleSe(new CropHandle(QPointF(handleOffset, handleOffset), dpiClass, this))
{
    for (CropHandle *handle : { m_handleNw, m_handleNe, m_handleSw, m_handleSe }) {
        handle->installEventFilter(this);
        handle->setPosition(CropRules::cornerOf(cropRect(), cornerOf(handle)));
    }
}

CropBox::~CropBox() = default;

void CropBox::setCropX(qreal x)
{
    m_cropX = x;
    moveHandles();
}

void CropBox::setCropY(qreal y)
{
    m_cropY = y;
    moveHandles();
}

void CropBox::setCropWidth(qreal width)
{
    m_cropWidth = width;
    moveHandles();
}

void CropBox::setCropHeight(qreal height)
{
    m_cropHeight = height;
    moveHandles();
}

QRectF CropBox::cropRect() const
{
    return QRectF(m_cropX, m_cropY, m_cropWidth, m_cropHeight);
}

void CropBox::setHandleSize(qreal side)
{
    m_handleSize = side;
    for (CropHandle *handle : { m_handleNw, m_handleNe, m_handleSw, m_handleSe })
        handle->setSquareSize(side);
}

CropHandle *CropBox::activeHandle() const
{
    return m_drag ? m_drag->handle : nullptr;
}

bool CropBox::isMoving() const
{
    return m_drag && !m_drag->handle;
}

void CropBox::moveHandles()
{
    const QRectF crop = cropRect();
    for (CropHandle *handle : { m_handleNw, m_handleNe, m_handleSw, m_handleSe })
        handle->setPosition(CropRules::cornerOf(crop, cornerOf(handle)));
    emit cropChanged();
    update();
}

bool CropBox::resizeCrop(qreal x, qreal y, qreal width, qreal height)
{
    const QRectF candidate(x, y, width, height);
    if (!CropRules::acceptsResize(candidate, m_limits, QSizeF(size())))
        return false;
    m_cropX = x;
    m_cropY = y;
    m_cropWidth = width;
    m_cropHeight = height;
    moveHandles();
    return true;
}

bool CropBox::eventFilter(QObject *watched, QEvent *event)
{
    auto *handle = qobject_cast<CropHandle *>(watched);
    if (!handle)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(static_cast<QMouseEvent *>(event), handle);
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent *>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void CropBox::paintEvent(QPaintEvent *)
{
    // The rest of the area stays clear; the box takes presses all over it all the same.
    QPainter painter(this);
    const QRectF crop = cropRect();
    const QList<QRectF> bands = CropRules::dimmingBands(crop, QSizeF(size()));
    for (const QRectF &band : bands)
        painter.fillRect(CropRules::wholePixels(band), QColor(0, 0, 0, qRound(255 * bandAlpha)));
    const QList<QRect> outline = CropRules::ringOf(CropRules::wholePixels(crop));
    for (const QRect &line : outline)
        painter.fillRect(line, Qt::black);
}

void CropBox::mousePressEvent(QMouseEvent *event)
{
    if (!press(event, nullptr))
        event->ignore();
}

void CropBox::mouseMoveEvent(QMouseEvent *event)
{
    // Moves of a press the box left alone go on to the screen under it.
    if (!m_drag) {
        event->ignore();
        return;
    }
    if (pointerLost(event)) {
        abortDrag();
        return;
    }
    updateDrag(pointerOf(event));
}

void CropBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag) {
        event->ignore();
        return;
    }
    if (event->button() == m_drag->button)
        finishDrag();
}

void CropBox::hideEvent(QHideEvent *event)
{
    abortDrag();
    QWidget::hideEvent(event);
}

bool CropBox::event(QEvent *event)
{
    // A window that loses the focus, or a box that is turned off, no longer gets the release.
    if (event->type() == QEvent::WindowDeactivate || (event->type() == QEvent::EnabledChange && !isEnabled()))
        abortDrag();
    return QWidget::event(event);
}

bool CropBox::press(QMouseEvent *event, CropHandle *handle)
{
    // A press of the drag's own button, or one without it held, means its release never came.
    if (m_drag && (event->button() == m_drag->button || pointerLost(event)))
        abortDrag();
    // A second press during a drag (another button, another finger) changes nothing.
    if (m_drag)
        return true;
    if (event->button() != Qt::LeftButton)
        return false;
    const QPointF pointer = pointerOf(event);
    if (!handle && !CropRules::contains(cropRect(), pointer))
        return false;
    startDrag(handle, event->button(), pointer);
    return true;
}

void CropBox::startDrag(CropHandle *handle, Qt::MouseButton button, const QPointF &pointer)
{
    m_drag = Drag { handle, button, pointer };
}

void CropBox::updateDrag(const QPointF &pointer)
{
    const QPointF delta = pointer - m_drag->lastPointer;
    // Whether or not the step is taken, the next one starts from here, so a refused distance is
    // never made up later.
    m_drag->lastPointer = pointer;
    if (CropHandle *handle = m_drag->handle) {
        const QRectF resized
            = CropRules::draggedCorner(cropRect(), cornerOf(handle), handle->position() + delta);
        resizeCrop(resized.x(), resized.y(), resized.width(), resized.height());
        return;
    }
    if (const std::optional<QPointF> corner = CropRules::movedCorner(cropRect(), delta, QSizeF(size()))) {
        m_cropX = corner->x();
        m_cropY = corner->y();
        moveHandles();
    }
}

void CropBox::finishDrag()
{
    m_drag.reset();
}

void CropBox::abortDrag()
{
    // Each step of the drag was announced as it was taken, so the rectangle stays where the last
    // one left it; only the drag ends.
    m_drag.reset();
}

bool CropBox::pointerLost(const QMouseEvent *event) const
{
    return m_drag && !(event->buttons() & m_drag->button);
}

QPointF CropBox::pointerOf(const QMouseEvent *event) const
{
    // The handle under the pointer moves during its drag, so positions are taken from the screen.
    return mapFromGlobal(event->globalPosition());
}

Corner CropBox::cornerOf(const CropHandle *handle) const
{
    if (handle == m_handleNw)
        return Corner::TopLeft;
    if (handle == m_handleNe)
        return Corner::TopRight;
    if (handle == m_handleSw)
        return Corner::BottomLeft;
    return Corner::BottomRight;
}
