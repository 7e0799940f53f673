#pragma once

#include "PlaySoundEvent.h"
#include "shell/BoardElement.h"

class ImageButton;
class QGraphicsProxyWidget;

// A voice record on the board: its play/stop button and its name side by side, centred, with an
// inner space of 20 pixels on every side and a dark glow that keeps it readable on any background.
class MyAudio final : public BoardElement
{
    Q_OBJECT

public:
    explicit MyAudio(QGraphicsItem *parent = nullptr);

    static constexpr double innerSpace = 20;

    Kind kind() const override { return Kind::Voice; }
    ElementContent content() const override;

    ImageButton *playBtn() const { return m_playBtn; }
    // The text the label shows.
    QString audioText() const { return m_nameSound; }

    // The record's storage URL.
    QString pathToSound;
    QString nameSound() const { return m_nameSound; }
    void setNameSound(const QString &name);
    // Whether this element's record is playing.
    bool isPlaying = false;

    // A tap on the play button: toggles playing and sends one play request.
    void togglePlaying();
    // Shows the play picture again and clears isPlaying (the end of its sound).
    void showStopped();

    bool ownsPressAt(const QPointF &local) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void nameSoundChanged();
    void playSound(const PlaySoundEvent &event);

protected:
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    void layoutParts();
    void placeButton();
    QRectF labelRect() const;
    QFont labelFont() const;

    ImageButton *m_playBtn = nullptr;
    QGraphicsProxyWidget *m_button = nullptr;
    QString m_nameSound;
};
