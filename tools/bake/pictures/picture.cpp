/*
 * Takes a sheet's pictures apart into layers and reads how they move, refusing values out of
 * range. read_pictures opens the sheet and calls read_picture for an element, or once per
 * lettering language. That groups the children into layers, has the sheet write each group's SVG,
 * and takes a layer's motion from the first child of its group. The helpers throw plain errors
 * that name no place; read_pictures adds the sheet's path and the picture's id.
 */
#include "bake/pictures/picture.h"

#include "bake/fault.h"
#include "bake/pictures/markup.h"
#include "bake/pictures/sheet.h"

#include <algorithm>
#include <cmath>

namespace quillmoor::bake {
namespace {

// The name goes into the output path in picture_jobs.cpp, so slashes and dots have to stay out of
// it.
constexpr std::string_view name_characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
constexpr std::string_view any_language = "LANG";

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw std::runtime_error(otherwise);
    }
}

bool has(pugi::xml_node element, const char* attribute) {
    return !element.attribute(attribute).empty();
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> choices) {
    return std::ranges::count(choices, word) > 0;
}

number_pair read_pair(pugi::xml_node element, const char* attribute, number_pair absent) {
    if (!has(element, attribute)) {
        return absent;
    }
    const auto words = split(element.attribute(attribute).value(), separators);
    require(words.size() == 2, std::string(attribute) + " takes two numbers");
    return {number(words[0]), number(words[1])};
}

pose read_pose(std::string_view text) {
    const auto colon = text.find(':');
    // Without a colon, npos + 1 wraps to 0, so both calls of substr stay in range and the check
    // below does the refusing.
    const auto when = split(text.substr(0, colon), separators);
    const auto words = split(text.substr(colon + 1), separators);
    require(colon != std::string_view::npos && when.size() == 1 && words.size() % 2 == 0,
            '"' + std::string(text) + "\" is not a pose");

    // Times are written in percent: 25 becomes 0.25. Names that are not given keep the defaults of
    // pose, not the values of the pose before.
    pose key{.at = number(when[0]) / 100};
    for (std::size_t index = 0; index < words.size(); index += 2) {
        const std::string_view name = words[index];
        const double value = number(words[index + 1]);
        if (name == "x") {
            key.x = value;
        } else if (name == "y") {
            key.y = value;
        } else if (name == "turn") {
            key.turn = value;
        } else if (name == "sx") {
            key.sx = value;
        } else if (name == "sy") {
            key.sy = value;
        } else if (name == "scale") {
            // Words take effect in order, so scale 2 followed by sx 1 leaves sx at 1 and sy at 2.
            key.sx = key.sy = value;
        } else if (name == "fade") {
            key.fade = value;
        } else {
            throw std::runtime_error("a pose has no \"" + std::string(name) + '"');
        }
    }
    return key;
}

void read_motion(pugi::xml_node element, layer& moving) {
    moving.pivot = read_pair(element, "data-pivot", moving.pivot);
    moving.ease = element.attribute("data-ease").as_string("smooth");
    require(is_one_of(moving.ease, {"smooth", "linear", "in", "out"}), "unknown data-ease \"" + moving.ease + '"');

    const auto [from, to] = read_pair(element, "data-show", {0, 100});
    require(0 <= from && from <= to && to <= 100, "data-show must rise within 0 to 100");
    moving.show = {from / 100, to / 100};

    // Starting at 0 makes the first comparison refuse a negative time too. Equal times pass, so
    // two poses may share a moment.
    double earlier = 0;
    for (const auto text : split(element.attribute("data-keys").value(), ";")) {
        const pose key = read_pose(text);
        require(earlier <= key.at && key.at <= 1, "the poses of data-keys must rise within 0 to 100");
        earlier = key.at;
        moving.keys.push_back(key);
    }
}

// data-pivot or data-ease alone does not make an element move.
bool moves(pugi::xml_node element) {
    return has(element, "data-keys") || has(element, "data-show") || has(element, "data-follows");
}

bool draws(pugi::xml_node node) {
    return is_one_of(node.name(), {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
                                   "text", "svg", "switch", "a"});
}

// A child that a sibling follows needs a layer of its own even if it keeps still, since index_of
// looks up leaders by the first child of a group.
bool stands_alone(pugi::xml_node child) {
    const char* id = child.attribute("id").value();
    return moves(child) || !child.parent().find_child_by_attribute("data-follows", id).empty();
}

