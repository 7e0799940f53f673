/*
 * Builds a row of numbered page buttons in a scroll area between two end buttons, and sends the
 * taps on all of them through clickBtn. That method marks the page, starts the scroll, stores the
 * page, calls the listener and then refreshes the end buttons, in that order. Until buildButtons
 * has added pages, a tap changes nothing, because clickBtn rejects numbers beyond m_pages. A
 * single animation moves the hidden scroll bar, and each new scroll stops the one before it. The
 * bar's height follows the container through an event filter.
 */
#include "Paginator.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/text/FontLibrary.h"
#include "shell/Main.h"
#include "widgets/ScrollingList.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariantAnimation>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int scrollMs = 300;

// A style sheet's sizes win over the widget's own, so the sizes stand in the sheet.
QString fixedSize(const QSize &size)
{
    return u"min-width: %1px; max-width: %1px; min-height: %2px; max-height: %2px;"_s.arg(size.width())
        .arg(size.height());
}

// Works out the sheet from the button height. At 80 by 80 the border is 80 / 30 = 2 and the radius
// 80 / 6 = 13, so the contents are 76 by 76 and the whole button is 80 again. At 50 by 30 the
// border is 1 and the contents 48 by 28. The lower bounds of 1 and 3 keep a visible border and
// rounding on very low buttons.
QString pageStyle(const Paginator::ButtonLook &look)
{
    // Every button has the marked one's border, in its own colour, so that marking a page neither
    // grows its button nor moves the others; the sheet's sizes are those of the contents.
    const int border = qMax(1, look.size.height() / 30);
    return uR"(
QPushButton {
    color: white; font-weight: normal; background: #334155; border: %2px solid #334155;
    border-radius: %1px; padding: 0; %3
}
QPushButton[marked="true"] { color: #FACC15; font-weight: bold; background: #1E293B; border-color: #FACC15; }
QPushButton:pressed { background: #0F172A; }
)"_s.arg(qMax(3, look.size.height() / 6))
        .arg(border)
        .arg(fixedSize(look.size - QSize(2 * border, 2 * border)));
}

// Makes a flat icon button whose icon is as high as a page button, with 4 pixels added each way:
// 84 by 84 around an 80 pixel icon. The sheet has no border or padding, so the button's whole size
// can be given as its content size.
QPushButton *endButton(QWidget *parent, const QString &name, const QString &icon, const QString &labelKey,
    const Paginator::ButtonLook &look)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(Theme::icon(icon));
    const int side = look.size.height();
    button->setIconSize(QSize(side, side));
    button->setFixedSize(side + 4, side + 4);
    button->setFlat(true);
    // Reads button->size(), so the fixed size must be set before this line.
    button->setStyleSheet(u"QPushButton { background: transparent; border: none; padding: 0; %1 }"_s.arg(
        fixedSize(button->size())));
    // The button shows only an icon, so its translated name is given to screen readers and reused
    // as the tooltip.
    button->setAccessibleName(Main::text(labelKey));
    button->setToolTip(button->accessibleName());
    return button;
}

} // namespace

// Classes other than 320 and 240 take the default look, so an unexpected value still gives usable
// buttons.
Paginator::ButtonLook Paginator::pageButtonLook(int dpiClass)
{
    switch (dpiClass) {
    case 320:
        return { QSize(80, 80), 18 };
    case 240:
        // Smaller than at 160.
        return { QSize(50, 30), 10 };
    default:
        return { QSize(60, 60), 13 };
    }
}

