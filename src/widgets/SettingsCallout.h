#pragma once

#include "platform/popups/CalloutContainer.h"

class QVBoxLayout;

// A callout of settings beside the control that opens it: its controls in one column, in light
// text on the dark panel.
class SettingsCallout : public CalloutContainer
{
    Q_OBJECT

protected:
    SettingsCallout(QWidget *parent, const QString &name, Horizontal horizontal, Vertical vertical);

    // The column of the controls, with the callout's gap around and between them.
    QVBoxLayout *column() const { return m_column; }
    // The gap, in pixels at the DPI class of the run.
    static int gap();

private:
    QVBoxLayout *m_column = nullptr;
};
