#include "CatalogueQuery.h"

#include <QList>
#include <QtAlgorithms>

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Lowers one character as QString::toLower would; false for a character whose lower case is not one
// character of its own (half of a surrogate pair, or the dotted capital I).
bool lowerOne(char16_t c, char16_t &out)
{
    if (c < 0x80) {
        out = char16_t(c + (char16_t(c - u'A') < 26 ? 32 : 0));
        return true;
    }
    if (c < 0x100) {
        // Latin-1: the capitals from U+00C0 to U+00DE, apart from the multiplication sign.
        out = char16_t(c + (c >= 0xC0 && c <= 0xDE && c != 0xD7 ? 32 : 0));
        return true;
    }
    if (QChar::isSurrogate(c) || c == 0x130)
        return false;
    out = char16_t(QChar::toLower(c));
    return true;
}

// Writes text lower-cased at out, exactly as QString::toLower would, and returns the position after
// it; nullptr when the text holds a character that only QString::toLower can lower (see lowerOne).
// Catalogue texts are mostly plain ASCII, which is lowered eight characters at a time.
char16_t *appendLowered(QStringView text, char16_t *out)
{
    const char16_t *in = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i beforeA = _mm_set1_epi16(u'A' - 1);
    const __m128i pastZ = _mm_set1_epi16(u'Z' + 1);
    const __m128i caseBit = _mm_set1_epi16(0x20);
    const __m128i beyondAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    // Lowers the eight characters from at; false when one of them is beyond ASCII.
    const auto lowerEight = [&](qsizetype at) {
        __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(lanes, beyondAscii), zero)) != 0xFFFF)
            return false;
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(lanes, beforeA), _mm_cmplt_epi16(lanes, pastZ));
        lanes = _mm_or_si128(lanes, _mm_and_si128(upper, caseBit));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), lanes);
        return true;
    };
    if (size >= 8) {
        for (; i + 8 <= size; i += 8) {
            if (lowerEight(i))
                continue;
            for (qsizetype k = i; k < i + 8; ++k) {
                if (!lowerOne(in[k], out[k]))
                    return nullptr;
            }
        }
        // The last few characters go with the ones before them, lowered a second time.
        if (i < size && lowerEight(size - 8))
            i = size;
    }
#endif
    for (; i < size; ++i) {
        if (!lowerOne(in[i], out[i]))
            return nullptr;
    }
    return out + size;
}

// The first place in text at or after from where needle (two characters or more) stands, or -1.
// Candidates are the places where both the needle's first and its last character stand at the right
// distance, eight places at a time; only those are compared in full.
qsizetype find(QStringView text, QStringView needle, qsizetype from)
{
    const qsizetype last = text.size() - needle.size();
    const char16_t *base = text.utf16();
    const char16_t *inner = needle.utf16() + 1;
    const qsizetype innerSize = needle.size() - 2;
    qsizetype at = from;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(short(needle.front().unicode()));
    const __m128i final = _mm_set1_epi16(short(needle.back().unicode()));
    for (; at + 8 <= last + 1; at += 8) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + at));
        const __m128i ends
            = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + at + needle.size() - 1));
        int candidates
            = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(starts, first), _mm_cmpeq_epi16(ends, final)));
        while (candidates) {
            const int lane = qCountTrailingZeroBits(uint(candidates)) / 2;
            if (std::memcmp(base + at + lane + 1, inner, size_t(innerSize) * sizeof(char16_t)) == 0)
                return at + lane;
            candidates &= ~(3 << (2 * lane));
        }
    }
#endif
    for (; at <= last; ++at) {
        if (base[at] == needle.front() && base[at + needle.size() - 1] == needle.back()
            && std::memcmp(base + at + 1, inner, size_t(innerSize) * sizeof(char16_t)) == 0)
            return at;
    }
    return -1;
}

bool holds(QStringView text, QStringView needle, qsizetype from = 0)
{
    if (needle.size() == 1)
        return text.indexOf(needle.front(), from) >= 0;
    return find(text, needle, from) >= 0;
}

// The parts of a record joined by single spaces, lower-cased by QString.
template<size_t PartCount> QString joinedLowered(const std::array<QStringView, PartCount> &parts)
{
    QString joined;
    for (size_t i = 0; i < PartCount; ++i) {
        if (i > 0)
            joined.append(u' ');
        joined.append(parts[i]);
    }
    return std::move(joined).toLower();
}

