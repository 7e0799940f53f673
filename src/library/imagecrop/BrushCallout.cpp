/*
 * Offers a slider for the brush width and a switch between drawing and erasing. Changes by the
 * user go out as brushSizeChanged and brushModeChanged; showValues() works the other way and puts
 * given values into the controls without sending those signals. The size label listens to the
 * slider directly, while the mode label is written by showMode(), called from the switch's handler
 * and from showValues().
 */
#include "BrushCallout.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "shell/Main.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

BrushCallout::BrushCallout(QWidget *parent)
    : SettingsCallout(parent, u"brushCallout"_s, Horizontal::End, Vertical::After)
{
    QWidget *content = contentGroup();

    auto *title = new QLabel(Main::text(u"CROP_BRUSH"_s), content);
    title->setFont(Theme::font(16, true));
    column()->addWidget(title);

    auto *sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(gap());
    auto *sizeLabel = new QLabel(Main::text(u"BRUSH_SIZE"_s), content);
    sizeLabel->setFont(Theme::font(15));
    m_sizeSlider = new QSlider(Qt::Horizontal, content);
    m_sizeSlider->setObjectName(u"sizeSlider"_s);
    m_sizeSlider->setRange(smallestBrush, largestBrush);
    m_sizeSlider->setMinimumWidth(DeviceScreen::scaled(180));
    m_sizeSlider->setAccessibleName(Main::text(u"BRUSH_SIZE"_s));
    sizeLabel->setBuddy(m_sizeSlider);
    // The width in pixels, beside the slider, so the user sees what a stroke will be.
    auto *sizeValue = new QLabel(content);
    sizeValue->setObjectName(u"sizeValue"_s);
    sizeValue->setFont(Theme::font(15));
    // Room for three digits, so the slider keeps its length when the value goes from 9 to 10 or
    // from 99 to 100.
    sizeValue->setMinimumWidth(QFontMetrics(sizeValue->font()).horizontalAdvance(u"000"_s));
    sizeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // valueChanged reports later changes only, so the first text is set by hand, after setRange()
    // has brought the slider into its range.
    sizeValue->setText(QString::number(m_sizeSlider->value()));
    connect(m_sizeSlider, &QSlider::valueChanged, sizeValue,
        [sizeValue](int value) { sizeValue->setText(QString::number(value)); });
    connect(m_sizeSlider, &QSlider::valueChanged, this, [this](int value) { emit brushSizeChanged(value); });
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_sizeSlider, 1);
    sizeRow->addWidget(sizeValue);
    column()->addLayout(sizeRow);

    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(gap());
    m_switch1 = new QCheckBox(content);
    m_switch1->setObjectName(u"switch1"_s);
    m_switch1->setAccessibleName(Main::text(u"DRAW"_s));
    // Has no text until showMode() first runs, through showValues() or a toggle of the switch.
    m_toggleText = new QLabel(content);
    m_toggleText->setObjectName(u"toggleText"_s);
    m_toggleText->setFont(Theme::font(15));
    m_toggleText->setBuddy(m_switch1);
    connect(m_switch1, &QCheckBox::toggled, this, [this](bool draw) {
        showMode(draw);
        emit brushModeChanged(draw);
    });
    modeRow->addWidget(m_switch1);
    modeRow->addWidget(m_toggleText, 1);
    column()->addLayout(modeRow);

    m_closeButton = new QPushButton(Main::text(u"CLOSE"_s), content);
    m_closeButton->setObjectName(u"closeButton"_s);
    m_closeButton->setFont(Theme::font(15));
    connect(m_closeButton, &QPushButton::clicked, this, [this] { close(); });
    column()->addWidget(m_closeButton);
}

void BrushCallout::showValues(qreal brushSize, bool brushMode)
{
    // The switch itself is blocked, so its handler does not run and showMode() has to be called
    // below. The slider is left unblocked because the size label needs its signal; blocking this
    // object instead silences brushSizeChanged.
    const QSignalBlocker modeQuiet(m_switch1);
    {
        // The value label follows the slider; the screen hears nothing of it.
        const QSignalBlocker sizeQuiet(this);
        // A size of 12.6 is rounded to 13; setValue() then keeps the number between smallestBrush
        // and largestBrush.
        m_sizeSlider->setValue(qRound(brushSize));
    }
    m_switch1->setChecked(brushMode);
    showMode(brushMode);
}

void BrushCallout::showMode(bool draw)
{
    m_toggleText->setText(Main::text(draw ? u"DRAW"_s : u"ERASE"_s));
}

// A touch beside the panel of the open callout closes it, as the close button does.
void BrushCallout::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from going on to the parent widget, even when isModal() is false
    // and nothing is closed.
    event->accept();
    if (isModal() && !panel()->geometry().contains(event->position().toPoint()))
        close();
}
