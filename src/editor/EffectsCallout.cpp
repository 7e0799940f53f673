/*
 * Edits the shadow or glow of one board element and draws each change at once. edit() copies the
 * element's fields into the controls and opens the pop-up; from then on a change of a control runs
 * apply(), which writes the controls back to the fields and lets showEffectOf() build the drawn
 * effect from them. The fields are the lasting state, and the graphics effect can be made from
 * them again at any time.
 */
#include "EffectsCallout.h"

#include "ColorPicker.h"
#include "FilteredElement.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/pictures/FilterEffect.h"
#include "shell/Main.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

void drawEffect(BoardElement *element, const std::optional<FilterEffect::Parameters> &parameters)
{
    if (!parameters) {
        // Setting null also deletes the effect installed before, as the item owns it.
        element->setGraphicsEffect(nullptr);
        return;
    }
    // An effect already in place only gets new parameters, so dragging the slider does not make a
    // new object at every step. A new effect passes into the element's ownership.
    if (auto *effect = qobject_cast<FilterEffect *>(element->graphicsEffect()))
        effect->setParameters(*parameters);
    else
        element->setGraphicsEffect(new FilterEffect(*parameters));
}

// The effect an element's fields describe, or none.
std::optional<FilterEffect::Parameters> parametersOf(const FilteredElement &element)
{
    const QColor rgb = QColor::fromRgb(element.filtercolor & 0xFFFFFF);
    if (element.filtertype == u"shadow")
        return FilterEffect::shadow(element.filtersize, rgb, element.filternok);
    if (element.filtertype == u"glow")
        return FilterEffect::glow(element.filtersize, rgb, element.filternok);
    // Every other type text, "none" included, means no effect.
    return std::nullopt;
}

} // namespace

EffectsCallout::EffectsCallout(QWidget *parent)
    : SettingsCallout(parent, u"filterWnd"_s, Horizontal::Before, Vertical::Middle)
{
    QWidget *content = contentGroup();

    // A button group is exclusive by default, so checking one kind unchecks the others and
    // checkedButton() tells which is chosen.
    m_filtersGroup = new QButtonGroup(this);
    auto *kinds = new QHBoxLayout;
    kinds->setSpacing(gap() * 2);
    const auto radio = [&](const QString &name, const QString &key) {
        auto *button = new QRadioButton(Main::text(key), content);
        button->setObjectName(name);
        button->setFont(Theme::font(15));
        m_filtersGroup->addButton(button);
        kinds->addWidget(button);
        return button;
    };
    m_noneRadio = radio(u"noneRadio"_s, u"NONE"_s);
    m_shadowRadio = radio(u"shadowRadio"_s, u"SHADOW"_s);
    m_glowRadio = radio(u"glowRadio"_s, u"GLOW"_s);
    column()->addLayout(kinds);

    m_knockCheck = new QCheckBox(Main::text(u"EFFECT_KNOCKOUT"_s), content);
    m_knockCheck->setObjectName(u"knockCheck"_s);
    m_knockCheck->setFont(Theme::font(15));
    column()->addWidget(m_knockCheck);

    auto *strength = new QLabel(Main::text(u"EFFECT_STRENGTH"_s), content);
    strength->setFont(Theme::font(13, true));
    m_effectSlider = new QSlider(Qt::Horizontal, content);
    m_effectSlider->setObjectName(u"effectSlider"_s);
    m_effectSlider->setRange(0, 30);
    m_effectSlider->setMinimumWidth(DeviceScreen::scaled(200));
    column()->addWidget(strength);
    column()->addWidget(m_effectSlider);

    auto *colourRow = new QHBoxLayout;
    auto *colour = new QLabel(Main::text(u"EFFECT_COLOR"_s), content);
    colour->setFont(Theme::font(13, true));
    m_effectColorPicker = new ColorPicker(content);
    m_effectColorPicker->setObjectName(u"effectColorPicker"_s);
    colourRow->addWidget(colour);
    colourRow->addStretch(1);
    colourRow->addWidget(m_effectColorPicker);
    column()->addLayout(colourRow);

    auto *buttons = new QHBoxLayout;
    auto *clearButton = new QPushButton(Main::text(u"EFFECT_CLEAR"_s), content);
    clearButton->setObjectName(u"clearEffectsBtn"_s);
    auto *done = new QPushButton(Main::text(u"EFFECT_CLOSE"_s), content);
    done->setObjectName(u"closeEffectsBtn"_s);
    done->setProperty("role", u"primary"_s);
    buttons->addWidget(clearButton);
    buttons->addWidget(done);
    column()->addLayout(buttons);

    connect(m_filtersGroup, &QButtonGroup::buttonClicked, this, &EffectsCallout::apply);
    // toggled and valueChanged also fire when code sets the controls, not just for the user;
    // edit() therefore blocks them while it loads an element.
    connect(m_knockCheck, &QCheckBox::toggled, this, &EffectsCallout::apply);
    connect(m_effectSlider, &QSlider::valueChanged, this, &EffectsCallout::apply);
    connect(m_effectColorPicker, &ColorPicker::change, this, &EffectsCallout::apply);
    connect(clearButton, &QPushButton::clicked, this, &EffectsCallout::clear);
    connect(done, &QPushButton::clicked, this, [this] { close(); });
}

