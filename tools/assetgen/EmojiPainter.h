#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringView>

class QPainter;
class QRectF;

// Draws emoji sequences with one colour emoji font only, never with a fallback font, and refuses
// sequences that the font cannot show as a single glyph.
class EmojiPainter
{
public:
    explicit EmojiPainter(QString family);

    // Reads a file-name style sequence such as "1f468-200d-1f373" (lower-case hex joined by '-').
    static bool parseSequence(QStringView text, QList<char32_t> *codePoints, QString *error);

    // Renders the glyph centred in a transparent square of `size` pixels, its larger side `fill` of it.
    QImage render(const QList<char32_t> &codePoints, int size, qreal fill, QString *error) const;

    // Draws a sequence into `target` for illustrations. On failure keeps the first error in `error`.
    bool draw(QPainter *painter, const QRectF &target, QStringView sequence, QString *error) const;

    const QString &family() const { return m_family; }

private:
    static bool isJoinerOrSelector(char32_t codePoint);

    QString m_family;
};
