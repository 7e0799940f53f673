/*
 * Lets the user style and edit a text, with the record in m_record as the state behind the
 * controls. The constructor builds the sample and the controls once; each activation fills them
 * from the view's data. A choice made in a control changes a copy of the record, hands it to keep
 * and draws the sample again from the record, never from the control. Typed text takes another
 * path: it lives in the sample alone until save reads it into the record, stores it and, on
 * success, pushes the next view with that record.
 */
#include "FontView.h"

#include "ColorPicker.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/SkinnableContainer.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/text/ColorText.h"
#include "platform/text/FontLibrary.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/MyBorderSkin.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WideButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives a scaled length its unit as text, ready to go into a style sheet.
QString px(double at160)
{
    return QString::number(DeviceScreen::scaled(at160)) + u"px"_s;
}

// The key is looked up through Main::text, so callers pass a text key and not the words to show.
QLabel *caption(const QString &key, QWidget *parent)
{
    auto *label = new QLabel(Main::text(key), parent);
    label->setFont(Theme::font(13, true));
    label->setStyleSheet(u"color: #94A3B8;"_s);
    return label;
}

// A choice drawn as a chip, teal when chosen and slate otherwise, its words centred in its own font. A
// touch anywhere on it counts, not only on its words; a tap does not move the focus to it, so the
// focus ring shows only for the keyboard.
template<typename Button> class Chip final : public Button
{
public:
    Chip(const QString &text, QWidget *parent) : Button(text, parent) { this->setFocusPolicy(Qt::TabFocus); }

    QSize sizeHint() const override
    {
        // Measured from the words alone, because paintEvent draws no indicator beside them. Where
        // scaled leaves numbers unchanged, words 50 wide and 17 high give 74 by 38: 50 + 24
        // across, and 17 + 12 = 29 raised to the least height of 38.
        const QFontMetrics metrics(this->font());
        return QSize(metrics.horizontalAdvance(this->text()) + 2 * DeviceScreen::scaled(12),
            qMax(metrics.height() + 2 * DeviceScreen::scaled(6), DeviceScreen::scaled(38)));
    }
    // The same as the hint, so a layout does not squeeze a chip until its words are cut.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent *) override
    {
        // Replaces the base class's painting altogether, so neither a radio dot nor a check mark
        // appears.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = this->isChecked() ? Theme::accent() : QColor(0x33, 0x41, 0x55);
        // The pressed shade comes last and so wins over the plain one, with its own variant for a
        // chip already chosen.
        if (this->isDown())
            fill = this->isChecked() ? Theme::accentPressed() : Theme::slate();
        if (this->hasFocus())
            painter.setPen(QPen(QColor(0x5E, 0xEA, 0xD4), qMax(1, DeviceScreen::scaled(1.5))));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        const qreal radius = DeviceScreen::scaled(8);
        // The outline is centred on the shape's edge, so the shape is drawn 1 pixel in to leave
        // room for the outer half of the pen.
        painter.drawRoundedRect(QRectF(this->rect()).adjusted(1, 1, -1, -1), radius, radius);
        painter.setPen(this->isChecked() ? QColor(Qt::white) : QColor(0xE2, 0xE8, 0xF0));
        // This font carries what the chip's own style sheet sets, which is how the family, bold
        // and italic chips each show their look.
        painter.setFont(this->font());
        painter.drawText(this->rect(), Qt::AlignCenter | Qt::TextSingleLine, this->text());
    }
};

QString sliderStyle()
{
    // The negative margin lets the handle stand out above and below the groove: before scaling, 6
    // + 9 + 9 = 24 high, matching its width of 22 plus a border of 1 on each side. Change one of
    // these numbers and the others must follow, or the handle is no longer round.
    return uR"(
QSlider::groove:horizontal { height: %1; background: #334155; border-radius: %2; }
QSlider::sub-page:horizontal { background: #14B8A6; border-radius: %2; }
QSlider::handle:horizontal {
    background: white; border: %3 solid #14B8A6; width: %4; margin: %5 0; border-radius: %6;
}
)"_s.arg(px(6), px(3), px(1), px(22), u"-"_s + px(9), px(11));
}

// Rounds to the nearest whole size, halves upwards for positive sizes, so 15.5 becomes 16. The
// slider, the number beside it and the sample all go through here and so start from the same
// value.
int sizeOf(const TextStyle &style)
{
    return int(std::lround(style.size));
}

} // namespace

