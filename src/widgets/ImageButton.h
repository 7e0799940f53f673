#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QVariant>

class BitmapImage;
class ImageButtonSkin;

// The app's picture button: one picture and no label, sized by the DPI class, framed in red while
// pressed. Its skin (ImageButtonSkin) provides the picture part "imageDisplay".
class ImageButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius)

public:
    // Border allowance used when the button sizes itself to its picture; shared by all buttons.
    static inline double IMAGE_BORDER = 2;

    explicit ImageButton(QWidget *parent = nullptr);
    ~ImageButton() override;

    // The picture shown: a path or URL (a QString) or a picture in memory (a QImage).
    QVariant source() const { return m_source; }
    void setSource(const QString &path);
    void setSource(const QImage &picture);

    // The wide variant: its picture is half the DPI class wide instead of a third.
    bool audio() const { return m_audio; }
    void setAudio(bool audio);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

    // The spoken name and tooltip of the button.
    void setLabelText(const QString &text);

    ImageButtonSkin *skin() const { return m_skin; }
    // The skin part that shows the picture, or null when the skin has none.
    BitmapImage *imageDisplay() const { return m_imageDisplay; }
    // "up", "over", "down" or "disabled".
    QString skinState() const;

    // The width of the picture part for a DPI class.
    static int pictureWidth(int dpiClass, bool audio);

    QSize sizeHint() const override;

signals:
    // An observable property changed value.
    void propertyChange(const QString &property, const QVariant &oldValue, const QVariant &newValue);

protected:
    virtual void partAdded(const QString &partName, QObject *instance);
    virtual void partRemoved(const QString &partName, QObject *instance);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class ImageButtonSkin;

    void applySource();
    void pictureLoaded();
    void layoutPicture();
    void stateChanged();

    ImageButtonSkin *m_skin = nullptr;
    BitmapImage *m_imageDisplay = nullptr;
    QVariant m_source;
    bool m_audio = false;
    double m_cornerRadius = 8;
    bool m_hovered = false;
};
