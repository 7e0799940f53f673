#pragma once

#include "platform/popups/PopUpContainer.h"

class AlertPanel;
class QLineEdit;
class QPushButton;

// The recorder's naming pop-up over the whole screen: a card with a question, the text field
// "recordName" and the buttons Cancel and OK. It does not close by itself: the recorder closes it
// on Cancel, and on OK once the record has been stored.
class RecordNameAlert final : public PopUpContainer
{
    Q_OBJECT

public:
    explicit RecordNameAlert(QWidget *parent);

    QLineEdit *recordName() const { return m_recordName; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *okButton() const { return m_ok; }

signals:
    void cancelled();
    void confirmed(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AlertPanel *m_panel = nullptr;
    QLineEdit *m_recordName = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};
