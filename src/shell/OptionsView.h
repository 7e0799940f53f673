#pragma once

#include "platform/navigation/View.h"

class BackButton;
class OneButtonAlert;
class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;

// The options screen: whether the editor shows guidelines, and whether a picture is cut out with a
// rectangle or a painted area. A choice holds for the run at once; the save button also stores
// both in the options row, for later runs, and goes back.
class OptionsView final : public View
{
    Q_OBJECT

public:
    OptionsView();

    // The values the screen holds: "yes" or "no", and "sq" or "cl".
    QString guidesValue() const { return m_guides; }
    QString cropValue() const { return m_crop; }

    BackButton *backButton() const { return m_backBtn; }
    QButtonGroup *cropGroup() const { return m_radiogroup1; }
    QButtonGroup *guidesGroup() const { return m_radiogroup2; }
    QRadioButton *rectAreaButton() const { return m_rectArea; }
    QRadioButton *arbAreaButton() const { return m_arbArea; }
    QRadioButton *useButton() const { return m_use; }
    QRadioButton *noUseButton() const { return m_noUse; }
    QPushButton *saveButton() const { return m_save; }
    // The message of a save that failed, while it shows.
    OneButtonAlert *failureAlert() const { return m_alert; }

protected:
    void activate() override;

private:
    void cropChosen(QAbstractButton *button);
    void guidesChosen(QAbstractButton *button);
    void save();
    void saved(bool ok);

    BackButton *m_backBtn = nullptr;
    QButtonGroup *m_radiogroup1 = nullptr;
    QButtonGroup *m_radiogroup2 = nullptr;
    QRadioButton *m_rectArea = nullptr;
    QRadioButton *m_arbArea = nullptr;
    QRadioButton *m_use = nullptr;
    QRadioButton *m_noUse = nullptr;
    QPushButton *m_save = nullptr;
    OneButtonAlert *m_alert = nullptr;
    QString m_guides;
    QString m_crop;
    bool m_saving = false;
};