// Only builds the widgets; no record is read here, as their values come with activate.
FontView::FontView()
{
    setObjectName(ScreenNames::fontView);

    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 4);
    setActionContent({ m_helpBtn });

    // The direction is chosen once, from the resolution at construction: 1280 by 800 puts the
    // controls beside the sample, 800 by 1280 below it, and a square screen counts as wide.
    const QSize screen = DeviceScreen::resolution();
    auto *body = new QBoxLayout(
        screen.width() >= screen.height() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    const int gap = DeviceScreen::scaled(12);
    body->setContentsMargins(gap, gap, gap, gap);
    body->setSpacing(gap);

    // The sample lies over the board's background, so the text shows as it will on the board.
    m_sampleFrame = new QWidget(this);
    // The selector in showBoardBackground matches this name, which keeps the background on the
    // frame and off its children.
    m_sampleFrame->setObjectName(u"sampleFrame"_s);
    m_sampleFrame->setAttribute(Qt::WA_StyledBackground);
    auto *stack = new QGridLayout(m_sampleFrame);
    stack->setContentsMargins(0, 0, 0, 0);
    m_sampleBackdrop = new BitmapImage(m_sampleFrame);
    m_sampleBackdrop->setScaleMode(BitmapImage::ScaleMode::Zoom);
    m_textExample = new QTextEdit(m_sampleFrame);
    // showSampleStyle's rules, the one for focus included, select the field by this name.
    m_textExample->setObjectName(u"textExample"_s);
    m_textExample->setAccessibleName(Main::text(u"FONT_SAMPLE"_s));
    // Pasted text comes in without its formatting, so the sample keeps the one style of the
    // record.
    m_textExample->setAcceptRichText(false);
    m_textExample->setTabChangesFocus(true);
    // Centring is set as a default of the document, not as a format of its paragraphs, so it also
    // holds for text put in later by setPlainText.
    QTextOption centred = m_textExample->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_textExample->document()->setDefaultTextOption(centred);
    // Keys and input-method text go to the field, touches to its viewport.
    m_textExample->installEventFilter(this);
    m_textExample->viewport()->installEventFilter(this);
    // Both widgets share one cell and so cover the same area. The text field was created later and
    // lies on top; its transparent background lets the backdrop show through.
    stack->addWidget(m_sampleBackdrop, 0, 0);
    stack->addWidget(m_textExample, 0, 0);
    body->addWidget(m_sampleFrame, 1);

    body->addWidget(buildControls(this));
}

