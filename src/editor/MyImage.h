#pragma once

#include "FilteredElement.h"

#include <QImage>

class PictureCache;

// A picture on the board: a catalogue picture, an own picture or a web picture, stretched to its box
// and drawn without smoothing.
class MyImage final : public FilteredElement
{
    Q_OBJECT

public:
    explicit MyImage(QGraphicsItem *parent = nullptr);

    // The one picture cache of all picture elements, for the whole run.
    static PictureCache &s_c();

    Kind kind() const override { return Kind::Picture; }
    ElementContent content() const override;

    QString source() const { return m_source; }
    // Loads the picture; an element given no size takes the picture's natural size.
    void setSource(const QString &source);
    bool isLoaded() const { return !m_picture.isNull(); }
    QSize naturalSize() const { return m_picture.size(); }

    // "global" for a catalogue picture, "my" for an own or a web picture.
    QString typeSymbol;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The picture has loaded (or failed to: then a placeholder shows).
    void pictureReady();

private:
    void show(const QImage &picture);

    QString m_source;
    QImage m_picture;
    bool m_failed = false;
};
