/*
 * Lets the user pick a shipped picture or a plain colour as the board's background, saves the
 * choice and moves on to the transform view. The constructor builds the widgets once; activate()
 * then brings the colour, labels and list up to date and asks for the pictures to be made ahead.
 * Both ways of choosing share m_saving, which lets one save run at a time and is cleared by the
 * save's callback. The m_drawAhead timer turns finished pictures into drawings, one per timeout,
 * and is started again whenever the picture cache reports another one made.
 */
#include "BackGroundImage.h"

#include "BackgroundItemRenderer.h"
#include "ColorPicker.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "platform/popups/SkinnableContainer.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/text/ColorText.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/MyBorderSkin.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/ScrollingList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

BackGroundImage::BackGroundImage()
{
    setObjectName(ScreenNames::backGroundImage);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 2);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(10);
    column->setContentsMargins(gap, gap, gap, 0);
    column->setSpacing(gap);

    auto *strip = new SkinnableContainer(this);
    strip->setObjectName(u"colorStrip"_s);
    strip->setSkin(new MyBorderSkin(strip));
    auto *row = new QHBoxLayout(strip->contentGroup());
    const int inner = DeviceScreen::scaled(10);
    row->setContentsMargins(DeviceScreen::scaled(16), inner, inner, inner);
    row->setSpacing(DeviceScreen::scaled(10));
    auto *hint = new QLabel(Main::text(u"BG_HINT"_s), strip->contentGroup());
    hint->setObjectName(u"bgHint"_s);
    hint->setWordWrap(true);
    hint->setFont(Theme::font(14));
    hint->setStyleSheet(u"color: #CBD5E1;"_s);
    m_bgColorPicker = new ColorPicker(strip->contentGroup());
    m_bgColorPicker->setObjectName(u"bgColorPicker"_s);
    m_bgColorPicker->setFixedSize(DeviceScreen::scaled(72), DeviceScreen::scaled(34));
    m_saveColorBtn = new QPushButton(Main::text(u"BG_SAVE_COLOR"_s), strip->contentGroup());
    m_saveColorBtn->setObjectName(u"saveColorBtn"_s);
    m_saveColorBtn->setProperty("role", u"primary"_s);
    m_saveColorBtn->setIcon(Theme::icon(u"colors.png"_s));
    const int icon = DeviceScreen::scaled(24);
    m_saveColorBtn->setIconSize(QSize(icon, icon));
    m_saveColorBtn->setAccessibleName(Main::text(u"BG_SAVE_COLOR"_s));
    m_saveColorBtn->setToolTip(Main::text(u"BG_SAVE_COLOR"_s));
    connect(m_saveColorBtn, &QPushButton::clicked, this, &BackGroundImage::colorSaved);
    row->addWidget(hint, 1);
    row->addWidget(m_bgColorPicker);
    row->addWidget(m_saveColorBtn);
    column->addWidget(strip);

    m_model = new QStandardItemModel(this);
    m_renderer = new BackgroundItemRenderer(this);
    m_bgList = new QListView(this);
    m_bgList->setObjectName(u"bgList"_s);
    m_bgList->setAccessibleName(Main::text(u"BG_LIST"_s));
    m_bgList->setModel(m_model);
    m_bgList->setItemDelegate(m_renderer);
    ScrollingList::setUpGrid(m_bgList, u"transparent"_s);
    // The viewport is watched rather than the list, since its width is what the cells really have
    // to share.
    m_bgList->viewport()->installEventFilter(this);
    const auto chosen = [this](const QModelIndex &index) {
        pictureChosen(index.data(BackgroundItemRenderer::SourceRole).toString());
    };
    // One click can emit both signals where the style activates items on a single click, and the
    // keyboard emits only activated. While the first save is pending, m_saving makes
    // pictureChosen() drop the second call.
    connect(m_bgList, &QListView::clicked, this, chosen);
    connect(m_bgList, &QListView::activated, this, chosen);
    column->addWidget(m_bgList, 1);

    // With a zero interval the timeout comes once the event loop has dealt with the waiting
    // events, so taps and painting come between two drawings.
    m_drawAhead = new QTimer(this);
    m_drawAhead->setSingleShot(true);
    m_drawAhead->setInterval(0);
    connect(m_drawAhead, &QTimer::timeout, this, &BackGroundImage::drawAhead);
    // The cache is shared and can outlive this screen. With the timer as receiver the connection
    // ends when the timer is destroyed.
    connect(&BackgroundItemRenderer::imageCache(), &ScaledPictureCache::made, m_drawAhead,
        qOverload<>(&QTimer::start));
}

QStringList BackGroundImage::pictureSources(const QString &localeDir)
{
    QStringList sources;
    for (int n = 1; n <= PictureCount; ++n)
        sources.append(localeDir + u"/bg/"_s + QString::number(n) + u".jpg"_s);
    return sources;
}

