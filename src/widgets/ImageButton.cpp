/*
 * Implements a button that leaves its drawing to a skin and keeps the picture source, the state
 * and the size rules itself. The skin's image part arrives through partAdded() and leaves through
 * partRemoved(); in between, m_imageDisplay points to it. Changes of press, toggle, hover and
 * enablement go to the skin through stateChanged(). Once a picture is ready, its proportions can
 * set the button's size, and the parts are laid out again.
 */
#include "ImageButton.h"

#include "ImageButtonSkin.h"
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/BitmapImage.h"

#include <QEvent>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

ImageButton::ImageButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    m_skin = new ImageButtonSkin(this);
    connect(this, &QAbstractButton::pressed, this, &ImageButton::stateChanged);
    connect(this, &QAbstractButton::released, this, &ImageButton::stateChanged);
    connect(this, &QAbstractButton::toggled, this, &ImageButton::stateChanged);
}

ImageButton::~ImageButton()
{
    // Deleting the skin here ends it while this class's members still exist; QObject would delete
    // children only later, in the base destructor.
    delete m_skin;
    m_skin = nullptr;
}

// A half of the DPI class for audio, else a third, rounded to the nearest pixel: 160 gives 80 or
// 53.
int ImageButton::pictureWidth(int dpiClass, bool audio)
{
    return int(dpiClass / (audio ? 2.0 : 3.0) + 0.5);
}

void ImageButton::partAdded(const QString &partName, QObject *instance)
{
    if (partName != u"imageDisplay")
        return;
    // The cast is unchecked, so the part of this name must be a BitmapImage.
    m_imageDisplay = static_cast<BitmapImage *>(instance);
    connect(m_imageDisplay, &BitmapImage::ready, this, &ImageButton::pictureLoaded);
    m_imageDisplay->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    // A source set before the part existed was only kept in m_source, and reaches the display
    // here.
    applySource();
    layoutPicture();
}

void ImageButton::partRemoved(const QString &partName, QObject *instance)
{
    // Only the part in use is let go; another instance under the same name changes nothing.
    if (partName != u"imageDisplay" || instance != m_imageDisplay)
        return;
    disconnect(m_imageDisplay, &BitmapImage::ready, this, &ImageButton::pictureLoaded);
    m_imageDisplay->setPicture(QImage());
    m_imageDisplay = nullptr;
}

void ImageButton::setSource(const QString &path)
{
    m_source = path;
    applySource();
}

void ImageButton::setSource(const QImage &picture)
{
    m_source = picture;
    applySource();
}

// m_source holds either a picture or a path, and its stored type picks the call. Without a display
// the source just waits for partAdded().
void ImageButton::applySource()
{
    if (!m_imageDisplay)
        return;
    if (m_source.typeId() == QMetaType::QImage)
        m_imageDisplay->setPicture(m_source.value<QImage>());
    else
        m_imageDisplay->setSource(m_source.toString());
    updateGeometry();
}

void ImageButton::setAudio(bool audio)
{
    m_audio = audio;
    layoutPicture();
    updateGeometry();
}

void ImageButton::setCornerRadius(double radius)
{
    if (m_cornerRadius == radius)
        return;
    const double old = m_cornerRadius;
    m_cornerRadius = radius;
    update();
    emit propertyChange(u"cornerRadius"_s, old, radius);
}

void ImageButton::setLabelText(const QString &text)
{
    setAccessibleName(text);
    setToolTip(text);
    setText(text);
}

QString ImageButton::skinState() const
{
    return m_skin ? m_skin->currentState() : QString();
}

// Before the picture has loaded the hint is a square. Afterwards the height follows the picture:
// at a width of 80, a picture of 200 by 100 gives 40.
QSize ImageButton::sizeHint() const
{
    const int width = pictureWidth(DeviceScreen::applicationDpi(), m_audio);
    if (m_imageDisplay && m_imageDisplay->isLoaded()) {
        const double aspect = double(m_imageDisplay->sourceHeight()) / m_imageDisplay->sourceWidth();
        return { width, qMax(1, roundHalfUp(width * aspect)) };
    }
    return { width, width };
}

// A button whose width (or height) is exactly the border allowance takes its picture's shape.
void ImageButton::pictureLoaded()
{
    const int pictureW = m_imageDisplay->sourceWidth();
    const int pictureH = m_imageDisplay->sourceHeight();
    if (pictureW > 0 && pictureH > 0) {
        // A fixed size is recognised by equal limits. resize() cannot go past those limits, so a
        // fixed dimension has to be changed through setFixedWidth() or setFixedHeight().
        const bool fixedWidth = minimumWidth() == maximumWidth();
        const bool fixedHeight = minimumHeight() == maximumHeight();
        if (width() == IMAGE_BORDER && height() != 0) {
            // The other dimension sets the scale, and the border is added on top: at a height of
            // 100, a picture of 200 by 50 gives 400 plus IMAGE_BORDER.
            const int newWidth = roundHalfUp(double(pictureW) * height() / pictureH) + int(IMAGE_BORDER);
            if (fixedWidth)
                setFixedWidth(newWidth);
            else
                resize(newWidth, height());
        } else if (height() == IMAGE_BORDER && width() != 0) {
            const int newHeight = roundHalfUp(double(pictureH) * width() / pictureW) + int(IMAGE_BORDER);
            if (fixedHeight)
                setFixedHeight(newHeight);
            else
                resize(width(), newHeight);
        }
    }
    updateGeometry();
    layoutPicture();
}

void ImageButton::layoutPicture()
{
    if (m_skin)
        m_skin->layoutParts(pictureWidth(DeviceScreen::applicationDpi(), m_audio));
}

void ImageButton::stateChanged()
{
    if (m_skin)
        m_skin->updateState();
}

void ImageButton::paintEvent(QPaintEvent *)
{
    // The skin's parts draw the button; the button itself draws nothing.
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, here and in the handlers below, before the skin is
    // brought up to date.
    QAbstractButton::resizeEvent(event);
    layoutPicture();
}

void ImageButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        stateChanged();
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    stateChanged();
}

void ImageButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    stateChanged();
}
