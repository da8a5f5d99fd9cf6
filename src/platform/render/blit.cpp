#include "platform/render/blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// A row's loop is compiled as one piece, and a second time for processors with newer vector instructions.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
#define HOT_LOOP [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define HOT_LOOP [[gnu::flatten]]
#endif

namespace quillmoor {

namespace {

// Four pixels are worked on at once, as two sets of 16-bit channels: blue and red, and green and alpha. The compiler
// turns these vector types into whatever the processor has.
using quad = pixel __attribute__((vector_size(16)));
using channels = std::uint16_t __attribute__((vector_size(16)));
using quad_halves = std::uint64_t __attribute__((vector_size(16)));
constexpr int quad_size = 4;
// How far ahead of a turned image's reading its rows are fetched.
constexpr int rows_ahead = 2;
constexpr int pixels_in_a_cache_line = 16;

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

/// With eight bits of fraction. A difference that wraps below zero wraps back in the sum.
channels mixed(channels from, channels to, channels weight) {
    return (from << 8) + (to - from) * weight;
}

bool is_clear(quad pixels) {
    const auto halves = reinterpret_cast<quad_halves>(pixels);
    return (halves[0] | halves[1]) == 0;
}

bool is_solid(quad pixels) {
    const auto halves = reinterpret_cast<quad_halves>(pixels & solid_black);
    return (halves[0] & halves[1]) == (std::uint64_t{solid_black} << 32 | solid_black);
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
        if (const quad over = next(quad_size); is_solid(over) && opacity == 255) {
            // Nothing under it shows, so what is there need not be read.
            std::memcpy(run, &over, sizeof over);
        } else if (!is_clear(over)) {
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
        : pixels(sampled.pixels.data()), width(sampled.width), height(sampled.height), u(fixed(start.x)),
          v(fixed(start.y)), du(fixed(step.x)), dv(fixed(step.y)) {}

    quad next() {
        const quad steps{0, 1, 2, 3};
        const channels across = spread((static_cast<pixel>(u) + steps * static_cast<pixel>(du)) >> 8 & 0xFF);
        const channels down = spread((static_cast<pixel>(v) + steps * static_cast<pixel>(dv)) >> 8 & 0xFF);
        const surroundings near = next_four_in_a_row() ? read_row() : read_each();
        if (is_clear(near.top_left | near.top_right | near.bottom_left | near.bottom_right)) {
            return quad{};
        }
        const auto between = [&](auto part) {
            return mixed(mixed(part(near.top_left), part(near.top_right), across) >> 8,
                         mixed(part(near.bottom_left), part(near.bottom_right), across) >> 8, down);
        };
        return joined(between([](quad each) { return blue_red(each); }),
                      between([](quad each) { return green_alpha(each); }));
    }

private:
    /// The pixels around each of four places.
    struct surroundings {
        quad top_left;
        quad top_right;
        quad bottom_left;
        quad bottom_right;
    };

    static std::int64_t fixed(double value) { return static_cast<std::int64_t>(value * 65536); }

    /// Nearly always so for a figure that only sways or breathes, and much quicker to read.
    bool next_four_in_a_row() const {
        const std::int64_t x = u >> 16;
        const std::int64_t y = v >> 16;
        return (u + 3 * du) >> 16 == x + 3 && (v + 3 * dv) >> 16 == y && x >= 0 && y >= 0 && x + quad_size < width &&
               y + 1 < height;
    }

    surroundings read_row() {
        const pixel* top = pixels + (v >> 16) * width + (u >> 16);
        const pixel* bottom = top + width;
        u += quad_size * du;
        v += quad_size * dv;
        return {load(top, quad_size), load(top + 1, quad_size), load(bottom, quad_size), load(bottom + 1, quad_size)};
    }

    surroundings read_each() {
        const quad a = corners();
        const quad b = corners();
        const quad c = corners();
        const quad d = corners();
        const quad top_ab = __builtin_shufflevector(a, b, 0, 4, 1, 5);
        const quad top_cd = __builtin_shufflevector(c, d, 0, 4, 1, 5);
        const quad bottom_ab = __builtin_shufflevector(a, b, 2, 6, 3, 7);
        const quad bottom_cd = __builtin_shufflevector(c, d, 2, 6, 3, 7);
        return {__builtin_shufflevector(top_ab, top_cd, 0, 1, 4, 5),
                __builtin_shufflevector(top_ab, top_cd, 2, 3, 6, 7),
                __builtin_shufflevector(bottom_ab, bottom_cd, 0, 1, 4, 5),
                __builtin_shufflevector(bottom_ab, bottom_cd, 2, 3, 6, 7)};
    }

    /// The four pixels around the current place (top left, top right, bottom left, bottom right), and a step on.
    quad corners() {
        const std::int64_t x = u >> 16;
        const std::int64_t y = v >> 16;
        u += du;
        v += dv;
        if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1) [[unlikely]] {
            return quad{at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
        }
        const pixel* top_left = pixels + y * width + x;
        std::uint64_t top = 0;
        std::uint64_t bottom = 0;
        std::memcpy(&top, top_left, sizeof top);
        std::memcpy(&bottom, top_left + width, sizeof bottom);
        return reinterpret_cast<quad>(quad_halves{top, bottom});
    }

    pixel at(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : 0;
    }

    const pixel* pixels;
    std::int64_t width;
    std::int64_t height;
    std::int64_t u;
    std::int64_t v;
    std::int64_t du;
    std::int64_t dv;
};

/// Narrows from..to to the steps n for which start + n * step lies within low - 1..high, where what lies between low
/// and high reaches.
void keep_inside(double start, double step, double low, double high, double& from, double& to) {
    if (std::abs(step) < 1e-9) {
        to = start > low - 1 && start < high ? to : from;
        return;
    }
    const double enters = (low - 1 - start) / step;
    const double leaves = (high - start) / step;
    from = std::max(from, std::floor(std::min(enters, leaves)));
    to = std::min(to, std::ceil(std::max(enters, leaves)));
}

span joined(span one, span other) {
    if (one.empty() || other.empty()) {
        return one.empty() ? other : one;
    }
    return {std::min(one.from, other.from), std::max(one.to, other.to)};
}

/// Only the part of the image that is drawn is read. A row of the target that keeps to one row of the image reads
/// between that row and the next, and needs only their drawn columns.
rect read_from(const image& source, point start, point stride) {
    if (stride.y != 0) {
        return source.drawn_area();
    }
    const int top = static_cast<int>(std::floor(start.y));
    const span columns = joined(source.columns_drawn(top), source.columns_drawn(top + 1));
    if (columns.empty()) {
        return {};
    }
    return {static_cast<double>(columns.from), static_cast<double>(top), static_cast<double>(columns.to - columns.from),
            2};
}

/// For a row that lies on whole columns of the image and keeps to one of its rows: each pixel lies between two of the
/// image's, one above the other.
HOT_LOOP void mix_rows(pixel* run, int length, const draw_step& step, point start) {
    const image& source = *step.source;
    const auto down = static_cast<std::int64_t>(start.y * 65536);
    const auto top = static_cast<int>(down >> 16);
    const auto left = static_cast<int>(start.x);
    const span columns = joined(source.columns_drawn(top), source.columns_drawn(top + 1));
    const int from = std::max(0, columns.from - left);
    const int to = std::min(length, columns.to - left);
    if (from >= to) {
        return;
    }
    const pixel* above = top >= 0 ? source.row(top) + left + from : nullptr;
    const pixel* below = top + 1 < source.height ? source.row(top + 1) + left + from : nullptr;
    const channels weight = spread(quad{} + static_cast<pixel>(down >> 8 & 0xFF));
    blend_run(run + from, to - from, step.opacity, [&](int count) {
        const quad upper = above != nullptr ? load(std::exchange(above, above + count), count) : quad{};
        const quad lower = below != nullptr ? load(std::exchange(below, below + count), count) : quad{};
        return joined(mixed(blue_red(upper), blue_red(lower), weight),
                      mixed(green_alpha(upper), green_alpha(lower), weight));
    });
}

HOT_LOOP void sample_row(pixel* run, int length, const draw_step& step, point start, point stride) {
    const rect read = read_from(*step.source, start, stride);
    if (read.empty()) {
        return;
    }
    double from = 0;
    double to = length;
    keep_inside(start.x, stride.x, read.x, read.right(), from, to);
    keep_inside(start.y, stride.y, read.y, read.bottom(), from, to);
    if (from < to) {
        line_sampler line(*step.source, start + stride * from, stride);
        blend_run(run + static_cast<int>(from), static_cast<int>(to - from), step.opacity,
                  [&](int /*count*/) { return line.next(); });
    }
}

HOT_LOOP void copy_row(pixel* run, int length, const draw_step& step, point start) {
    const pixel* from = step.source->row(static_cast<int>(start.y)) + static_cast<int>(start.x);
    if (step.source->opaque && step.opacity == 255) {
        std::copy_n(from, length, run);
    } else {
        blend_run(run, length, step.opacity, [&](int count) { return load(std::exchange(from, from + count), count); });
    }
}

} // namespace

void blit(const pixel_rows& target, const draw_step& step, const rect& area) {
    const rect drawn = step.bounds.common(area);
    if (drawn.empty()) {
        return;
    }
    const bool aligned = step.is_aligned();
    const transform to_source = step.to_target.inverse();
    const point half{0.5, 0.5};
    // As when a figure only breathes up and down: along a row, the image is read a whole pixel at a time.
    const bool upright_and_unscaled_across = to_source.a == 1 && to_source.b == 0;
    const auto length = static_cast<int>(drawn.width);
    for (auto y = static_cast<int>(drawn.y); y < drawn.bottom(); ++y) {
        pixel* run = target.row(y) + static_cast<int>(drawn.x);
        const point start = to_source.apply(point{drawn.x, static_cast<double>(y)} + half) - half;
        if (!step.source) {
            std::fill_n(run, length, step.colour);
        } else if (aligned) {
            copy_row(run, length, step, start);
        } else if (upright_and_unscaled_across && start.x == std::floor(start.x)) {
            mix_rows(run, length, step, start);
        } else {
            // A row of the target crosses the rows of a turned image, which the processor cannot foresee as it does
            // a straight run. It is told a few rows early which parts of the image will be read, a line at a time.
            const image& source = *step.source;
            const point later = to_source.apply(point{drawn.x, y + rows_ahead + 0.5} + half) - half;
            for (int x = 0; x < length; x += pixels_in_a_cache_line) {
                const point at = later + point{to_source.a, to_source.b} * x;
                const auto across = static_cast<int>(at.x);
                const auto down = static_cast<int>(at.y);
                if (across >= 0 && down >= 0 && across < source.width && down + 1 < source.height) {
                    __builtin_prefetch(source.row(down) + across);
                    __builtin_prefetch(source.row(down + 1) + across);
                }
            }
            sample_row(run, length, step, start, {to_source.a, to_source.b});
        }
    }
}

pixel blended(pixel over, unsigned opacity, pixel under) {
    return laid_over(quad{over}, opacity, quad{under})[0];
}

} // namespace quillmoor