// Creates the end buttons, the empty row, the animation and the outer layout; page buttons come
// later from buildButtons. The parent passed here stays the container whose height is followed,
// even if the widget is moved to another parent.
Paginator::Paginator(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"paginator"_s);
    const ButtonLook look = pageButtonLook(DeviceScreen::applicationDpi());
    m_firstBtn = endButton(this, u"firstBtn"_s, u"first_page.png"_s, u"GALLERY_FIRST_PAGE"_s, look);
    m_lastBtn = endButton(this, u"lastBtn"_s, u"last_page.png"_s, u"GALLERY_LAST_PAGE"_s, look);
    // Before any page exists m_currPage is 0, so updateEnds leaves this button enabled; the empty
    // check makes its click do nothing.
    connect(m_firstBtn, &QPushButton::clicked, this, [this] {
        if (m_pages.isEmpty())
            return;
        scrollTo(0);
        clickBtn(1);
    });
    connect(m_lastBtn, &QPushButton::clicked, this, [this] {
        if (m_pages.isEmpty())
            return;
        scrollTo(int(m_pages.size()) - 1);
        clickBtn(int(m_pages.size()));
    });

    m_con = new QScrollArea(this);
    m_con->setObjectName(u"con"_s);
    m_con->setFrameShape(QFrame::NoFrame);
    m_con->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_con->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row keeps its own width instead of being squeezed into the area, which is what leaves
    // something to scroll.
    m_con->setWidgetResizable(false);
    m_con->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    m_con->viewport()->setAutoFillBackground(false);
    m_con->setFixedHeight(look.size.height());
    // Made without a parent because setWidget below hands its ownership to the scroll area.
    m_row = new QWidget;
    m_row->setObjectName(u"pageRow"_s);
    // Set on the row rather than on each button, so that page buttons added later inherit it.
    m_row->setStyleSheet(pageStyle(look));
    auto *buttons = new QHBoxLayout(m_row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(DeviceScreen::scaled(6));
    // Holds the row at its layout's size hint, so it grows as buttons are added.
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    m_con->setWidget(m_row);
    // With no pages the row takes no width; buildButtons raises this limit to the width of the
    // buttons.
    m_con->setMaximumWidth(0);
    ScrollingList::setUpDragging(m_con);

    m_scroll = new QVariantAnimation(this);
    m_scroll->setDuration(scrollMs);
    m_scroll->setEasingCurve(QEasingCurve::InOutSine);
    // The animated value may lie outside the scroll range, and the scroll bar clamps it to the
    // nearest end.
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { m_con->horizontalScrollBar()->setValue(value.toInt()); });
    connect(m_scroll, &QVariantAnimation::finished, this,
        [this] { m_con->horizontalScrollBar()->setValue(m_scroll->endValue().toInt()); });

    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(DeviceScreen::scaled(6));
    // The row takes the width first, up to its buttons' width; what is left centres the group.
    bar->addStretch(1);
    bar->addWidget(m_firstBtn, 0, Qt::AlignVCenter);
    bar->addWidget(m_con, 1000, Qt::AlignVCenter);
    bar->addWidget(m_lastBtn, 0, Qt::AlignVCenter);
    bar->addStretch(1);

    // Held in a QPointer, so it reads as null once the container is destroyed and fitToContainer
    // then does nothing.
    m_container = parent;
    if (m_container)
        m_container->installEventFilter(this);
    // Sets the first height now, as the filter reacts only to later resizes.
    fitToContainer();
    updateEnds();
}

