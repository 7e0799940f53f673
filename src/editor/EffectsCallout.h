#pragma once

#include "widgets/SettingsCallout.h"

#include <QPointer>

class BoardElement;
class ColorPicker;
class FilteredElement;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QSlider;

// The editor's effects callout: the shadow or glow of one picture or text, its knockout, strength
// and colour. Every change shows on the element at once; there is nothing to confirm.
class EffectsCallout final : public SettingsCallout
{
    Q_OBJECT

public:
    explicit EffectsCallout(QWidget *parent);

    // Opens beside anchor on element's values; showing them changes nothing.
    void edit(FilteredElement *element, QWidget *anchor);
    // Takes the controls' values into the element and draws its effect.
    void apply();
    // Takes the effect off the element, all its values to nothing, and closes.
    void clear();

    // Draws an element's effect from its fields; a voice element keeps its own glow.
    static void showEffectOf(BoardElement *element);

    QRadioButton *noneRadio() const { return m_noneRadio; }
    QRadioButton *shadowRadio() const { return m_shadowRadio; }
    QRadioButton *glowRadio() const { return m_glowRadio; }
    QCheckBox *knockCheck() const { return m_knockCheck; }
    QSlider *effectSlider() const { return m_effectSlider; }
    ColorPicker *effectColorPicker() const { return m_effectColorPicker; }

private:
    QPointer<FilteredElement> m_element;
    QButtonGroup *m_filtersGroup = nullptr;
    QRadioButton *m_noneRadio = nullptr;
    QRadioButton *m_shadowRadio = nullptr;
    QRadioButton *m_glowRadio = nullptr;
    QCheckBox *m_knockCheck = nullptr;
    QSlider *m_effectSlider = nullptr;
    ColorPicker *m_effectColorPicker = nullptr;
};
