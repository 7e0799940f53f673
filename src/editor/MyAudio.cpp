/*
 * Shows a voice record as a real button widget embedded through a proxy, beside a name that the
 * element paints itself. The natural size follows from the button and the name, so a new name
 * measures everything again. No sound is played here: togglePlaying switches the picture and
 * isPlaying and sends a request by signal, while showStopped resets both without one.
 */
#include "MyAudio.h"

#include "platform/device/DeviceScreen.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/FilterEffect.h"
#include "platform/text/FontLibrary.h"
#include "widgets/ImageButton.h"

#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr double labelGap = 10;
const QString playPicture = u"icons/play_sound.png"_s;
const QString stopPicture = u"icons/stop_sound.png"_s;
} // namespace

MyAudio::MyAudio(QGraphicsItem *parent) : BoardElement(parent)
{
    // Created without a parent, because a proxy embeds only top-level widgets; setWidget then
    // takes ownership.
    m_playBtn = new ImageButton;
    m_playBtn->setObjectName(u"playBtn"_s);
    m_playBtn->setAudio(true);
    m_playBtn->setSource(playPicture);
    m_playBtn->setAttribute(Qt::WA_TranslucentBackground);
    // Fixed before layoutParts runs, as that and labelRect measure the button's actual size.
    m_playBtn->setFixedSize(m_playBtn->sizeHint());
    m_button = new QGraphicsProxyWidget(this);
    m_button->setWidget(m_playBtn);
    // The element hears of touches on its button before the button acts on them.
    setFiltersChildEvents(true);
    connect(m_playBtn, &ImageButton::clicked, this, &MyAudio::togglePlaying);

    // A dark glow around the button and the label keeps them readable on any background.
    FilterEffect::Parameters glow;
    glow.kind = FilterEffect::Kind::Glow;
    glow.color = Qt::black;
    glow.alpha = 1;
    glow.blurX = 5;
    glow.blurY = 5;
    glow.strength = 2;
    setGraphicsEffect(new FilterEffect(glow, this));
    layoutParts();
    // However tall the element is made, its button stays in the middle of its height.
    connect(this, &QGraphicsObject::heightChanged, this, &MyAudio::placeButton);
}

ElementContent MyAudio::content() const
{
    ElementContent content;
    content.pathToSound = pathToSound;
    content.nameSound = m_nameSound;
    return content;
}

// Setting the same name again does no layout and sends no signal.
void MyAudio::setNameSound(const QString &name)
{
    if (m_nameSound == name)
        return;
    m_nameSound = name;
    m_playBtn->setLabelText(name);
    layoutParts();
    emit nameSoundChanged();
}

QFont MyAudio::labelFont() const
{
    return FontLibrary::font(u"Verdana"_s, u"bold"_s, u"normal"_s, DeviceScreen::scaled(18));
}

// With a button 40 wide, the label starts at 20 + 40 + 10 = 70; a text 22 high in an element 80
// high starts at 29.
QRectF MyAudio::labelRect() const
{
    const QFontMetricsF metrics(labelFont());
    const double left = innerSpace + m_playBtn->width() + labelGap;
    const QSizeF text(std::ceil(metrics.horizontalAdvance(m_nameSound)), std::ceil(metrics.height()));
    return QRectF(QPointF(left, (height() - text.height()) / 2), text);
}

// A button of 40 by 40 and a name 100 wide and 22 high give 190 by 80. Without a name the gap goes
// too, leaving 80 by 80.
void MyAudio::layoutParts()
{
    const QFontMetricsF metrics(labelFont());
    const QSizeF button = m_playBtn->size();
    const double labelWidth = std::ceil(metrics.horizontalAdvance(m_nameSound));
    const double content = std::max(button.height(), std::ceil(metrics.height()));
    setNaturalSize(
        QSizeF(innerSpace + button.width() + (m_nameSound.isEmpty() ? 0 : labelGap + labelWidth) + innerSpace,
            innerSpace + content + innerSpace));
    placeButton();
    update();
}

void MyAudio::placeButton()
{
    m_button->setPos(innerSpace, (height() - m_playBtn->height()) / 2);
}

// The request carries the record's path to start and the word "stop" to end. isPlaying changes
// before the signal, so listeners already find the new state.
void MyAudio::togglePlaying()
{
    QString payload;
    if (!isPlaying) {
        m_playBtn->imageDisplay()->setSource(stopPicture);
        isPlaying = true;
        payload = pathToSound;
    } else {
        m_playBtn->imageDisplay()->setSource(playPicture);
        isPlaying = false;
        payload = u"stop"_s;
    }
    m_button->update();
    emit playSound(PlaySoundEvent(PlaySoundEvent::DATA_LOADED, false, false, payload));
}

// Sends no playSound, so a sound that has ended does not cause a stop request.
void MyAudio::showStopped()
{
    m_playBtn->imageDisplay()->setSource(playPicture);
    isPlaying = false;
    m_button->update();
}

bool MyAudio::ownsPressAt(const QPointF &local) const
{
    // The proxy is a child of this element, so its geometry is in the element's own coordinates
    // and needs no mapping.
    return m_button->geometry().contains(local);
}

bool MyAudio::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    // A tap on the play button is a touch on the element too, heard before the button acts.
    if (watched == m_button && event->type() == QEvent::GraphicsSceneMousePress)
        emit pressed(static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
    // False lets the press go on to the button, which still has to act on it.
    return false;
}

void MyAudio::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Only the label is painted here; the proxy draws the button itself.
    if (m_nameSound.isEmpty())
        return;
    painter->setFont(labelFont());
    painter->setPen(Qt::white);
    painter->drawText(labelRect(), Qt::AlignLeft | Qt::AlignVCenter, m_nameSound);
}
