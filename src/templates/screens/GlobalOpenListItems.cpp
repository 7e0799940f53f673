/*
 * Lays out one row, with a picture on the left and three lines of text beside it, and fills it
 * from a list item. setData() keeps the item, writes the texts and asks the shared loader for the
 * picture; the callback stores it in m_picture, and showPreview() draws it or a dark box in its
 * place. The rows share one picture cache.
 */
#include "GlobalOpenListItems.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/text/PlainText.h"
#include "shell/Main.h"
#include "templates/ScreenParts.h"
#include "templates/store/TemplateHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Made on first use and kept until the program ends, so it outlives the rows when a list is
// rebuilt.
PictureCache &previews()
{
    static PictureCache cache(32 * 1024 * 1024);
    return cache;
}

// Boards are pictures of a landscape screen: the preview's box keeps that shape.
constexpr double previewAspect = 4.0 / 3.0;

} // namespace

GlobalOpenListItems::GlobalOpenListItems(QWidget *parent) : QWidget(parent)
{
    const int height = pictureHeight(DeviceScreen::applicationDpi());
    const int pad = DeviceScreen::scaled(8);
    setFixedHeight(height + 2 * pad);

    m_preview = new QLabel(this);
    m_preview->setObjectName(u"preview"_s);
    // The width is cut to whole pixels: a height of 100 gives 133, and 200 gives 266.
    m_preview->setFixedSize(int(height * previewAspect), height);
    m_preview->setAlignment(Qt::AlignCenter);
    // Lets a tap on the picture reach the row instead of ending at the label.
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_name = ScreenParts::rowText(this, u"nameLabel"_s, Theme::font(17, true), u"#F8FAFC"_s);
    m_desc = ScreenParts::rowText(this, u"descLabel"_s, Theme::font(13), u"#CBD5E1"_s);
    m_desc->setWordWrap(true);
    m_desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_date = ScreenParts::rowText(this, u"dateLabel"_s, Theme::font(12), u"#5EEAD4"_s);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(DeviceScreen::scaled(3));
    texts->addWidget(m_name);
    texts->addWidget(m_desc, 1);
    texts->addWidget(m_date);

    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(pad, pad, pad, pad);
    m_row->setSpacing(DeviceScreen::scaled(12));
    m_row->addWidget(m_preview);
    m_row->addLayout(texts, 1);
}

int GlobalOpenListItems::pictureHeight(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 100, 200, 300);
}

void GlobalOpenListItems::setData(const QVariantMap &item)
{
    if (item.isEmpty())
        return;
    m_item = item;
    const QString name = item.value(TemplateHeader::nameKey).toString();
    m_name->setText(name);
    m_desc->setText(item.value(TemplateHeader::descKey).toString());
    m_date->setText(Main::text(u"WISHES_COME_TRUE"_s) + item.value(TemplateHeader::dateKey).toString());
    setAccessibleName(name);
    const QString source = item.value(TemplateHeader::imageKey).toString();
    // Dropped before loading, so the previous item's picture never stands beside the new texts.
    m_picture = QImage();
    PictureLoader::shared().load(source, &previews(), this, [this, source](const QImage &picture) {
        // The row may have been given another item in the meantime. If it got A and then B, the
        // late picture of A no longer matches and is ignored.
        if (source == m_item.value(TemplateHeader::imageKey).toString()) {
            m_picture = picture;
            showPreview();
        }
    });
    // Shows the dark box while the picture is on its way; if it has already arrived, this just
    // draws it again.
    showPreview();
}

void GlobalOpenListItems::showPreview()
{
    const QSize box = m_preview->size();
    if (m_picture.isNull()) {
        m_preview->setPixmap(QPixmap());
        m_preview->setStyleSheet(u"background: #0F172A; border-radius: 6px;"_s);
        return;
    }
    m_preview->setStyleSheet(QString());
    // The picture is fitted whole and never cropped: a square one of 400 becomes 100 by 100 in a
    // box of 133 by 100, centred by the label.
    const QImage shown = m_picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_preview->setPixmap(QPixmap::fromImage(shown));
}

void GlobalOpenListItems::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The description shows what fits; the row's tooltip holds it whole.
    PlainText::setToolTip(this, m_desc->text());
}

void GlobalOpenListItems::paintEvent(QPaintEvent *)
{
    ScreenParts::paintRowCard(this);
}