// Builds the card from top to bottom in the order the rows are added, and leaves it to the caller
// to place it.
QWidget *FontView::buildControls(QWidget *parent)
{
    auto *card = new SkinnableContainer(parent);
    card->setObjectName(u"styleControls"_s);
    card->setSkin(new MyBorderSkin(card));
    QWidget *group = card->contentGroup();
    // Set on the group, the sheet reaches the slider inside it.
    group->setStyleSheet(sliderStyle());
    const QSize screen = DeviceScreen::resolution();
    // This must stay the same test as the constructor's, since a fixed width is meant for the card
    // beside the sample. It is capped at half the screen: where 300 scales to 300, a screen 500
    // wide gives 250.
    if (screen.width() >= screen.height())
        card->setFixedWidth(qMin(DeviceScreen::scaled(300), screen.width() / 2));

    auto *column = new QVBoxLayout(group);
    const int inner = DeviceScreen::scaled(14);
    column->setContentsMargins(inner, inner, inner, inner);
    column->setSpacing(DeviceScreen::scaled(6));
    const int rowGap = DeviceScreen::scaled(8);

    column->addWidget(caption(u"FONT_FAMILY"_s, group));
    m_radiogroup1 = new QButtonGroup(this);
    m_radiogroup1->setObjectName(u"radiogroup1"_s);
    auto *families = new QHBoxLayout;
    families->setSpacing(rowGap);
    // Values and labels are paired by position, so another family needs an entry in both lists and
    // a higher loop count.
    const QStringList values = familyValues();
    const QStringList labels { u"FONT_VERDANA"_s, u"FONT_TIMES"_s, u"FONT_COURIER"_s };
    for (int i = 0; i < 3; ++i) {
        auto *radio = new Chip<QRadioButton>(Main::text(labels.at(i)), group);
        radio->setObjectName(u"font"_s + QString::number(i + 1));
        // The record's family value travels with the radio, apart from its label: activate
        // compares it with the record and styleTapped writes it back.
        radio->setProperty("value", values.at(i));
        // Each family's label is written in that family.
        radio->setStyleSheet(u"font-family: \"%1\";"_s.arg(FontLibrary::qtFamily(values.at(i))));
        // The id is the position in familyValues, which familyRadio relies on.
        m_radiogroup1->addButton(radio, i);
        families->addWidget(radio, 1);
        // Unlike toggled, clicked is not sent by setChecked, so filling the chips in activate does
        // not call styleTapped.
        connect(radio, &QAbstractButton::clicked, this, &FontView::styleTapped);
    }
    column->addLayout(families);
    column->addSpacing(rowGap);

    column->addWidget(caption(u"FONT_LOOK"_s, group));
    auto *looks = new QHBoxLayout;
    looks->setSpacing(rowGap);
    m_boldButton = new Chip<QCheckBox>(Main::text(u"FONT_BOLD"_s), group);
    m_boldButton->setObjectName(u"boldButton"_s);
    m_boldButton->setStyleSheet(u"font-weight: bold;"_s);
    m_italButton = new Chip<QCheckBox>(Main::text(u"FONT_ITALIC"_s), group);
    m_italButton->setObjectName(u"italButton"_s);
    m_italButton->setStyleSheet(u"font-style: italic;"_s);
    // These two belong to no button group, so bold and italic can be on together, alone or not at
    // all.
    for (QCheckBox *box : { m_boldButton, m_italButton }) {
        looks->addWidget(box, 1);
        connect(box, &QAbstractButton::clicked, this, &FontView::styleTapped);
    }
    column->addLayout(looks);
    column->addSpacing(rowGap);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(caption(u"FONT_SIZE"_s, group));
    m_sizeValue = new QLabel(group);
    m_sizeValue->setObjectName(u"sizeValue"_s);
    m_sizeValue->setFont(Theme::font(14, true));
    m_sizeValue->setStyleSheet(u"color: white;"_s);
    sizeRow->addStretch(1);
    sizeRow->addWidget(m_sizeValue);
    column->addLayout(sizeRow);
    m_sizeSlider = new QSlider(Qt::Horizontal, group);
    m_sizeSlider->setObjectName(u"sizeSlider"_s);
    m_sizeSlider->setAccessibleName(Main::text(u"FONT_SIZE"_s));
    m_sizeSlider->setRange(MinimumSize, MaximumSize);
    m_sizeSlider->setSingleStep(1);
    m_sizeSlider->setPageStep(4);
    m_sizeSlider->setMinimumHeight(DeviceScreen::scaled(30));
    // Connected only after setRange, which lifts the slider from 0 to MinimumSize and so sends
    // valueChanged. Connected earlier, that would run sizeMoved during construction and store a
    // record holding little but a size.
    connect(m_sizeSlider, &QSlider::valueChanged, this, &FontView::sizeMoved);
    column->addWidget(m_sizeSlider);
    column->addSpacing(rowGap);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(caption(u"FONT_COLOR"_s, group));
    colorRow->addStretch(1);
    m_fontColorPicker = new ColorPicker(group);
    m_fontColorPicker->setObjectName(u"fontColorPicker"_s);
    m_fontColorPicker->setFixedSize(DeviceScreen::scaled(72), DeviceScreen::scaled(34));
    connect(m_fontColorPicker, &ColorPicker::change, this, &FontView::colorChosen);
    colorRow->addWidget(m_fontColorPicker);
    column->addLayout(colorRow);

    // Takes up the spare height, which keeps the save button at the bottom of the card.
    column->addStretch(1);
    m_saveBtn = WideButton::make(
        group, u"saveBtn"_s, u"FONT_SAVE"_s, WideButton::Role::Primary, u"save.png"_s, 24, 44);
    connect(m_saveBtn, &QPushButton::clicked, this, &FontView::save);
    column->addWidget(m_saveBtn);
    return card;
}

// These are the values stored in the record; each goes through FontLibrary::qtFamily before it is
// used as a font family in a style sheet. The order fixes the button ids, so 1 is Times.
QStringList FontView::familyValues()
{
    return { u"Verdana"_s, u"Times"_s, u"Courier"_s };
}

// Gives null for an index that no radio has, such as 3.
QRadioButton *FontView::familyRadio(int index) const
{
    return qobject_cast<QRadioButton *>(m_radiogroup1->button(index));
}

