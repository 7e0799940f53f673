#include "PopUpContainer.h"

#include "PopUpSkin.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<PopUpContainer *> &openList()
{
    static QList<PopUpContainer *> open;
    return open;
}

} // namespace

PopUpContainer::PopUpContainer(QWidget *parent) : QWidget(parent), m_homeParent(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    setSkin(new PopUpSkin(this));
    hide();
}

PopUpContainer::~PopUpContainer()
{
    openList().removeAll(this);
}

void PopUpContainer::setSkin(PopUpSkin *skin)
{
    if (m_skin == skin)
        return;
    if (m_skin) {
        layout()->removeWidget(m_skin);
        delete m_skin;
    }
    m_skin = skin;
    layout()->addWidget(skin);
    connect(skin, &PopUpSkin::stateReached, this, [this](const QString &state) {
        if (m_closing && PopUpSkin::isClosedState(state))
            finishClosing();
    });
}

QWidget *PopUpContainer::contentGroup() const
{
    return m_skin->contentGroup();
}

void PopUpContainer::setBackgroundColor(std::optional<QColor> colour)
{
    m_backgroundColor = colour;
    m_skin->update();
}

void PopUpContainer::setBackgroundAlpha(double alpha)
{
    m_backgroundAlpha = alpha;
    m_skin->update();
}

void PopUpContainer::open(QWidget *owner, bool modal)
{
    if (m_open || !owner || !owner->window())
        return;
    if (m_closing) {
        // Opened again while its fade-out runs: the earlier close still reports, then it opens.
        finishClosing();
    }
    m_owner = owner;
    m_modal = modal;
    QWidget *window = owner->window();
    if (!m_homeParent)
        m_homeParent = parentWidget();
    if (parentWidget() != window)
        setParent(window);
    window->installEventFilter(this);
    // Lifted out of its creator into the window, it would outlive a screen that goes away while it is
    // open and cover the app for good; it goes with its creator and with its owner instead.
    for (QWidget *keeper : { m_homeParent.data(), owner }) {
        if (keeper)
            connect(keeper, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    }
    m_open = true;
    openList().append(this);
    updatePlacement();
    show();
    raise();
    if (modal) {
        // Whatever moves the focus, it stays inside a modal pop-up: keys never reach the screen
        // beneath, as touches do not.
        static const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged, qApp,
            [](QWidget *, QWidget *now) { PopUpContainer::keepFocusIn(now); });
        Q_UNUSED(watch);
        QWidget *focused = QApplication::focusWidget();
        m_focusBefore = focused && focused->window() == window && !holds(focused) ? focused : nullptr;
    }
    setFocus(Qt::PopupFocusReason);
    m_skin->setCurrentState(isEnabled() ? u"normal"_s : u"disabled"_s);
    emit opened();
}

void PopUpContainer::close(bool commit, const QVariant &data)
{
    if (!m_open)
        return;
    m_open = false;
    m_closing = true;
    openList().removeAll(this);
    m_closeEvent = PopUpCloseEvent { commit, data };
    m_skin->setCurrentState(isEnabled() ? u"closed"_s : u"disabledAndClosed"_s);
}

void PopUpContainer::finishClosing()
{
    m_closing = false;
    const QWidget *focused = QApplication::focusWidget();
    const bool hadFocus = focused && holds(focused);
    hide();
    if (QWidget *host = window())
        host->removeEventFilter(this);
    // The keyboard focus goes back to where it was before the pop-up took it.
    if (hadFocus && m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
        m_focusBefore->setFocus(Qt::PopupFocusReason);
    m_focusBefore = nullptr;
    // Back under the widget that created it, so it goes when that widget goes.
    if (m_homeParent && parentWidget() != m_homeParent)
        setParent(m_homeParent);
    const PopUpCloseEvent event = m_closeEvent;
    m_closeEvent = {};
    emit closed(event);
}

PopUpContainer *PopUpContainer::topOpen()
{
    return openList().isEmpty() ? nullptr : openList().last();
}

QList<PopUpContainer *> PopUpContainer::openPopUps()
{
    return openList();
}

QRect PopUpContainer::placement(const QRect &window) const
{
    return window;
}

void PopUpContainer::updatePlacement()
{
    if (QWidget *parent = parentWidget())
        setGeometry(placement(parent->rect()));
}

bool PopUpContainer::holds(const QWidget *widget) const
{
    return widget == this || isAncestorOf(widget);
}

void PopUpContainer::keepFocusIn(QWidget *now)
{
    if (!now)
        return;
    // The most recent modal pop-up of the window rules; pop-ups opened over it may take the focus.
    const QList<PopUpContainer *> &open = openList();
    for (qsizetype i = open.size() - 1; i >= 0; --i) {
        PopUpContainer *popUp = open.at(i);
        if (popUp->window() != now->window())
            continue;
        if (popUp->holds(now))
            return;
        if (popUp->m_modal) {
            popUp->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
}

bool PopUpContainer::focusNextPrevChild(bool next)
{
    if (!m_open || !m_modal)
        return QWidget::focusNextPrevChild(next);
    QWidget *current = QApplication::focusWidget();
    if (!current || !holds(current))
        current = this;
    // The window's focus chain, walked from the focused control, gives the order; only the pop-up's
    // own controls that take the focus by Tab count.
    for (QWidget *candidate = next ? current->nextInFocusChain() : current->previousInFocusChain();
         candidate != current;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (candidate != this && isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus)
            && !candidate->focusProxy() && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void PopUpContainer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && m_open)
        m_skin->setCurrentState(isEnabled() ? u"normal"_s : u"disabled"_s);
    QWidget::changeEvent(event);
}

void PopUpContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void PopUpContainer::mousePressEvent(QMouseEvent *event)
{
    // Touches on the pop-up never reach the screen beneath it.
    event->accept();
}

void PopUpContainer::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

bool PopUpContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::Resize && isVisible())
        updatePlacement();
    return QWidget::eventFilter(watched, event);
}
