#include "Star.h"

#include "platform/device/DeviceScreen.h"
#include "platform/pictures/PictureLoader.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

Star::Star(QWidget *parent) : Star(largeSize, u"star_"_s, parent)
{ }

Star::Star(const QSize &sizeAt160, const QString &picturePrefix, QWidget *parent)
    : QWidget(parent), m_size(sizeAt(sizeAt160, DeviceScreen::applicationDpi())), m_prefix(picturePrefix)
{
    setFixedSize(m_size);
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize Star::sizeAt(const QSize &sizeAt160, int dpiClass)
{
    // A finger needs as much room on a dense screen as on a coarse one.
    const double factor = dpiClass == 320 ? 2.0 : dpiClass == 240 ? 1.5 : 1.0;
    return QSize(int(sizeAt160.width() * factor), int(sizeAt160.height() * factor));
}

QString Star::stateName(State state)
{
    switch (state) {
    case State::Full:
        return u"full"_s;
    case State::Half:
        return u"half"_s;
    case State::Empty:
        break;
    }
    return u"empty"_s;
}

void Star::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    update();
}

QImage Star::picture() const
{
    // The app's icons are decoded once for the whole run, so every star shares its three pictures.
    return PictureLoader::shared().loadLocal(u"icons/"_s + m_prefix + stateName(m_state) + u".png"_s);
}

void Star::paintEvent(QPaintEvent *)
{
    // Every star of a kind, state and size draws the same pixels: they are scaled once for all.
    static QHash<QString, QImage> drawn;
    const QString key
        = m_prefix + stateName(m_state) + u'@' + QString::number(width()) + u'x' + QString::number(height());
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        const QImage source = picture();
        if (source.isNull())
            return;
        found = drawn.insert(key,
            PictureLoader::forDrawing(
                source.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    QPainter(this).drawImage(0, 0, *found);
}

void Star::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Star::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tapped)
        emit clicked();
}
