// A picture as its sheet describes it (see assets/art/README.md), taken apart into layers that are ready to render.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::bake {

using number_pair = std::array<double, 2>;

struct pose {
    /// A fraction of the period.
    double at = 0;
    double x = 0;
    double y = 0;
    double turn = 0;
    double sx = 1;
    double sy = 1;
    double fade = 1;
};

struct layer {
    std::string svg;
    number_pair pivot{};
    /// The index of the layer that carries this one along, or -1.
    int follows = -1;
    std::string ease = "smooth";
    /// Fractions of the period.
    number_pair show{0, 1};
    std::vector<pose> keys;
};

struct picture {
    std::string name;
    number_pair size{};
    number_pair origin{};
    std::string motion = "still";
    int period = 0;
    bool clipped = false;
    double scale = 2;
    /// Back to front.
    std::vector<layer> layers;
};

/// A picture with lettering comes once for each language.
std::vector<picture> read_pictures(const std::filesystem::path& sheet_file);

} // namespace quillmoor::bake
