#include "MyAffirmItemRenderer.h"

#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/text/PlainText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

MyAffirmItemRenderer::MyAffirmItemRenderer(const QString &text, QWidget *parent)
    : QWidget(parent), DeletableRow(this, u"MYAFF_DELETE"_s, 0.35), m_text(text)
{
    const int side = rowHeight(DeviceScreen::applicationDpi());
    setFixedHeight(side);

    m_textLabel = PlainText::label(this);
    m_textLabel->setObjectName(u"textLabel"_s);
    m_textLabel->setFont(Theme::font(14));
    m_textLabel->setStyleSheet(u"color: #F1F5F9; background: transparent;"_s);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_textLabel->setAccessibleName(text);
    // The row shows the whole text as its tooltip, where the label may have cut it short. The tip
    // belongs to the row: the label lets the mouse through to it.
    PlainText::setToolTip(this, text);
    // A touch on the text is a touch on the row, which the list answers.
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    setDeleteSize(side, side * 7 / 10);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(DeviceScreen::scaled(16), 0, 0, 0);
    row->setSpacing(DeviceScreen::scaled(8));
    row->addWidget(m_textLabel, 1);
    row->addWidget(deleteButton());
    fitText();
}

int MyAffirmItemRenderer::rowHeight(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 40, 80, 100);
}

// Shows as many lines of the text as the row holds, the last one shortened when the text goes on.
void MyAffirmItemRenderer::fitText()
{
    const int width
        = m_textLabel->width() > 1 ? m_textLabel->width() : DeviceScreen::resolution().width() / 2;
    const int lines = qMax(1, height() / QFontMetrics(m_textLabel->font()).lineSpacing());
    m_textLabel->setText(
        CatalogueScreens::wrappedLines(m_text, m_textLabel->font(), width, lines).join(u'\n'));
}

void MyAffirmItemRenderer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitText();
}

void MyAffirmItemRenderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(rect());
    CatalogueScreens::drawRowCard(painter, card);
    CatalogueScreens::drawRowMark(painter, card, DeviceScreen::scaled(7), Theme::warm());
}
