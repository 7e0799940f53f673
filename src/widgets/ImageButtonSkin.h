#pragma once

#include <QObject>
#include <QString>

class BitmapImage;
class ImageButton;
class QWidget;

// Draws an ImageButton: the picture part "imageDisplay" and, in the state "down", the red frame
// "border" over it. States "up", "over", "down" and "disabled" follow the button; "disabled" draws
// everything at alpha 0.5.
class ImageButtonSkin final : public QObject
{
    Q_OBJECT

public:
    explicit ImageButtonSkin(ImageButton *host);
    ~ImageButtonSkin() override;

    BitmapImage *imageDisplay() const { return m_imageDisplay; }
    QWidget *border() const { return m_border; }
    QString currentState() const;

    // Shows the parts as the host's state asks.
    void updateState();
    // Places the parts inside the host.
    void layoutParts(int pictureWidth);

private:
    ImageButton *m_host = nullptr;
    BitmapImage *m_imageDisplay = nullptr;
    QWidget *m_border = nullptr;
};