// Stores the page numbers, adds the buttons and then settles the widths. It neither scrolls nor
// calls the listener. A maxPage of 0 adds no button, and a currPage outside 1 to maxPage marks
// none of the new ones.
void Paginator::buildButtons(int maxPage, int currPage)
{
    m_maxPage = maxPage;
    m_currPage = currPage;
    updateEnds();
    const ButtonLook look = pageButtonLook(DeviceScreen::applicationDpi());
    QFont font(FontLibrary::qtFamily(u"Verdana"_s));
    font.setPixelSize(look.fontPixels);
    const int first = int(m_pages.size());
    for (int number = 1; number <= maxPage; ++number) {
        auto *button = new QPushButton(QString::number(number), m_row);
        button->setObjectName(u"page"_s + QString::number(number));
        button->setFixedSize(look.size);
        button->setFont(font);
        button->setAccessibleName(Main::text(u"GALLERY_PAGE"_s).arg(number));
        // Set before the button is polished below, so the marked rule of the style sheet applies
        // from the start.
        button->setProperty("marked", number == currPage);
        const int index = first + number - 1;
        connect(button, &QPushButton::clicked, this, [this, index] { clickBtn(index + 1); });
        m_row->layout()->addWidget(button);
        // Its sizes come with its style; shown now, so that the row is laid out with it at once.
        button->ensurePolished();
        button->show();
        m_pages.append(button);
    }
    // Layouts are normally redone later, from the event loop. Activating the row here gives it its
    // final width before that width is read below.
    m_row->layout()->activate();
    m_row->adjustSize();
    // The upper limit stops the area from growing past its buttons, so a few pages stay centred as
    // a group. The lower limit keeps room for one button, or none when the row is empty.
    m_con->setMaximumWidth(m_row->sizeHint().width());
    m_con->setMinimumWidth(qMin(m_row->sizeHint().width(), look.size.width()));
    // Applies the new limits at once, so that a scrollTo right after this call measures the real
    // visible width.
    layout()->activate();
}

bool Paginator::isMarked(const QPushButton *button)
{
    return button->property("marked").toBool();
}

// Compares every button with number and restyles only those whose state changes, usually the old
// page and the new one. A number that matches no button would clear every mark, so clickBtn checks
// the range first.
void Paginator::mark(int number)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QPushButton *button = m_pages.at(i);
        const bool marked = i + 1 == number;
        if (isMarked(button) == marked)
            continue;
        button->setProperty("marked", marked);
        // The style follows the property only once it is polished again.
        button->style()->unpolish(button);
        button->style()->polish(button);
        button->update();
    }
}

// Also runs when number is already the current page, and the listener is told again. Numbers
// outside the buttons made so far are ignored.
void Paginator::clickBtn(int number)
{
    if (number < 1 || number > m_pages.size())
        return;
    mark(number);
    scrollTo(number - 1);
    // Stored before the listener runs, so that a listener reading currPage() gets the new page.
    m_currPage = number;
    if (m_listener)
        m_listener(number);
    updateEnds();
}

// Disables the end button that leads to the page already shown; on page 1 of 1 both are disabled.
void Paginator::updateEnds()
{
    m_lastBtn->setEnabled(m_currPage != m_maxPage);
    m_firstBtn->setEnabled(m_currPage != 1);
}

int Paginator::scrollTarget(int contentWidth, int buttons, int index, int visibleWidth)
{
    if (buttons <= 0)
        return 0;
    return int(double(contentWidth) / buttons * (index + 0.5) - visibleWidth / 2.0);
}

void Paginator::scrollTo(int index)
{
    // Ends a scroll still running. Stopping it midway does not emit finished, so the old end value
    // is not applied. The new scroll then starts from where the row stands at that moment.
    m_scroll->stop();
    const int target = scrollTarget(m_row->width(), int(m_pages.size()), index, m_con->viewport()->width());
    m_scroll->setStartValue(m_con->horizontalScrollBar()->value());
    m_scroll->setEndValue(target);
    m_scroll->start();
}

bool Paginator::isScrolling() const
{
    return m_scroll->state() == QAbstractAnimation::Running;
}

// Example at class 320: a container 600 high gives 60, less than the 80 of a button, so the button
// height plus its gap is used; at 2000 high the bar is 200.
void Paginator::fitToContainer()
{
    if (!m_container)
        return;
    // A tenth of the container, and never lower than its buttons, which would be cut off.
    const int buttons
        = pageButtonLook(DeviceScreen::applicationDpi()).size.height() + DeviceScreen::scaled(8);
    setFixedHeight(qMax(m_container->height() / 10, buttons));
}

// Only observes the resize: the event is passed on, so the container still handles it itself.
bool Paginator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        fitToContainer();
    return QWidget::eventFilter(watched, event);
}
