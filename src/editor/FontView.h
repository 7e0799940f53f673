#pragma once

#include "platform/navigation/View.h"

#include <QVariantMap>

class BackButton;
class BitmapImage;
class ColorPicker;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;

// The text style editor: shows a text as a sample in the chosen family, weight, style, size and
// colour, and lets the user edit it. It works on the text style record it was pushed with ("new" for
// a text that goes onto the board, "old" for one already there), keeping the view's data up to date
// with every choice. Save adds the text to the user's own affirmations and opens the editor with the
// record.
class FontView final : public View
{
    Q_OBJECT

public:
    // The size slider's range; both default sizes lie within it.
    static constexpr int MinimumSize = 8;
    static constexpr int MaximumSize = 96;

    FontView();

    // The record as edited so far.
    QVariantMap record() const { return m_record; }
    // The defaults a "new" record takes at each activation, for a DPI class.
    static void applyNewDefaults(QVariantMap &record, int dpiClass);
    // The three family values, in the order of the radios.
    static QStringList familyValues();

    BackButton *backButton() const { return m_backBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QTextEdit *textExample() const { return m_textExample; }
    QButtonGroup *radioGroup() const { return m_radiogroup1; }
    QRadioButton *familyRadio(int index) const;
    QCheckBox *boldButton() const { return m_boldButton; }
    QCheckBox *italButton() const { return m_italButton; }
    QSlider *sizeSlider() const { return m_sizeSlider; }
    ColorPicker *fontColorPicker() const { return m_fontColorPicker; }
    QPushButton *saveButton() const { return m_saveBtn; }

protected:
    void activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleTapped();
    void sizeMoved(int size);
    void colorChosen();
    void save();
    void showSampleStyle();
    void showBoardBackground();
    void keep(const QVariantMap &record);
    QWidget *buildControls(QWidget *parent);

    QVariantMap m_record;
    bool m_saving = false;
    // The sample shows the entry text, which the user's first touch or typing key takes away.
    bool m_entryTextShown = false;

    BackButton *m_backBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QWidget *m_sampleFrame = nullptr;
    BitmapImage *m_sampleBackdrop = nullptr;
    QTextEdit *m_textExample = nullptr;
    QButtonGroup *m_radiogroup1 = nullptr;
    QCheckBox *m_boldButton = nullptr;
    QCheckBox *m_italButton = nullptr;
    QSlider *m_sizeSlider = nullptr;
    QLabel *m_sizeValue = nullptr;
    ColorPicker *m_fontColorPicker = nullptr;
    QPushButton *m_saveBtn = nullptr;
};
