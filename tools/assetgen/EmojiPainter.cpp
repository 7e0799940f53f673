#include "EmojiPainter.h"

#include "ImageEffects.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// The colour font carries its bitmaps at this pixel size; drawing at it avoids resampling twice.
constexpr int NativePixelSize = 109;
constexpr int CanvasSize = 256;
// Anything with fewer visible pixels than this is a blank or a stray mark, not a picture.
constexpr int MinimumVisiblePixels = 200;
} // namespace

EmojiPainter::EmojiPainter(QString family) : m_family(std::move(family))
{ }

bool EmojiPainter::parseSequence(QStringView text, QList<char32_t> *codePoints, QString *error)
{
    codePoints->clear();
    const QList<QStringView> parts = text.split(u'-');
    for (QStringView part : parts) {
        bool ok = !part.isEmpty() && part.size() <= 6;
        for (QChar c : part)
            ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
        const uint value = ok ? part.toUInt(&ok, 16) : 0;
        if (!ok || value == 0 || value > 0x10FFFF) {
            *error = u"\"%1\" is not a sequence of lower-case hex code points joined by '-'"_s.arg(text);
            return false;
        }
        codePoints->append(char32_t(value));
    }
    return true;
}

bool EmojiPainter::isJoinerOrSelector(char32_t codePoint)
{
    return codePoint == 0x200D || codePoint == 0xFE0E || codePoint == 0xFE0F;
}

QImage EmojiPainter::render(const QList<char32_t> &codePoints, int size, qreal fill, QString *error) const
{
    QFont font(m_family);
    font.setPixelSize(NativePixelSize);
    // Without merging Qt cannot borrow a glyph from another font, so what we draw is really this font's.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferQuality));

    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName() != m_family) {
        *error = u"font \"%1\" is not available"_s.arg(m_family);
        return {};
    }
    // The font's sequences are keyed without variation selectors (it has no glyph for them), so they are
    // dropped before shaping; the zero-width joiner stays because the ligatures need it.
    QString text;
    for (char32_t cp : codePoints) {
        if (cp == 0xFE0E || cp == 0xFE0F)
            continue;
        if (!isJoinerOrSelector(cp) && !raw.supportsCharacter(cp)) {
            const QString hex = QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
            *error = u"U+%1 has no glyph in %2"_s.arg(hex, m_family);
            return {};
        }
        text += QString::fromUcs4(&cp, 1);
    }
    if (text.isEmpty()) {
        *error = u"the sequence holds only joiners or variation selectors"_s;
        return {};
    }

    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(CanvasSize * 4);
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    if (glyphs != 1) {
        *error = u"%1 has no single glyph for this sequence (it shapes to %2 glyphs)"_s.arg(m_family).arg(
            glyphs);
        return {};
    }

    QImage canvas(CanvasSize, CanvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        layout.draw(
            &painter, QPointF((CanvasSize - line.naturalTextWidth()) / 2, (CanvasSize - line.height()) / 2));
    }
    const QRect bounds = ImageEffects::alphaBounds(canvas, 8);
    if (bounds.isEmpty() || ImageEffects::visiblePixels(canvas, 8) < MinimumVisiblePixels) {
        *error = u"the glyph renders blank"_s;
        return {};
    }

    // Scale the visible part, not the glyph's advance box, so every picture is centred and equally large.
    // Whole-pixel size and position keep the result as sharp as the resampling allows.
    const qreal scale = size * fill / qMax(bounds.width(), bounds.height());
    const QSize scaled(qMax(1, qRound(bounds.width() * scale)), qMax(1, qRound(bounds.height() * scale)));
    const QPoint origin((size - scaled.width()) / 2, (size - scaled.height()) / 2);

    QImage result(size, size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(origin, ImageEffects::prescaled(canvas.copy(bounds), scaled));
    painter.end();
    return result;
}

bool EmojiPainter::draw(QPainter *painter, const QRectF &target, QStringView sequence, QString *error) const
{
    QList<char32_t> codePoints;
    QString reason;
    const int side = qRound(qMax(target.width(), target.height()));
    QImage image;
    if (parseSequence(sequence, &codePoints, &reason))
        image = render(codePoints, side, 1.0, &reason);
    if (image.isNull()) {
        if (error->isEmpty())
            *error = u"emoji %1: %2"_s.arg(sequence, reason);
        return false;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    painter->restore();
    return true;
}
