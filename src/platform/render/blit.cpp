#include "platform/render/blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace quillmoor {

namespace {

// Four pixels are worked on at once, as two sets of 16-bit channels: blue and red, and green and alpha. The compiler
// turns these vector types into whatever the processor has.
using quad = pixel __attribute__((vector_size(16)));
using channels = std::uint16_t __attribute__((vector_size(16)));
using quad_halves = std::uint64_t __attribute__((vector_size(16)));
constexpr int quad_size = 4;

channels blue_red(quad pixels) {
    return reinterpret_cast<channels>(pixels) & 0xFF;
}

channels green_alpha(quad pixels) {
    return reinterpret_cast<channels>(pixels) >> 8;
}

/// Takes channels that carry eight bits of fraction.
quad joined(channels blue_and_red, channels green_and_alpha) {
    return reinterpret_cast<quad>((blue_and_red >> 8) | (green_and_alpha & 0xFF00));
}

/// Each pixel's weight, 0..256, in both of its channels.
channels spread(quad weights) {
    return reinterpret_cast<channels>(weights | weights << 16);
}

quad scaled(quad pixels, channels weight) {
    return joined(blue_red(pixels) * weight, green_alpha(pixels) * weight);
}

quad mixed(quad from, quad to, channels weight) {
    const channels rest = 256 - weight;
    return joined(blue_red(from) * rest + blue_red(to) * weight, green_alpha(from) * rest + green_alpha(to) * weight);
}

bool is_clear(quad pixels) {
    const auto halves = reinterpret_cast<quad_halves>(pixels);
    return (halves[0] | halves[1]) == 0;
}

quad laid_over(quad over, unsigned opacity, quad under) {
    if (opacity < 255) {
        over = scaled(over, spread(quad{} + opacity));
    }
    return over + scaled(under, spread(256 - (over >> 24)));
}

quad load(const pixel* from, int count) {
    quad pixels{};
    if (count == quad_size) {
        std::memcpy(&pixels, from, sizeof pixels);
    } else {
        std::memcpy(&pixels, from, count * sizeof(pixel));
    }
    return pixels;
}

/// Lays what `next(count)` gives on a run of the target, up to four pixels at a time.
template <class Source>
void blend_run(pixel* run, int length, unsigned opacity, Source next) {
    for (; length >= quad_size; run += quad_size, length -= quad_size) {
        if (const quad over = next(quad_size); !is_clear(over)) {
            const quad result = laid_over(over, opacity, load(run, quad_size));
            std::memcpy(run, &result, sizeof result);
        }
    }
    if (length > 0) {
        const quad result = laid_over(next(length), opacity, load(run, length));
        std::memcpy(run, &result, length * sizeof(pixel));
    }
}

/// Walks a straight line through an image, reading between its pixels. Outside, the image is transparent.
class line_sampler {
public:
    line_sampler(const image& sampled, point start, point step)
        : source(sampled), u(fixed(start.x)), v(fixed(start.y)), du(fixed(step.x)), dv(fixed(step.y)) {}

    quad next() {
        const quad steps{0, 1, 2, 3};
        const channels across = spread((static_cast<pixel>(u) + steps * static_cast<pixel>(du)) >> 8 & 0xFF);
        const channels down = spread((static_cast<pixel>(v) + steps * static_cast<pixel>(dv)) >> 8 & 0xFF);
        const quad a = corners();
        const quad b = corners();
        const quad c = corners();
        const quad d = corners();
        if (is_clear(a | b | c | d)) {
            return quad{};
        }
        const quad top_ab = __builtin_shufflevector(a, b, 0, 4, 1, 5);
        const quad top_cd = __builtin_shufflevector(c, d, 0, 4, 1, 5);
        const quad bottom_ab = __builtin_shufflevector(a, b, 2, 6, 3, 7);
        const quad bottom_cd = __builtin_shufflevector(c, d, 2, 6, 3, 7);
        return mixed(mixed_across(top_ab, top_cd, across), mixed_across(bottom_ab, bottom_cd, across), down);
    }

private:
    static std::int64_t fixed(double value) { return static_cast<std::int64_t>(value * 65536); }