// The list must be filled before the pictures are prepared, because the loop reads its sources
// from the model's rows.
void BackGroundImage::activate()
{
    const Main *app = Main::instance();
    m_bgColorPicker->setColor(ColorText::read(app->options().row().bgColor));
    m_backBtn->refreshLabel();
    setTitle(Main::text(u"TITLE_BG"_s));
    // A flag left set from an earlier visit would make the screen ignore each choice.
    m_saving = false;
    fillList();
    fitCells();
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_renderer->preparePicture(m_model->item(row)->data(BackgroundItemRenderer::SourceRole).toString());
    // Started here as well as by the cache's signal, so that pictures already made on an earlier
    // visit are drawn without waiting for a new one.
    m_drawAhead->start();
}

// Builds the rows anew, so that the mark for the background in use follows the options row. The
// mark needs an exact match of the source text; when nothing matches, no row is marked.
void BackGroundImage::fillList()
{
    const Main *app = Main::instance();
    m_model->clear();
    int n = 0;
    for (const QString &source : pictureSources(app->LOCALE_DIR)) {
        auto *item = new QStandardItem;
        item->setData(source, BackgroundItemRenderer::SourceRole);
        item->setData(source == app->options().row().bgImage, BackgroundItemRenderer::CurrentRole);
        // The increment happens here and the tooltip below reuses n, so both texts carry the same
        // number, counted from 1. Swapping the two statements would make them differ.
        item->setData(Main::text(u"BG_PICTURE"_s).arg(++n), Qt::AccessibleTextRole);
        item->setData(Main::text(u"BG_PICTURE"_s).arg(n), Qt::ToolTipRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
}

// Shares the viewport's width among as many columns as fit. One pixel is held back so that a full
// row stays narrower than the viewport. With a picture width of 400 and a padding of 5, a viewport
// of 1301 gives 1300 / 410 = 3 columns of 433 pixels, 1299 in all. columnsFor() returns at least
// 1, so the division is never by zero.
void BackGroundImage::fitCells()
{
    const int width = m_bgList->viewport()->width() - 1;
    m_renderer->setCellWidth(width / m_renderer->columnsFor(width));
}

// The drawings of the rows not yet on the screen are made one at a time while the interface is idle,
// from pictures that worker threads have decoded and scaled (the rest follow as those are made), so
// that scrolling to them later copies a bitmap and decodes nothing.
void BackGroundImage::drawAhead()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString source = m_model->item(row)->data(BackgroundItemRenderer::SourceRole).toString();
        // Rows whose picture is not made yet are passed over, so this loop does not wait for a
        // decode. hasDrawing() also counts a null bitmap that was kept, so a picture that could
        // not be read is not tried again and again.
        if (!m_renderer->hasDrawing(source) && m_renderer->isPictureMade(source)) {
            m_renderer->drawing(source);
            // One drawing per timeout, then back to the event loop. When no row qualifies the
            // timer stays stopped until the cache's next signal.
            m_drawAhead->start();
            return;
        }
    }
}

bool BackGroundImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bgList->viewport() && event->type() == QEvent::Resize)
        fitCells();
    // The event is passed on, so the list still handles its own resize.
    return View::eventFilter(watched, event);
}

void BackGroundImage::pictureChosen(const QString &source)
{
    // An index without a source gives an empty string, which must not be saved as the background.
    if (m_saving || source.isEmpty())
        return;
    m_saving = true;
    Main::instance()->options().setBackgroundPicture(source, this, [this](bool ok) {
        m_saving = false;
        // The answer may come after the user has left the screen; then a success must not push a
        // view over wherever the user is now.
        if (ok && isActive())
            navigator()->pushView(ScreenNames::transformView, QVariantMap());
        else if (!ok)
            saveFailed();
    });
}

// Works as pictureChosen() does, under the same m_saving flag, so a colour and a picture cannot be
// saved at the same time. The colour is handed over as text.
void BackGroundImage::colorSaved()
{
    if (m_saving)
        return;
    m_saving = true;
    Main::instance()->options().setBackgroundColor(
        ColorText::toDecimalText(m_bgColorPicker->color()), this, [this](bool ok) {
            m_saving = false;
            if (ok && isActive())
                navigator()->pushView(ScreenNames::transformView);
            else if (!ok)
                saveFailed();
        });
}

// A failed update leaves the screen open; the board keeps the new background for this run only, and
// the user learns so.
void BackGroundImage::saveFailed()
{
    // No alert is raised over another screen once this one has been left.
    if (!isActive())
        return;
    OneButtonAlert::tell(this, Main::text(u"ERROR"_s), Main::text(u"BG_SAVE_ERROR"_s));
}
