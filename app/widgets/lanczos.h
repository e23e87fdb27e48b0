#pragma once

#include <QImage>

namespace ok {

// Resamples `source` to `width` × `height` with a separable Lanczos-3 filter
// (Qt's smooth scaling is a bilinear/area filter). Works in premultiplied
// ARGB, so transparent edges do not darken.
QImage lanczos_resize(const QImage& source, int width, int height);

}  // namespace ok
