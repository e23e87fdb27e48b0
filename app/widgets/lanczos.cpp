/*
 * Resizes an image in two one-dimensional passes, first along the rows to the new width, then down
 * the columns to the new height. Each pass gets its weights from taps_for() once per output
 * position and reuses them for every line, so the work per pixel grows with the kernel's width,
 * not its area. Between the passes pixels stay as unclamped floats, four channels each in row
 * order; lanczos_resize() rounds them to bytes only at the end.
 */
#include "lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ok {
namespace {

constexpr double LOBES = 3.0;

// The kernel is 1 at the centre, 0 at the other whole numbers and negative between 1 and 2 (about
// -0.135 at 1.5). Those negative parts keep edges sharp but can overshoot the input's range.
double lanczos(double x) {
    // The formula below would divide zero by zero here.
    if (x == 0.0) return 1.0;
    if (std::abs(x) >= LOBES) return 0.0;
    const double pi_x = std::numbers::pi * x;
    return LOBES * std::sin(pi_x) * std::sin(pi_x / LOBES) / (pi_x * pi_x);
}

// For each output position, the first input index and the weights from it.
struct Taps {
    // May be negative, and the weights may run past the last input; resample() clamps each index.
    std::vector<int> first;
    std::vector<std::vector<double>> weights;
};

Taps taps_for(int source_size, int target_size) {
    Taps taps;
    const double scale = static_cast<double>(source_size) / target_size;
    const double support = scale > 1.0 ? LOBES * scale : LOBES;  // widen the kernel when shrinking
    const double stretch = std::max(scale, 1.0);
    for (int out = 0; out < target_size; ++out) {
        // Aligns pixel centres rather than corners: shrinking 8 to 4 gives scale 2, so output 0 is
        // centred at 0.5, midway between inputs 0 and 1.
        const double centre = (out + 0.5) * scale - 0.5;
        // In that example the support is 6, so the taps run from -5 to 6, twelve in all.
        const int first = static_cast<int>(std::floor(centre - support)) + 1;
        const int last = static_cast<int>(std::floor(centre + support));
        std::vector<double> weights;
        double total = 0.0;
        for (int in = first; in <= last; ++in) {
            const double weight = lanczos((in - centre) / stretch);
            weights.push_back(weight);
            total += weight;
        }
        // The sampled weights do not add up to exactly 1; dividing by their sum keeps a flat area
        // at its own brightness.
        for (double& weight : weights) weight /= total;
        taps.first.push_back(first);
        taps.weights.push_back(std::move(weights));
    }
    return taps;
}

// One pass along rows (horizontal) or columns, over four float channels.
std::vector<float> resample(const std::vector<float>& in, int in_w, int in_h, int out_w, int out_h,
                            bool horizontal) {
    // The dimension not being resampled must be the same in and out, since x or y then indexes
    // both images directly.
    const Taps taps = horizontal ? taps_for(in_w, out_w) : taps_for(in_h, out_h);
    std::vector<float> out(static_cast<std::size_t>(out_w) * static_cast<std::size_t>(out_h) * 4,
                           0.0f);
    for (int y = 0; y < out_h; ++y) {
        for (int x = 0; x < out_w; ++x) {
            const int position = horizontal ? x : y;
            double sum[4] = {0, 0, 0, 0};
            const auto& weights = taps.weights[static_cast<std::size_t>(position)];
            for (std::size_t k = 0; k < weights.size(); ++k) {
                const int limit = horizontal ? in_w : in_h;
                // Taps beyond an edge read the edge pixel again, so the border neither darkens nor
                // reads outside the buffer.
                const int index =
                    std::clamp(taps.first[static_cast<std::size_t>(position)] + static_cast<int>(k),
                               0, limit - 1);
                const int sx = horizontal ? index : x;
                const int sy = horizontal ? y : index;
                const std::size_t at =
                    (static_cast<std::size_t>(sy) * static_cast<std::size_t>(in_w) +
                     static_cast<std::size_t>(sx)) *
                    4;
                for (int c = 0; c < 4; ++c)
                    sum[c] += weights[k] * in[at + static_cast<std::size_t>(c)];
            }
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(out_w) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            for (int c = 0; c < 4; ++c)
                out[at + static_cast<std::size_t>(c)] = static_cast<float>(sum[c]);
        }
    }
    return out;
}

}  // namespace

QImage lanczos_resize(const QImage& source, int width, int height) {
    // Besides giving a null image for bad input, this keeps taps_for() from dividing by zero.
    if (source.isNull() || width <= 0 || height <= 0) return {};
    // The fixed 32-bit format also lets each scan line be read as QRgb below.
    const QImage input = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int in_w = input.width();
    const int in_h = input.height();
    std::vector<float> pixels(static_cast<std::size_t>(in_w) * static_cast<std::size_t>(in_h) * 4);
    for (int y = 0; y < in_h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(input.constScanLine(y));
        for (int x = 0; x < in_w; ++x) {
            float* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(in_w) +
                                static_cast<std::size_t>(x)) *
                               4];
            p[0] = static_cast<float>(qRed(row[x]));
            p[1] = static_cast<float>(qGreen(row[x]));
            p[2] = static_cast<float>(qBlue(row[x]));
            p[3] = static_cast<float>(qAlpha(row[x]));
        }
    }
    // The intermediate image has the new width but still the old height.
    const std::vector<float> wide = resample(pixels, in_w, in_h, width, in_h, true);
    const std::vector<float> done = resample(wide, width, in_h, width, height, false);

    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float* p = &done[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4];
            // Overshoot can leave values below 0 or above 255, so they are clamped before
            // rounding.
            const auto channel = [](float v) {
                return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f)));
            };
            const int alpha = channel(p[3]);
            // Ringing may push a colour above its alpha; premultiplied pixels must not.
            row[x] = qRgba(std::min(channel(p[0]), alpha), std::min(channel(p[1]), alpha),
                           std::min(channel(p[2]), alpha), alpha);
        }
    }
    return result;
}

}  // namespace ok
