/*
 * Draws a pop-up's background and content and fades both as it opens or closes. State changes
 * enter through setCurrentState(), which sets the chrome's visibility and the opacity, at once or
 * through an animation, and ends in stateReached(), the signal PopUpContainer waits for to finish
 * closing. The opacity effect sits on the skin itself, so background and chrome fade as one. The
 * fade duration is shared by all skins.
 */
#include "PopUpSkin.h"

#include "PopUpContainer.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::Literals::StringLiterals;

namespace {
int g_fadeDuration = 150;
}

PopUpSkin::PopUpSkin(PopUpContainer *host) : QWidget(host), m_host(host)
{
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_chrome = new QWidget(this);
    m_chrome->setObjectName(u"chrome"_s);
    fill->addWidget(m_chrome);
    auto *inner = new QVBoxLayout(m_chrome);
    inner->setContentsMargins(0, 0, 0, 0);
    m_contentGroup = new QWidget(m_chrome);
    m_contentGroup->setObjectName(u"contentGroup"_s);
    inner->addWidget(m_contentGroup);
    m_chrome->hide();
}

bool PopUpSkin::isClosedState(const QString &state)
{
    return state == u"closed" || state == u"disabledAndClosed";
}

int PopUpSkin::fadeDuration()
{
    return g_fadeDuration;
}

void PopUpSkin::setFadeDuration(int milliseconds)
{
    // At 0, which negative values also become, setCurrentState() emits stateReached() before it
    // returns.
    g_fadeDuration = qMax(0, milliseconds);
}

void PopUpSkin::setCurrentState(const QString &state)
{
    const bool wasClosed = isClosedState(m_state);
    const bool willBeClosed = isClosedState(state);
    m_state = state;
    // A fade stopped before its end emits no finished(), so the state it was heading for goes
    // unreported.
    if (m_fade)
        m_fade->stop();
    const double resting = state == u"disabled" ? 0.5 : 1.0;

    if (wasClosed == willBeClosed || g_fadeDuration == 0) {
        m_chrome->setVisible(!willBeClosed);
        setOpacity(willBeClosed ? 0.0 : resting);
        update();
        emit stateReached(state);
        return;
    }
    m_chrome->show();
    auto *fade = new QVariantAnimation(this);
    fade->setDuration(g_fadeDuration);
    // Opening into "disabled", for example, runs from 0 to 0.5.
    fade->setStartValue(willBeClosed ? resting : 0.0);
    fade->setEndValue(willBeClosed ? 0.0 : resting);
    connect(fade, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setOpacity(value.toDouble()); });
    connect(fade, &QVariantAnimation::finished, this, [this, state, willBeClosed] {
        m_chrome->setVisible(!willBeClosed);
        if (m_state == state)
            emit stateReached(state);
    });
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PopUpSkin::setOpacity(double opacity)
{
    // A fully opaque pop-up draws directly; the effect costs an off-screen pass on every frame.
    if (opacity >= 1.0) {
        if (m_opacity) {
            // Removing the effect also deletes it, so the pointer must be cleared with it.
            setGraphicsEffect(nullptr);
            m_opacity = nullptr;
        }
        return;
    }
    if (!m_opacity) {
        m_opacity = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_opacity);
    }
    m_opacity->setOpacity(opacity);
}

void PopUpSkin::paintEvent(QPaintEvent *)
{
    // During a fade-out the state is already a closed one; the running fade keeps the background
    // painted until the end.
    if (isClosedState(m_state) && !m_fade)
        return;
    QPainter painter(this);
    drawBackground(painter);
}

void PopUpSkin::drawBackground(QPainter &painter)
{
    if (const auto colour = m_host->backgroundColor()) {
        QColor fill = *colour;
        // Replaces any alpha the colour itself carries.
        fill.setAlphaF(float(m_host->backgroundAlpha()));
        painter.fillRect(rect(), fill);
    }
}
