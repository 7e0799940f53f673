/*
 * Builds a menu of six tiles and opens the screen that belongs to the tapped one. The constructor
 * walks a fixed table of choices, asks AddMenu for the icon, caption key and target of each, and
 * creates a MenuTile that pushes that target when clicked. The order of m_tiles decides both the
 * places in the grid and what menuButtons() returns. arrangeTiles() runs at the end of the
 * constructor and on each resize; m_columns lets it return early while the column count stays the
 * same.
 */
#include "SecondView.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "shell/AddMenu.h"
#include "shell/CatalogueRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A big tile of the menu: the picture in its upper part, the caption and a line of hint below it.
// The whole tile answers a touch; it is framed in teal while pressed.
class MenuTile final : public QAbstractButton
{
public:
    MenuTile(const QString &identifier, const QString &iconName, const QString &captionKey, QWidget *parent)
        : QAbstractButton(parent)
        , m_picture(PictureLoader::shared().loadLocal(u"icons/"_s + iconName))
        , m_hint(Main::text(captionKey + u"_HINT"_s))
    {
        setObjectName(identifier);
        setText(Main::text(captionKey));
        setAccessibleName(text());
        setAccessibleDescription(m_hint);
        setToolTip(m_hint);
        setFocusPolicy(Qt::StrongFocus);
        // Hover makes Qt repaint the tile when the pointer enters or leaves, which the
        // underMouse() shade of the frame in paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return QSize(DeviceScreen::scaled(150), DeviceScreen::scaled(130)); }
    QSize minimumSizeHint() const override
    {
        return QSize(DeviceScreen::scaled(110), DeviceScreen::scaled(100));
    }

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const qreal edge = qMax(1, DeviceScreen::scaled(1.5));
        // The box is inset by one edge because a pen straddles its path: the pressed frame, 2 *
        // edge wide, reaches one edge outwards and so ends at the widget's border instead of being
        // cut.
        const QRectF box = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
        const qreal radius = DeviceScreen::scaled(16);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        if (isDown()) {
            fill.setColorAt(0, QColor(0x13, 0x4E, 0x4A));
            fill.setColorAt(1, QColor(0x0F, 0x2E, 0x2C));
        } else {
            fill.setColorAt(0, QColor(0x1E, 0x29, 0x3B));
            fill.setColorAt(1, QColor(0x11, 0x18, 0x27));
        }
        QColor frame = Theme::accent();
        frame.setAlpha(isDown() || hasFocus() ? 255 : underMouse() ? 170 : 90);
        painter.setPen(QPen(frame, isDown() ? 2 * edge : edge));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, radius, radius);

        const QFont captionFont = Theme::font(17, true);
        const QFont hintFont = Theme::font(12);
        const int captionHeight = QFontMetrics(captionFont).height();
        // Room for two lines of hint; drawText() clips what does not fit its rectangle, so a
        // longer text loses its end.
        const int hintHeight = 2 * QFontMetrics(hintFont).height();
        const int gap = DeviceScreen::scaled(8);
        const QRectF inner = box.adjusted(gap, gap, -gap, -gap);
        const int hintGap = DeviceScreen::scaled(3);
        const int words = captionHeight + hintGap + hintHeight + gap;
        // The picture is a square limited by the width, by the height the words leave over and by
        // a fixed top size. With an inner area of 200 x 180, words of 67, a gap of 8 and a top
        // size of 96, the limits are 110, 105 and 96, so side is 96 and the block starts (180 - 96
        // - 8 - 67) / 2 = 4.5 below the inner top.
        const int side = int(std::min(
            { inner.width() * 0.55, inner.height() - words - gap, qreal(DeviceScreen::scaled(96)) }));
        const qreal top = inner.top() + (inner.height() - side - gap - words) / 2;
        if (!m_picture.isNull() && side > 0) {
            painter.drawImage(QRectF(inner.center().x() - side / 2.0, top, side, side), m_picture,
                QRectF(m_picture.rect()));
        }
        // On a very low tile side is negative and no picture is drawn; the sum here then lifts the
        // caption so that the words still end at the inner bottom.
        const qreal captionTop = top + side + gap;
        painter.setFont(captionFont);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(inner.left(), captionTop, inner.width(), captionHeight),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
        painter.setFont(hintFont);
        painter.setPen(QColor(0x94, 0xA3, 0xB8));
        painter.drawText(
            QRectF(inner.left(), captionTop + captionHeight + hintGap, inner.width(), hintHeight),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_hint);
    }

private:
    QImage m_picture;
    QString m_hint;
};

} // namespace

SecondView::SecondView()
{
    setObjectName(ScreenNames::secondView);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 2);
    setActionContent({ m_helpBtn });

    // The tiles' names; the two catalogue tiles are named as the catalogue they browse.
    static const std::array<std::pair<AddMenu::Choice, QString>, 6> tiles { {
        { AddMenu::Choice::Symbols, CatalogueRequest::symbols },
        { AddMenu::Choice::MySymbols, u"mySymbols"_s },
        { AddMenu::Choice::Affirmations, CatalogueRequest::affirmations },
        { AddMenu::Choice::MyAffirmations, u"myAff"_s },
        { AddMenu::Choice::Voice, u"records"_s },
        { AddMenu::Choice::Background, u"background"_s },
    } };
    for (const auto &[choice, identifier] : tiles) {
        const AddMenu::Entry entry = AddMenu::entry(choice);
        auto *button = new MenuTile(identifier, entry.icon, entry.captionKey, this);
        // entry is local to the loop, so the handler keeps its own copy; navigator() is asked only
        // when the tile is clicked.
        connect(button, &QAbstractButton::clicked, this,
            [this, entry] { navigator()->pushView(entry.screen, entry.request); });
        m_tiles.append(button);
    }

    m_grid = new QGridLayout(this);
    const int margin = DeviceScreen::scaled(14);
    m_grid->setContentsMargins(margin, margin, margin, margin);
    m_grid->setSpacing(DeviceScreen::scaled(12));
    // Needs the grid and the tiles in place. m_columns is still 0 here, so this first call does
    // not return early.
    arrangeTiles();
}

void SecondView::activate()
{
    setTitle(Main::text(u"TITLE_ITEMS"_s));
    m_backBtn->refreshLabel();
}

void SecondView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    arrangeTiles();
}

// Three tiles to a row on a wide screen, two on a tall one.
void SecondView::arrangeTiles()
{
    // While the view has no width, the device's resolution decides; a square area counts as wide.
    const QSize area = width() > 0 ? size() : DeviceScreen::resolution();
    const int columns = area.width() >= area.height() ? 3 : 2;
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (QAbstractButton *tile : std::as_const(m_tiles))
        m_grid->removeWidget(tile);
    // Tile 4 lands in row 1, column 1 with three columns and in row 2, column 0 with two.
    for (int i = 0; i < m_tiles.size(); ++i)
        m_grid->addWidget(m_tiles.at(i), i / columns, i % columns);
    for (int c = 0; c < 3; ++c)
        m_grid->setColumnStretch(c, c < columns ? 1 : 0);
    // Six tiles make (6 + 2) / 3 = 2 rows or (6 + 1) / 2 = 3. Both loops run to 3 in either case,
    // so that a row or column emptied by the change loses its stretch.
    for (int r = 0; r < 3; ++r)
        m_grid->setRowStretch(r, r < (int(m_tiles.size()) + columns - 1) / columns ? 1 : 0);
}
