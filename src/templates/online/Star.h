#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

// A star of a rating: full, half or empty, each its own picture. The large one (40 x 38 at DPI class
// 160, larger in proportion at the higher classes) is the input of a vote; Star_small draws a
// board's rating in the gallery's rows. A star starts full.
class Star : public QWidget
{
    Q_OBJECT

public:
    enum class State
    {
        Full,
        Half,
        Empty
    };

    explicit Star(QWidget *parent = nullptr);

    State state() const { return m_state; }
    void setState(State state);
    // "full", "half" or "empty".
    QString currentState() const { return stateName(m_state); }
    static QString stateName(State state);

    // The picture the star shows now.
    QImage picture() const;
    // The size of a star given for DPI class 160 at a DPI class.
    static QSize sizeAt(const QSize &sizeAt160, int dpiClass);
    static constexpr QSize largeSize { 40, 38 };

    QSize sizeHint() const override { return m_size; }

signals:
    // A tap went down and came up on the star.
    void clicked();

protected:
    // A star of sizeAt160 (at DPI class 160) whose pictures are the install folder's
    // "icons/<prefix>full.png" and the like, drawn at twice that size so that they stay sharp at 320.
    Star(const QSize &sizeAt160, const QString &picturePrefix, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize m_size;
    QString m_prefix;
    State m_state = State::Full;
    bool m_pressed = false;
};
