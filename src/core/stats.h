// The seven attributes that describe a dragon, and a record with one value for each.
#pragma once

#include <array>
#include <cstddef>

namespace quillmoor {

/// The numbers are those of the save.
enum class attribute { maxhp = 1, maxmp, str, intt, vit, dex, spd };

inline constexpr std::array all_attributes{attribute::maxhp, attribute::maxmp, attribute::str, attribute::intt,
                                           attribute::vit,   attribute::dex,   attribute::spd};

/// What one point of an attribute is worth: max HP and max MP count 20 to the point.
constexpr double per_point(attribute kind) {
    return kind == attribute::maxhp || kind == attribute::maxmp ? 20 : 1;
}

template <class Value>
struct by_attribute {
    Value maxhp{};
    Value maxmp{};
    Value str{};
    Value intt{};
    Value vit{};
    Value dex{};
    Value spd{};

    constexpr Value& operator[](attribute kind) { return this->*member(kind); }
    constexpr const Value& operator[](attribute kind) const { return this->*member(kind); }
    bool operator==(const by_attribute&) const = default;

private:
    static constexpr auto member(attribute kind) {
        constexpr std::array members{&by_attribute::maxhp, &by_attribute::maxmp, &by_attribute::str,
                                     &by_attribute::intt,  &by_attribute::vit,   &by_attribute::dex,
                                     &by_attribute::spd};
        return members.at(static_cast<std::size_t>(kind) - 1);
    }
};

using stats = by_attribute<double>;

} // namespace quillmoor
