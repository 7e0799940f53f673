#include "MySymbolsItemRenderer.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "shell/Main.h"

#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The white card's gap to the row's edges, and the picture's to the card's.
int cardGap()
{
    return DeviceScreen::scaled(4);
}

int pictureGap()
{
    return DeviceScreen::scaled(8);
}

} // namespace

MySymbolsItemRenderer::MySymbolsItemRenderer(const QString &source, QWidget *parent)
    : QWidget(parent), DeletableRow(this, u"MYSYM_DELETE"_s, 0.25), m_source(source)
{
    const int dpi = DeviceScreen::applicationDpi();
    setFixedHeight(pictureHeight(dpi) + 2 * (cardGap() + pictureGap()));

    m_imageMap = new BitmapImage(this);
    m_imageMap->setObjectName(u"imageMap"_s);
    m_imageMap->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    m_imageMap->setCache(&imageCache());
    m_imageMap->setAccessibleName(Main::text(u"MYSYM_PICTURE"_s));

    const int cross = crossHeight(dpi);
    setDeleteSize(cross, cross);
    // A picture of the storage loads at once, a cached one too; the row then takes its shape.
    connect(m_imageMap, &BitmapImage::ready, this, &MySymbolsItemRenderer::place);
    m_imageMap->setSource(source);
    place();
}

int MySymbolsItemRenderer::pictureHeight(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 120, 200, 300);
}

int MySymbolsItemRenderer::crossHeight(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 30, 70, 100);
}

PictureCache &MySymbolsItemRenderer::imageCache()
{
    static PictureCache s_imageCache(32 * 1024 * 1024);
    return s_imageCache;
}

void MySymbolsItemRenderer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// The picture keeps its shape from the card's left edge, as wide as its height gives it and as the
// row leaves room for beside the cross, which stands at the card's right edge.
void MySymbolsItemRenderer::place()
{
    const QRect card = rect().adjusted(cardGap(), cardGap(), -cardGap(), -cardGap());
    QPushButton *cross = deleteButton();
    const int crossSide = cross->width();
    cross->move(card.right() - pictureGap() - crossSide + 1, card.center().y() - crossSide / 2);
    const int height = pictureHeight(DeviceScreen::applicationDpi());
    const int room = qMax(1, cross->x() - pictureGap() - (card.left() + pictureGap()));
    int width = height;
    if (m_imageMap->isLoaded() && m_imageMap->sourceHeight() > 0)
        width = qRound(double(height) * m_imageMap->sourceWidth() / m_imageMap->sourceHeight());
    m_imageMap->setGeometry(
        card.left() + pictureGap(), card.top() + pictureGap(), qBound(1, width, room), height);
}

void MySymbolsItemRenderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(cardGap(), cardGap(), -cardGap(), -cardGap());
    const qreal radius = DeviceScreen::scaled(10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, radius, radius);
    if (isMarked()) {
        const qreal weight = qMax(2, DeviceScreen::scaled(3));
        painter.setPen(QPen(Theme::warm(), weight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(
            card.adjusted(weight / 2, weight / 2, -weight / 2, -weight / 2), radius, radius);
    }
}
