#pragma once

#include <QImage>
#include <QString>

class HandleControl;
class QPainter;

// Draws a handle of the transform-handle control: one picture, centred in a square of the handle's
// side. The states ("controlActive", "anchorActive", "normal", "hovered" for handles; "up", "over",
// "down", "disabled" for buttons) all look the same unless a subclass says otherwise.
class HandleSkin
{
public:
    explicit HandleSkin(const QString &picture, const QString &initialState);
    virtual ~HandleSkin() = default;

    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state) { m_state = state; }

    virtual void paint(QPainter &painter, const HandleControl &handle) const;

private:
    QImage m_picture;
    QString m_state;
};