/// The children that make up each layer.
std::vector<std::vector<pugi::xml_node>> group_children(pugi::xml_node element) {
    std::vector<std::vector<pugi::xml_node>> groups;
    for (const auto child : element.children()) {
        if (draws(child)) {
            // find_node searches below the child and not the child itself, which may move.
            require(child.find_node(moves).empty(), "only a direct child of a picture can move");
            // Neighbours that keep still share a layer, and document order is kept. With still a
            // and b, moving c and still d, the groups are a b, c and d: d cannot join c, or it
            // would move along.
            if (groups.empty() || stands_alone(child) || stands_alone(groups.back().front())) {
                groups.emplace_back();
            }
            groups.back().push_back(child);
        }
    }
    require(!groups.empty(), "it is empty");
    return groups;
}

// The groups and the layers have the same order, so the index serves for both. The leader may come
// later in the document than its follower.
int index_of(std::string_view id, const std::vector<std::vector<pugi::xml_node>>& groups) {
    const auto found =
        std::ranges::find_if(groups, [&](const auto& group) { return group.front().attribute("id").value() == id; });
    require(found != groups.end(), "it has no layer \"" + std::string(id) + "\" to follow");
    return static_cast<int>(found - groups.begin());
}

// Without a circle, a chain among n layers has at most n - 1 steps. With three layers, steps 1 and
// 2 pass and a third throws; a single layer that follows itself throws at step 1.
void refuse_circles(const std::vector<layer>& layers) {
    for (const layer& start : layers) {
        std::size_t steps = 0;
        for (int leader = start.follows; leader >= 0; leader = layers[leader].follows) {
            require(++steps < layers.size(), "its layers follow each other in a circle");
        }
    }
}

std::vector<layer> read_layers(const sheet& source, pugi::xml_node element, number_pair centre,
                               std::string_view language) {
    const auto groups = group_children(element);
    std::vector<layer> layers;
    for (const auto& group : groups) {
        layer next{.svg = source.extract(element, group, language), .pivot = centre};
        read_motion(group.front(), next);
        if (const auto leader = group.front().attribute("data-follows")) {
            next.follows = index_of(leader.value(), groups);
        }
        layers.push_back(std::move(next));
    }
    refuse_circles(layers);
    return layers;
}

picture read_picture(const sheet& source, pugi::xml_node element, std::string name, std::string_view language) {
    require(!name.empty() && name.find_first_not_of(name_characters) == std::string::npos,
            "a picture's id is made of letters, digits, _ and -");
    // extract repeats the picture's attributes in each layer's SVG, so these would apply layer by
    // layer rather than to the picture as a whole: at opacity 0.5, two overlapping layers would
    // cover 0.75 of what lies behind.
    for (const auto& [property, value] : properties_of(element)) {
        require(!is_one_of(property, {"filter", "clip-path", "mask", "opacity"}),
                "its " + std::string(property) + " belongs on its children");
    }

    picture read{.name = std::move(name),
                 .size = read_pair(element, "data-size", {}),
                 .origin = read_pair(element, "data-origin", {}),
                 .clipped = has(element, "data-clip"),
                 .scale = number(element.attribute("data-scale").as_string("2"))};
    require(std::ranges::min(read.size) > 0 && std::ranges::max(read.size) <= 10'000,
            "data-size must be above 0 and at most 10000");
    require(read.scale >= 0.25 && read.scale <= 4, "data-scale must be from 0.25 to 4");
    require(!read.clipped || std::string_view(element.attribute("data-clip").value()) == "size",
            "data-clip can only be \"size\"");

    // A period other than 0 shows that the other attribute was already read. With neither, the
    // picture stays still with period 0.
    for (const std::string motion : {"loop", "once"}) {
        if (const auto period = element.attribute(("data-" + motion).c_str())) {
            require(read.period == 0, "it has both data-loop and data-once");
            read.motion = motion;
            // Rounding comes before the check, so 0.4 becomes 0 and is refused, while 0.5 becomes
            // 1.
            read.period = static_cast<int>(std::lround(number(period.value())));
            require(read.period > 0, "its period must be above 0");
        }
    }
    read.layers = read_layers(source, element, {read.size[0] / 2, read.size[1] / 2}, language);
    return read;
}

} // namespace

std::vector<picture> read_pictures(const std::filesystem::path& sheet_file) {
    const sheet source(sheet_file);
    std::vector<picture> pictures;
    for (const auto element : source.pictures()) {
        const std::string id = element.attribute("id").value();
        try {
            if (id.ends_with(any_language)) {
                const std::string stem = id.substr(0, id.size() - any_language.size());
                for (const auto& [code, suffix] : lettering_languages) {
                    pictures.push_back(read_picture(source, element, stem + std::string(suffix), code));
                }
            } else {
                pictures.push_back(read_picture(source, element, id, "en"));
            }
        } catch (const std::exception& error) {
            throw fault(sheet_file, id + ": " + error.what());
        }
    }
    return pictures;
}

} // namespace quillmoor::bake
