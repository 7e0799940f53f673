/*
 * Converts between the fuzzer's flat bytes and rows of QVariant cells. decode accepts whatever
 * bytes it gets, shortening or dropping what is cut off, and encode writes the same layout. Rows
 * carry no length of their own, so they come back unchanged only if each has as many cells as the
 * columns given to decode.
 */
#include "TemplateRowsInput.h"

#include <QtEndian>

#include <cstring>

namespace TemplateRowsInput {

namespace {

// The order is part of the input format: encode writes these values and decode takes a byte modulo
// their count, so a change gives saved inputs another meaning.
enum Cell : unsigned char
{
    Null,
    Integer,
    Real,
    Text,
    Blob,
};

} // namespace

Template decode(const QByteArray &bytes, int columns)
{
    Template input;
    if (bytes.isEmpty() || columns <= 0)
        return input;
    input.ready = bytes.at(0) & 1;
    // Two bits give 0 to 3, which matches the four stageScales. A first byte of 5 means a ready
    // template at stage 2, scaled 1.5 by 1.6.
    input.stage = (bytes.at(0) >> 1) & 3;
    qsizetype at = 1;
    QVariantList row;
    while (at < bytes.size()) {
        const auto kind = Cell(static_cast<unsigned char>(bytes.at(at++)) % 5);
        QVariant value;
        if (kind == Integer || kind == Real) {
            // A number cut short ends the reading, and its cell is dropped.
            if (bytes.size() - at < 8)
                break;
            const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + at);
            at += 8;
            if (kind == Integer) {
                value = qint64(bits);
            } else {
                double real;
                // The bits are copied unchanged, so NaN and infinities come through too.
                std::memcpy(&real, &bits, sizeof real);
                value = real;
            }
        } else if (kind == Text || kind == Blob) {
            if (at == bytes.size())
                break;
            const qsizetype claimed = static_cast<unsigned char>(bytes.at(at++));
            // A length beyond the end takes what is left: 200 claimed with 3 bytes remaining gives
            // 3.
            const qsizetype length = std::min(claimed, bytes.size() - at);
            const QByteArray content = bytes.mid(at, length);
            at += length;
            value = kind == Text ? QVariant(QString::fromUtf8(content)) : QVariant(content);
        }
        row.append(value);
        if (row.size() == columns) {
            input.rows.append(row);
            row.clear();
        }
    }
    // With three columns, four cells make one full row and one of a single cell and two nulls.
    if (!row.isEmpty()) {
        while (row.size() < columns)
            row.append(QVariant());
        input.rows.append(row);
    }
    return input;
}

QByteArray encode(const Template &input)
{
    QByteArray bytes(1, char((input.ready ? 1 : 0) | (input.stage & 3) << 1));
    for (const QVariantList &row : input.rows) {
        for (const QVariant &value : row) {
            const auto number = [&bytes](Cell kind, quint64 bits) {
                bytes.append(char(kind));
                char little[8];
                qToLittleEndian(bits, little);
                bytes.append(little, 8);
            };
            const auto counted = [&bytes](Cell kind, QByteArray content) {
                // The length must fit one byte; for a text the cut counts UTF-8 bytes, not
                // characters.
                content.truncate(255);
                bytes.append(char(kind));
                bytes.append(char(content.size()));
                bytes.append(content);
            };
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                number(Integer, quint64(value.toLongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float: {
                const double real = value.toDouble();
                quint64 bits;
                std::memcpy(&bits, &real, sizeof bits);
                number(Real, bits);
                break;
            }
            case QMetaType::QByteArray:
                counted(Blob, value.toByteArray());
                break;
            // An invalid QVariant arrives here and becomes a Null cell; other types are stored as
            // their text.
            default:
                if (value.isNull())
                    bytes.append(char(Null));
                else
                    counted(Text, value.toString().toUtf8());
            }
        }
    }
    return bytes;
}

} // namespace TemplateRowsInput
