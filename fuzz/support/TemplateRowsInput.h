#pragma once

#include <QByteArray>
#include <QList>
#include <QVariantList>

// The input of the template rows target: a template's kind and the stage it opens on, and the rows of
// its table. The first byte holds the kind (its lowest bit: a ready template) and the stage (its next
// two bits: one of stageScales); then come cells, the columns of each row in the table's order, row
// after row, a missing last few taken as NULL. A cell is a byte of its kind (by its value modulo 5:
// NULL, integer, real, text, blob), then for a number its eight bytes (little-endian), for a text or
// blob a byte of its length and that many bytes.
namespace TemplateRowsInput {

struct Scale
{
    double width;
    double height;
};
// The stages a ready template opens on, against the stage it was made on: the same, smaller, larger.
inline constexpr Scale stageScales[] = { { 1, 1 }, { 0.75, 0.8 }, { 1.5, 1.6 }, { 3.2, 2.4 } };

struct Template
{
    bool ready = false;
    int stage = 0;
    QList<QVariantList> rows;
};

Template decode(const QByteArray &bytes, int columns);
// The input whose decoding gives these rows, each value by its type (texts and blobs cut to 255 bytes).
QByteArray encode(const Template &input);

} // namespace TemplateRowsInput
