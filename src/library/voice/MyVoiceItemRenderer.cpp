/*
 * Shows one record as a list row with an icon, a name on one line and a delete button. setData()
 * stores the item, sets the sizes for the current DPI class and passes the name on, while
 * fitName() shortens the visible text to the label's width. It runs again on each resize, always
 * from the stored item, so a name cut short in a narrow row grows back in a wider one.
 */
#include "MyVoiceItemRenderer.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/text/PlainText.h"
#include "shell/stores/RecordsStore.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

MyVoiceItemRenderer::MyVoiceItemRenderer(QWidget *parent)
    : QWidget(parent), DeletableRow(this, u"RECORD_DELETE"_s, 0.25)
{
    // Qt does not clear the background before painting with this attribute, so paintEvent() has to
    // fill the whole row itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_icon = new QLabel(this);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_textLabel = PlainText::label(this);
    m_textLabel->setObjectName(u"textLabel"_s);
    m_textLabel->setFont(Theme::font(15));
    m_textLabel->setStyleSheet(u"color: #1E293B; background: transparent;"_s);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label's own text width is ignored by the layout. Otherwise a long name would ask for
    // more room and the shortened text would in turn change the layout.
    m_textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A touch on the name is a touch on the row, which the list answers.
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(DeviceScreen::scaled(14), 0, 0, 0);
    row->setSpacing(DeviceScreen::scaled(10));
    row->addWidget(m_icon);
    row->addWidget(m_textLabel, 1);
    row->addWidget(deleteButton());
    // An empty item gives the row its height and icon before a record arrives.
    setData({});
}

int MyVoiceItemRenderer::rowHeight(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 50, 100, 120);
}

void MyVoiceItemRenderer::setData(const QVariantMap &item)
{
    m_data = item;
    const int side = rowHeight(DeviceScreen::applicationDpi());
    setFixedHeight(side);
    // The multiplication comes first because this is integer arithmetic, where 7 / 10 alone would
    // be 0. A side of 100 gives 70 here and 55 for the icon; a side of 50 gives 35 and 27.
    setDeleteSize(side, side * 7 / 10);
    const int sound = side * 11 / 20;
    m_icon->setPixmap(Theme::icon(u"add_voice.png"_s).pixmap(QSize(sound, sound)));
    m_icon->setFixedSize(sound, sound);
    const QString name = item.value(RecordsStore::nameKey).toString();
    setAccessibleName(name);
    m_textLabel->setAccessibleName(name);
    // The row shows the whole name as its tooltip, where the label may have cut it short.
    PlainText::setToolTip(this, name);
    fitName();
}

// One line of the name, shortened when it does not fit.
void MyVoiceItemRenderer::fitName()
{
    // simplified() turns line breaks and runs of spaces into single spaces, which keeps the name
    // on one line. The tooltip and the accessible names receive it unchanged.
    const QString name = m_data.value(RecordsStore::nameKey).toString().simplified();
    // A label without a usable width yet is treated as half the screen wide, so the name is not
    // shortened to nothing.
    const int width
        = m_textLabel->width() > 1 ? m_textLabel->width() : DeviceScreen::resolution().width() / 2;
    m_textLabel->setText(QFontMetrics(m_textLabel->font()).elidedText(name, Qt::ElideRight, width));
}

void MyVoiceItemRenderer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitName();
}

void MyVoiceItemRenderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // A line between rows, and the mark of a row being deleted.
    painter.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 1));
    // Half a pixel up, the one-pixel line fills exactly the last pixel row; at height() itself
    // half of it would fall outside the widget.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    if (isMarked()) {
        const qreal pen = DeviceScreen::scaled(3);
        painter.setPen(QPen(Theme::warm(), pen));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on the line it draws, so the rectangle moves in by half its width: a
        // pen of 3 moves it by 1.5, and the frame is not clipped at the edges.
        painter.drawRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    }
}
