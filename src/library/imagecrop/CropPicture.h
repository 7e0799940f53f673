#pragma once

#include <QImage>
#include <QWidget>

// The picture being cut, over the whole screen: shown whole and centred, made smaller to fit the
// screen but never larger than it is. It keeps what it shows as one picture of its own size, clear
// where the picture does not reach, from which the crop editor cuts.
class CropPicture final : public QWidget
{
    Q_OBJECT

public:
    explicit CropPicture(QWidget *parent);

    // Shows picture; a null picture empties the component.
    void setPicture(const QImage &picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Where the picture lies, in the component's (the screen's) coordinates.
    QRect pictureRect() const { return m_pictureRect; }
    // The component as shown: its size, premultiplied, transparent outside pictureRect().
    const QImage &shown() const { return m_shown; }

    // Where a picture of size lands in an area: centred, made smaller to fit, never larger.
    static QRect fitted(const QSize &picture, const QSize &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    QImage m_picture;
    QImage m_shown;
    QRect m_pictureRect;
};