    /// Takes two left pixels and their two right neighbours in each quad.
    static quad mixed_across(quad first, quad second, channels weight) {
        return mixed(__builtin_shufflevector(first, second, 0, 1, 4, 5),
                     __builtin_shufflevector(first, second, 2, 3, 6, 7), weight);
    }

    /// The four pixels around the current place (top left, top right, bottom left, bottom right), and a step on.
    [[gnu::always_inline]] quad corners() {
        const std::int64_t x = u >> 16;
        const std::int64_t y = v >> 16;
        u += du;
        v += dv;
        if (x < 0 || y < 0 || x >= source.width - 1 || y >= source.height - 1) [[unlikely]] {
            return quad{at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
        }
        const pixel* top_left = source.pixels.data() + y * source.width + x;
        std::uint64_t top = 0;
        std::uint64_t bottom = 0;
        std::memcpy(&top, top_left, sizeof top);
        std::memcpy(&bottom, top_left + source.width, sizeof bottom);
        return reinterpret_cast<quad>(quad_halves{top, bottom});
    }

    pixel at(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < source.width && y < source.height ? source.pixels[y * source.width + x] : 0;
    }

    const image& source;
    std::int64_t u;
    std::int64_t v;
    std::int64_t du;
    std::int64_t dv;
};

/// Narrows from..to to the steps n for which start + n * step lies within -1..size.
void keep_inside(double start, double step, int size, double& from, double& to) {
    if (std::abs(step) < 1e-9) {
        to = start > -1 && start < size ? to : from;
        return;
    }
    const double enters = (-1 - start) / step;
    const double leaves = (size - start) / step;
    from = std::max(from, std::floor(std::min(enters, leaves)));
    to = std::min(to, std::ceil(std::max(enters, leaves)));
}

void sample_row(pixel* run, int length, const draw_step& step, point start, point stride) {
    double from = 0;
    double to = length;
    keep_inside(start.x, stride.x, step.source->width, from, to);
    keep_inside(start.y, stride.y, step.source->height, from, to);
    if (from < to) {
        line_sampler line(*step.source, start + stride * from, stride);
        blend_run(run + static_cast<int>(from), static_cast<int>(to - from), step.opacity,
                  [&](int /*count*/) { return line.next(); });
    }
}

void copy_row(pixel* run, int length, const draw_step& step, point start) {
    const pixel* from = step.source->row(static_cast<int>(start.y)) + static_cast<int>(start.x);
    if (step.source->opaque && step.opacity == 255) {
        std::copy_n(from, length, run);
    } else {
        blend_run(run, length, step.opacity, [&](int count) { return load(std::exchange(from, from + count), count); });
    }
}

} // namespace

void blit(image& target, const draw_step& step, const rect& area) {
    const rect drawn = step.bounds.common(area);
    if (drawn.empty()) {
        return;
    }
    const bool aligned = step.is_aligned();
    const transform to_source = step.to_target.inverse();
    const point half{0.5, 0.5};
    const auto length = static_cast<int>(drawn.width);
    for (auto y = static_cast<int>(drawn.y); y < drawn.bottom(); ++y) {
        pixel* run = target.row(y) + static_cast<int>(drawn.x);
        const point start = to_source.apply(point{drawn.x, static_cast<double>(y)} + half) - half;
        if (!step.source) {
            std::fill_n(run, length, step.colour);
        } else if (aligned) {
            copy_row(run, length, step, start);
        } else {
            sample_row(run, length, step, start, {to_source.a, to_source.b});
        }
    }
}

pixel blended(pixel over, unsigned opacity, pixel under) {
    return laid_over(quad{over}, opacity, quad{under})[0];
}

} // namespace quillmoor
