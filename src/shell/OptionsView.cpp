/*
 * Lets the user pick two settings, each through a pair of radio buttons. Activation loads both
 * from the options store into the buttons and the two members; a click turns the checked button
 * back into a stored code and hands it to the store at once. Saving passes both codes to the store
 * and waits for its answer, which either closes the screen or opens the alert.
 */
#include "OptionsView.h"

#include "Main.h"
#include "ScreenNames.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/SkinnableContainer.h"
#include "widgets/BackButton.h"
#include "widgets/MyBorderSkin.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WideButton.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The value of a radio button is the text of its key, as the group compares it.
const char *const valueProperty = "value";

// Word wrap makes the label's height depend on its width, which the panel's minimum height takes
// into account.
QLabel *label(const QString &key, double size, bool bold, const QString &color, QWidget *parent)
{
    auto *label = new QLabel(Main::text(key), parent);
    label->setFont(Theme::font(size, bold));
    label->setStyleSheet(u"color: %1;"_s.arg(color));
    label->setWordWrap(true);
    return label;
}

QRadioButton *choice(const QString &objectName, const QString &valueKey, QWidget *parent)
{
    auto *button = new QRadioButton(Main::text(valueKey), parent);
    button->setObjectName(objectName);
    // Holds the text in the current language, not the key, so a comparison must look up the same
    // key through Main::text().
    button->setProperty(valueProperty, Main::text(valueKey));
    button->setFont(Theme::font(16));
    button->setStyleSheet(u"QRadioButton { color: white; padding: %1px 0; }"_s.arg(DeviceScreen::scaled(4)));
    return button;
}

// Gives an empty text when no button is checked; the handlers then fall to their second value,
// "no" or "cl", as long as the first choice's text isn't empty.
QString valueOf(QAbstractButton *button)
{
    return button ? button->property(valueProperty).toString() : QString();
}

} // namespace

OptionsView::OptionsView()
{
    setObjectName(ScreenNames::optionsView);
    setTitle(Main::text(u"TITLE_OPTIONS"_s));
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(12);
    column->setContentsMargins(gap, gap, gap, gap);

    auto *panel = new SkinnableContainer(this);
    panel->setObjectName(u"optionsPanel"_s);
    panel->setSkin(new MyBorderSkin(panel));
    // At a scale of 1, a screen 400 wide gives 400 - 24 = 376, while one 800 wide stops at 420.
    panel->setFixedWidth(qMin(DeviceScreen::resolution().width() - 2 * gap, DeviceScreen::scaled(420)));
    QWidget *content = panel->contentGroup();
    auto *controls = new QVBoxLayout(content);
    const int inner = DeviceScreen::scaled(18);
    controls->setContentsMargins(inner, inner, inner, inner);
    controls->setSpacing(DeviceScreen::scaled(4));

    // Each option: its heading, a line on what it does, and its two choices.
    const auto section = [this, controls, content](const QString &objectName, const QString &headingKey,
                             const QString &hintKey, QRadioButton *first, QRadioButton *second) {
        // A button group is exclusive by default, so checking one choice unchecks the other. Two
        // separate groups keep guides and crop independent, although all four buttons share one
        // parent.
        auto *group = new QButtonGroup(this);
        group->setObjectName(objectName);
        controls->addWidget(label(headingKey, 17, true, u"white"_s, content));
        controls->addWidget(label(hintKey, 13, false, u"#94A3B8"_s, content));
        for (QRadioButton *choice : { first, second }) {
            group->addButton(choice);
            controls->addWidget(choice);
        }
        return group;
    };
    m_use = choice(u"useGuides"_s, u"USE"_s, content);
    m_noUse = choice(u"noGuides"_s, u"NO_USE"_s, content);
    m_radiogroup2 = section(u"radiogroup2"_s, u"OPTIONS_GUIDES"_s, u"OPTIONS_GUIDES_HINT"_s, m_use, m_noUse);
    // buttonClicked comes from a click, not from setChecked(), so filling in the buttons in
    // activate() writes nothing back to the store.
    connect(m_radiogroup2, &QButtonGroup::buttonClicked, this, &OptionsView::guidesChosen);
    controls->addSpacing(DeviceScreen::scaled(14));
    m_rectArea = choice(u"rectArea"_s, u"RECT_AREA"_s, content);
    m_arbArea = choice(u"arbArea"_s, u"ARB_AREA"_s, content);
    m_radiogroup1
        = section(u"radiogroup1"_s, u"OPTIONS_CROP"_s, u"OPTIONS_CROP_HINT"_s, m_rectArea, m_arbArea);
    connect(m_radiogroup1, &QButtonGroup::buttonClicked, this, &OptionsView::cropChosen);

    controls->addSpacing(DeviceScreen::scaled(18));
    m_save = WideButton::make(
        content, u"saveBtn"_s, u"OPTIONS_SAVE"_s, WideButton::Role::Primary, u"save.png"_s, 26);
    connect(m_save, &QPushButton::clicked, this, &OptionsView::save);
    controls->addWidget(m_save);
    // The panel is as high as its wrapped texts need at its width; the column would squeeze it to
    // the height of their widest lines.
    panel->setMinimumHeight(panel->heightForWidth(panel->width()));

    column->addStretch(1);
    column->addWidget(panel, 0, Qt::AlignHCenter);
    column->addStretch(1);

    m_alert = new OneButtonAlert(this);
    m_alert->setFirstBtnText(u"OK"_s);
}