// Changes the caller's record in place and leaves its text alone. Only a class of exactly 160 gets
// size 16; any other value, such as 240, gets 28.
void FontView::applyNewDefaults(QVariantMap &record, int dpiClass)
{
    TextStyleRecord::setColor(record, 0x000000);
    TextStyleRecord::setFamily(record, u"Verdana"_s);
    TextStyleRecord::setWeight(record, u"normal"_s);
    TextStyleRecord::setStyleName(record, u"normal"_s);
    TextStyleRecord::setSize(record, dpiClass == 160 ? 16 : 28);
}

void FontView::activate()
{
    setTitle(Main::text(u"TITLE_FONT"_s));
    m_backBtn->refreshLabel();
    m_saving = false;

    QVariantMap record = data().toMap();
    if (TextStyleRecord::isNew(record))
        applyNewDefaults(record, DeviceScreen::applicationDpi());
    // Stored before the controls are filled, because everything below reads m_record.
    keep(record);

    // Controls set from the record are no choice of the user's: nothing flows back into the record.
    const QSignalBlocker sliderBlocker(m_sizeSlider);
    const TextStyle style = TextStyleRecord::style(m_record);
    // An exclusive group refuses to uncheck its checked radio, so an earlier choice could stay
    // when the record's family matches none. With the rule lifted, each radio simply takes the
    // result of its own comparison.
    m_radiogroup1->setExclusive(false);
    for (QAbstractButton *radio : m_radiogroup1->buttons())
        radio->setChecked(radio->property("value").toString() == style.family);
    m_radiogroup1->setExclusive(true);
    m_boldButton->setChecked(style.weight == u"bold");
    m_italButton->setChecked(style.style == u"italic");
    m_fontColorPicker->setColor(style.color);
    m_sizeSlider->setValue(sizeOf(style));
    // Written here because the blocked slider does not call sizeMoved, which otherwise updates the
    // number.
    m_sizeValue->setText(QString::number(sizeOf(style)));
    m_textExample->setPlainText(TextStyleRecord::text(m_record));
    // Decided by comparing words, so a record whose text happens to read the same counts as the
    // entry text too.
    m_entryTextShown = m_textExample->toPlainText() == Main::text(u"YOUR_TEXT"_s);
    showSampleStyle();
    showBoardBackground();
}

// The one place that assigns m_record, so the record and the view's data change together. Handlers
// should pass a changed copy here and not touch m_record themselves.
void FontView::keep(const QVariantMap &record)
{
    m_record = record;
    // The view's data is the record, so that coming back to this screen starts from the choices made.
    setData(m_record);
}

// Serves all the family, bold and italic chips: it reads every choice afresh and does not ask
// which chip was tapped.
void FontView::styleTapped()
{
    QAbstractButton *chosen = m_radiogroup1->checkedButton();
    // Without a chosen family nothing is stored, bold and italic included, and the sample is drawn
    // from the unchanged record.
    if (chosen) {
        QVariantMap record = m_record;
        TextStyleRecord::setFamily(record, chosen->property("value").toString());
        TextStyleRecord::setWeight(record, m_boldButton->isChecked() ? u"bold"_s : u"normal"_s);
        TextStyleRecord::setStyleName(record, m_italButton->isChecked() ? u"italic"_s : u"normal"_s);
        keep(record);
    }
    showSampleStyle();
}

// Runs for every value the slider passes through, by drag or key, so the sample follows the
// movement. The slider's range already keeps size between 8 and 96.
void FontView::sizeMoved(int size)
{
    QVariantMap record = m_record;
    TextStyleRecord::setSize(record, size);
    keep(record);
    m_sizeValue->setText(QString::number(size));
    showSampleStyle();
}

void FontView::colorChosen()
{
    QVariantMap record = m_record;
    TextStyleRecord::setColor(record, m_fontColorPicker->color());
    keep(record);
    showSampleStyle();
}

