#pragma once

#include <QImage>
#include <QWidget>

// The recorder's level meter: a dial face with a needle, the child "pointer", that the recorder
// turns clockwise by the microphone's level, 0 to 100 degrees, from the scale's 0 on the left to its
// 100 near the top. The meter keeps the face's proportions within the size it is given.
class SingleVU final : public QWidget
{
    Q_OBJECT

public:
    // The needle: it turns about the face's pivot, by rotation() degrees clockwise.
    class Pointer final : public QWidget
    {
    public:
        explicit Pointer(SingleVU *meter);
        double rotation() const { return m_rotation; }
        void setRotation(double degrees);

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        SingleVU *m_meter;
        double m_rotation = 0;
    };

    explicit SingleVU(QWidget *parent = nullptr);

    Pointer *pointer() const { return m_pointer; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class Pointer;

    // Where the face is drawn inside the widget, keeping its proportions.
    QRectF faceRect() const;

    QImage m_face;
    QImage m_needle;
    Pointer *m_pointer = nullptr;
};
