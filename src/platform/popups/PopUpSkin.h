#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class PopUpContainer;
class QGraphicsOpacityEffect;
class QVariantAnimation;

// The standard skin of a pop-up container: the group "chrome" over the whole pop-up holding the
// host's "contentGroup", drawn over the host's background colour at its alpha. Its states are
// "normal", "disabled" (drawn at alpha 0.5), and "closed" and "disabledAndClosed" (the state group
// "closedGroup", which hides the chrome). Moving between a closed and an open state fades.
class PopUpSkin : public QWidget
{
    Q_OBJECT

public:
    explicit PopUpSkin(PopUpContainer *host);

    PopUpContainer *host() const { return m_host; }
    QWidget *chrome() const { return m_chrome; }
    QWidget *contentGroup() const { return m_contentGroup; }

    QString currentState() const { return m_state; }
    // Moves to a state; between the closed and the open states with a fade of fadeDuration().
    void setCurrentState(const QString &state);
    static bool isClosedState(const QString &state);

    static int fadeDuration();
    static void setFadeDuration(int milliseconds);

signals:
    // The move to state has finished (at once, or when its fade has ended).
    void stateReached(const QString &state);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Draws behind the chrome; the standard skin fills with the host's background colour style.
    virtual void drawBackground(QPainter &painter);

private:
    void setOpacity(double opacity);

    PopUpContainer *m_host = nullptr;
    QWidget *m_chrome = nullptr;
    QWidget *m_contentGroup = nullptr;
    QString m_state = QStringLiteral("closed");
    QPointer<QVariantAnimation> m_fade;
    QGraphicsOpacityEffect *m_opacity = nullptr;
};