void EffectsCallout::edit(FilteredElement *element, QWidget *anchor)
{
    m_element = element;
    // Matters when edit() is called with the pop-up already open: m_element is the new element by
    // now, and without the blockers setting the check box would run apply() and write the previous
    // element's strength and colour into it. The colour field needs no blocker, as setColor()
    // sends nothing.
    const QSignalBlocker radios(m_filtersGroup);
    const QSignalBlocker knockout(m_knockCheck);
    const QSignalBlocker slider(m_effectSlider);
    QRadioButton *chosen = element->filtertype == u"shadow" ? m_shadowRadio
        : element->filtertype == u"glow"                    ? m_glowRadio
                                                            : m_noneRadio;
    chosen->setChecked(true);
    m_knockCheck->setChecked(element->filternok);
    // The slider has whole steps from 0 to 30: a size of 7.6 shows as 8 and one of 45 as 30. The
    // element keeps its own value until a control is changed, when apply() stores the slider's.
    m_effectSlider->setValue(int(std::lround(element->filtersize)));
    m_effectColorPicker->setColor(element->filtercolor);
    open(anchor, false);
}

void EffectsCallout::apply()
{
    FilteredElement *element = m_element;
    // Ignores signals that arrive while the pop-up is closed or no element is held.
    if (!isOpen() || !element)
        return;
    if (m_filtersGroup->checkedButton() == m_noneRadio) {
        // The other three fields keep their values for the next time an effect is chosen.
        element->filtertype = u"none"_s;
    } else {
        // The "none" button is ruled out above, so whatever is not glow counts as shadow.
        element->filtertype = m_filtersGroup->checkedButton() == m_glowRadio ? u"glow"_s : u"shadow"_s;
        element->filternok = m_knockCheck->isChecked();
        element->filtersize = m_effectSlider->value();
        element->filtercolor = m_effectColorPicker->color();
    }
    showEffectOf(element);
}

void EffectsCallout::clear()
{
    if (FilteredElement *element = m_element) {
        // Unlike choosing "none", this also resets knockout, strength and colour. The controls
        // keep their old settings, which does no harm because the next edit() loads them afresh.
        drawEffect(element, std::nullopt);
        element->filtertype = u"none"_s;
        element->filternok = false;
        element->filtersize = 0;
        element->filtercolor = 0;
    }
    close();
}

void EffectsCallout::showEffectOf(BoardElement *element)
{
    // Callers may pass any board element: the cast gives null for null and for elements without
    // effect fields, and nothing is drawn or removed.
    if (auto *filtered = qobject_cast<FilteredElement *>(element))
        drawEffect(filtered, parametersOf(*filtered));
}