// Reads the row afresh at each activation. A value other than "yes" or "sq", an empty one
// included, becomes "no" or "cl", so the members hold one of the two codes before save() uses
// them.
void OptionsView::activate()
{
    m_backBtn->refreshLabel();
    const OptionsStore::Row &row = Main::instance()->options().row();
    m_guides = row.useGuides == u"yes" ? u"yes"_s : u"no"_s;
    (m_guides == u"yes" ? m_use : m_noUse)->setChecked(true);
    m_crop = row.crop == u"sq" ? u"sq"_s : u"cl"_s;
    (m_crop == u"sq" ? m_rectArea : m_arbArea)->setChecked(true);
}

void OptionsView::cropChosen(QAbstractButton *)
{
    // With the rectangle button checked, its value equals the RECT_AREA text and the code is "sq";
    // otherwise it is "cl".
    m_crop = valueOf(m_radiogroup1->checkedButton()) == Main::text(u"RECT_AREA"_s) ? u"sq"_s : u"cl"_s;
    Main::instance()->options().setCrop(m_crop);
}

void OptionsView::guidesChosen(QAbstractButton *)
{
    m_guides = valueOf(m_radiogroup2->checkedButton()) == Main::text(u"USE"_s) ? u"yes"_s : u"no"_s;
    Main::instance()->options().setUseGuides(m_guides);
}

void OptionsView::save()
{
    // One save at a time: a second tap while the first is stored would pop a second screen.
    if (m_saving)
        return;
    // Set before the store is called, so that saved() can clear it even if the answer comes at
    // once.
    m_saving = true;
    m_save->setEnabled(false);
    Main::instance()->options().storeGuidesAndCrop(m_guides, m_crop, this, [this](bool ok) { saved(ok); });
}

// A failed save leaves the screen open; the choices still hold for this run.
void OptionsView::saved(bool ok)
{
    // Released on success and failure alike, so the user can try again after an error and the
    // button works if the screen is shown again.
    m_saving = false;
    m_save->setEnabled(true);
    if (!ok) {
        m_alert->setTitleText(Main::text(u"ERROR"_s));
        m_alert->setLabelText(Main::text(u"OPTIONS_SAVE_FAILED"_s));
        m_alert->open(this, true);
        return;
    }
    // The answer may come after the user has left; popping then would close whichever screen is on
    // top instead of this one.
    if (isActive())
        navigator()->popView();
}
