#include "SplashScreen.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>
#include <QTimer>

SplashScreen::SplashScreen(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    parent->installEventFilter(this);
}

void SplashScreen::start(const QString &file, int minimumMs)
{
    setGeometry(parentWidget()->rect());
    // Decoded straight at the size it is shown at, which for a JPEG costs a fraction of the whole.
    QImageReader reader(file);
    const QSize natural = reader.size();
    if (natural.isValid())
        reader.setScaledSize(natural.scaled(size(), Qt::KeepAspectRatio));
    m_picture = reader.read();
    m_minimumMs = qMax(0, minimumMs);
    m_dismissed = false;
    m_shown.start();
    show();
    raise();
}

void SplashScreen::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    // A splash that is not up, as when none was started, has nothing to wait for.
    const qint64 left = isVisible() ? m_minimumMs - m_shown.elapsed() : 0;
    if (left <= 0)
        finish();
    else
        QTimer::singleShot(int(left), this, &SplashScreen::finish);
}

void SplashScreen::finish()
{
    hide();
    emit finished();
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    const QSizeF fitted = QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
