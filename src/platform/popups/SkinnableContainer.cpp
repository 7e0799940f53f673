/*
 * Gives a container a replaceable skin that holds its content and dims it while disabled. The
 * container's layout stretches the skin over it, and Qt's enabled-change events, which also reach
 * the skin when a parent is switched, drive the dimming.
 */
#include "SkinnableContainer.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ContainerSkin::ContainerSkin(QWidget *host) : QWidget(host)
{
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_contentGroup = new QWidget(this);
    m_contentGroup->setObjectName(u"contentGroup"_s);
    fill->addWidget(m_contentGroup);
}

QString ContainerSkin::currentState() const
{
    return isEnabled() ? u"normal"_s : u"disabled"_s;
}

void ContainerSkin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            // Deletes the installed effect, so m_dimmed must not keep pointing at it.
            setGraphicsEffect(nullptr);
            m_dimmed = nullptr;
        } else if (!m_dimmed) {
            m_dimmed = new QGraphicsOpacityEffect(this);
            m_dimmed->setOpacity(0.5);
            setGraphicsEffect(m_dimmed);
        }
    }
    QWidget::changeEvent(event);
}

SkinnableContainer::SkinnableContainer(QWidget *parent) : QWidget(parent)
{
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    setSkin(new ContainerSkin(this));
}

void SkinnableContainer::setSkin(ContainerSkin *skin)
{
    // Refusing null keeps m_skin set from construction on, which contentGroup() relies on.
    if (m_skin == skin || !skin)
        return;
    if (m_skin) {
        layout()->removeWidget(m_skin);
        // The old content group and the widgets inside it are deleted too.
        delete m_skin;
    }
    m_skin = skin;
    skin->setParent(this);
    layout()->addWidget(skin);
}
