#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

// How the crop editor cuts an own symbol out of the picture as it is shown, as plain functions of
// pictures in screen coordinates. Pictures with alpha are premultiplied (Format_ARGB32_Premultiplied).
namespace CutOut {

// The part of the picture a crop rectangle keeps: one pixel inside its outline on every side, its
// width and height whole pixels (the fraction cut off); empty when nothing is left inside.
QRectF rectangleCut(const QRectF &crop);
// A new picture of width x height, filled with opaque white, into which source is drawn shifted by
// (-x, -y), smoothed and clipped to the new picture: what source does not cover stays white.
QImage crops(qreal x, qreal y, int width, int height, const QImage &source);

// The alpha of mask over region, blurred once with a box of 3 x 3 pixels (pixels beyond mask count
// as clear), as an Alpha8 picture of region's size.
QImage boxBlur(const QImage &mask, const QRect &region);
// region of shown, each pixel's alpha multiplied by alpha's pixel at the same place of region;
// where shown has no pixel, the cut stays clear.
QImage maskedCut(const QImage &shown, const QImage &alpha, const QRect &region);
// The smallest rectangle holding every pixel of picture that is neither fully transparent nor of
// the check colour (whatever its alpha); empty when there is none.
QRect opaqueBounds(const QImage &picture, QRgb check);
// picture cut to opaqueBounds(), or a null picture when nothing is left.
QImage trimTransparency(const QImage &picture, QRgb check);

// The painted cut: the picture as shown under region, its alpha taken from the blurred mask, trimmed
// of whatever is clear or white around it. A null picture when nothing is left.
QImage paintedCut(const QImage &shown, const QImage &mask, const QRect &region);

} // namespace CutOut