// Draws from the record alone, so a change must go through keep before this is called.
void FontView::showSampleStyle()
{
    const TextStyle style = TextStyleRecord::style(m_record);
    const QString family = FontLibrary::qtFamily(style.family);
    const bool bold = style.weight == u"bold";
    const bool italic = style.style == u"italic";
    const quint32 color = style.color;
    // A record size of 0.4 rounds to 0, which is no usable font size; the sample then shows 1
    // pixel while the record keeps its value.
    const int size = qMax(1, sizeOf(style));
    // The application's style sheet sets every widget's family and size; the sample's own sheet wins.
    m_textExample->setStyleSheet(uR"(QTextEdit#textExample {
    background: transparent; border: %1 dashed rgba(20, 184, 166, 150); padding: %2;
    color: %3; font-family: "%4"; font-size: %5px; font-weight: %6; font-style: %7;
}
QTextEdit#textExample:focus { border: %1 solid #14B8A6; })"_s.arg(px(2), px(6), QColor::fromRgb(color).name(),
        family, QString::number(size), bold ? u"bold"_s : u"normal"_s, italic ? u"italic"_s : u"normal"_s));
}

// Falls back to white without a picture when there is no Main instance.
void FontView::showBoardBackground()
{
    const Main *app = Main::instance();
    const QString picture = app ? app->options().row().bgImage : QString();
    const quint32 color = app ? ColorText::read(app->options().row().bgColor) : 0xFFFFFF;
    m_sampleFrame->setStyleSheet(
        u"QWidget#sampleFrame { background: %1; }"_s.arg(QColor::fromRgb(color).name()));
    // A visit that finds the same picture as before does not set it again.
    if (m_sampleBackdrop->source() != picture)
        m_sampleBackdrop->setSource(picture);
    // With no picture the backdrop is hidden and the frame's colour alone lies behind the text.
    m_sampleBackdrop->setVisible(!picture.isEmpty());
}

// The insert answers through the callback, so this returns before the outcome is known; the next
// view is pushed from there.
void FontView::save()
{
    // A second tap while an insert is still running would add the text twice.
    if (m_saving)
        return;
    QVariantMap record = m_record;
    // An empty sample is stored as empty text, not as a missing value.
    const QString text = m_textExample->toPlainText();
    TextStyleRecord::setText(record, text.isNull() ? u""_s : text);
    keep(record);
    // Set before add, so that even a callback run within that call leaves the flag false at the
    // end.
    m_saving = true;
    Main::instance()->ownTexts().add(TextStyleRecord::text(m_record), this, [this](bool ok) {
        m_saving = false;
        // If the user has left the screen meanwhile, the answer brings neither an alert nor a new
        // view. The flag is cleared first in either case.
        if (!isActive())
            return;
        if (!ok) {
            // A failed insert keeps the screen as it is, so the text can be saved again; the record
            // does not go on to the editor.
            OneButtonAlert::tell(this, Main::text(u"ERROR"_s), Main::text(u"FONT_SAVE_ERROR"_s));
            return;
        }
        // The record goes on as it stands now, with any style chosen while the insert was running.
        navigator()->pushView(ScreenNames::transformView, m_record);
    });
}

namespace {

// Whether a key pressed in the sample writes into it, as opposed to moving the focus or the cursor.
bool writes(const QKeyEvent &key)
{
    // Tested as shortcuts first, since the text of such a key need not be printable and the last
    // test could miss it.
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut))
        return true;
    // These keys change the text although they carry control characters or none, which isPrint
    // would turn down.
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    // A letter or a space passes; an arrow or Shift has no text, and Tab's is not printable, so
    // none of them counts as writing.
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

// Sees the event before the sample does and never swallows it itself: a first "a" clears the entry
// text and is then typed, leaving "a" alone.
bool FontView::eventFilter(QObject *watched, QEvent *event)
{
    // The entry text goes at the first touch on the sample or the first key that writes into it,
    // never when the focus arrives: on a desktop the focus may come before the text is shown, or
    // after it, without the user doing anything.
    if (m_entryTextShown) {
        bool first = false;
        if (watched == m_textExample->viewport())
            first = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
        else if (watched == m_textExample && event->type() == QEvent::KeyPress)
            first = writes(*static_cast<QKeyEvent *>(event));
        else if (watched == m_textExample && event->type() == QEvent::InputMethod)
            first = !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty()
                || !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        if (first) {
            // Dropped at the first such event, whatever the text is by then, so the check costs
            // nothing more until the next activation.
            m_entryTextShown = false;
            // Text that no longer reads as the entry text is the user's and stays.
            if (m_textExample->toPlainText() == Main::text(u"YOUR_TEXT"_s))
                m_textExample->clear();
        }
    }
    return View::eventFilter(watched, event);
}
