#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The card in the middle of a message or question pop-up ("panelBox"): a title, a message and the
// pop-up's buttons. It can act as one big button.
class AlertPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit AlertPanel(QWidget *parent);

    void setTitle(const QString &title);
    void setMessage(const QString &message);
    QString title() const;
    QString message() const;
    QVBoxLayout *buttonArea() const { return m_buttons; }

    // Gives the card its width; its height follows from the wrapped texts.
    void setPanelWidth(int width);

    // Taps anywhere on the card send clicked().
    void setClickable(bool clickable) { m_clickable = clickable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QVBoxLayout *m_buttons = nullptr;
    void refit();

    int m_width = 0;
    bool m_clickable = false;
    bool m_pressed = false;
};