// Looks for needle (lower-cased, not empty) in the searched text of a record made of parts. The text
// is written part by part, lower-cased, into one buffer kept from record to record. The needle is
// looked for once the first part is written, since most hits are in a name and such a record is then
// done early, and once more at the end in the rest, from the end of the first part on (for a needle
// that runs across the joining space); one search of the rest costs less than one per part.
template<size_t PartCount>
bool searchedTextHolds(
    const std::array<QStringView, PartCount> &parts, QStringView needle, QList<char16_t> &buffer)
{
    qsizetype size = qsizetype(PartCount) - 1;
    for (QStringView part : parts)
        size += part.size();
    if (buffer.size() < size)
        buffer.resize(size);
    char16_t *start = buffer.data();
    char16_t *out = start;
    qsizetype searchedUpTo = 0;
    for (size_t i = 0; i < PartCount; ++i) {
        if (i > 0)
            *out++ = u' ';
        out = appendLowered(parts[i], out);
        if (!out)
            return holds(joinedLowered(parts), needle);
        if (i != 0 && i + 1 != PartCount)
            continue;
        const qsizetype written = out - start;
        if (holds(QStringView(start, written), needle, qMax<qsizetype>(0, searchedUpTo - needle.size() + 1)))
            return true;
        searchedUpTo = written;
    }
    return false;
}

std::array<QStringView, 3> partsOf(const CatalogueSymbol &symbol)
{
    return { symbol.name, symbol.desc, symbol.tags };
}

std::array<QStringView, 1> partsOf(const CatalogueAffirmation &affirmation)
{
    return { affirmation.text };
}

template<typename Record> QList<qsizetype> search(const QList<Record> &records, const QString &query)
{
    QList<qsizetype> found;
    if (query.isEmpty()) {
        found.reserve(records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            found.append(i);
        return found;
    }
    const QString needle = query.toLower();
    QList<char16_t> buffer(256);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (searchedTextHolds(partsOf(records.at(i)), needle, buffer))
            found.append(i);
    }
    return found;
}

} // namespace

bool CatalogueQuery::textHolds(QStringView searchedText, QStringView loweredQuery)
{
    return loweredQuery.isEmpty() || holds(searchedText, loweredQuery);
}

namespace {

template<typename Record, typename Icon>
QList<CatalogueQuery::CategoryEntry> categories(const QList<Record> &records, Icon icon)
{
    QList<CatalogueQuery::CategoryEntry> entries;
    QString previous;
    for (const Record &record : records) {
        if (record.category == previous)
            continue;
        entries.append({ record.category, icon(record) });
        previous = record.category;
    }
    return entries;
}

template<typename Record> QList<qsizetype> ofCategory(const QList<Record> &records, const QString &category)
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).category == category)
            found.append(i);
    }
    return found;
}

} // namespace

QString CatalogueQuery::picturePath(const CatalogueSymbol &symbol, const QString &localeDir)
{
    return localeDir + u"/symbols/"_s + symbol.category_id + u'/' + symbol.file;
}

QString CatalogueQuery::categoryIcon(const CatalogueAffirmation &affirmation, const QString &localeDir)
{
    return localeDir + u"/symbols/"_s + affirmation.category_id + u"/1.png"_s;
}

QList<CatalogueQuery::CategoryEntry> CatalogueQuery::symbolCategories(
    const QList<CatalogueSymbol> &symbols, const QString &localeDir)
{
    return categories(
        symbols, [&localeDir](const CatalogueSymbol &symbol) { return picturePath(symbol, localeDir); });
}

QList<CatalogueQuery::CategoryEntry> CatalogueQuery::affirmationCategories(
    const QList<CatalogueAffirmation> &affirmations, const QString &localeDir)
{
    return categories(affirmations, [&localeDir](const CatalogueAffirmation &affirmation) {
        return categoryIcon(affirmation, localeDir);
    });
}

QList<qsizetype> CatalogueQuery::symbolsOfCategory(
    const QList<CatalogueSymbol> &symbols, const QString &category)
{
    return ofCategory(symbols, category);
}

QList<qsizetype> CatalogueQuery::affirmationsOfCategory(
    const QList<CatalogueAffirmation> &affirmations, const QString &category)
{
    return ofCategory(affirmations, category);
}

QString CatalogueQuery::searchedText(const CatalogueSymbol &symbol)
{
    return joinedLowered(partsOf(symbol));
}

QString CatalogueQuery::searchedText(const CatalogueAffirmation &affirmation)
{
    return joinedLowered(partsOf(affirmation));
}

QList<qsizetype> CatalogueQuery::searchSymbols(const QList<CatalogueSymbol> &symbols, const QString &query)
{
    return search(symbols, query);
}

QList<qsizetype> CatalogueQuery::searchAffirmations(
    const QList<CatalogueAffirmation> &affirmations, const QString &query)
{
    return search(affirmations, query);
}
