/*
 * Turns equipment, items and skill cards into the pictures, colours and text that lists and detail
 * panels show. The row functions put an icon name together with a label or a count in the form
 * that the list panel asks for. Several lookups use an enumerator's number as a place in a table,
 * so the order of each table must follow its enumeration.
 */
#include "ui/record_views.h"

#include "core/numbers.h"
#include "platform/display/text_field.h"
#include "ui/boxes.h"

#include <algorithm>
#include <array>

namespace quillmoor {
namespace {

/// The enumerations count from 1.
template <class Names, class Enum>
std::string name_in(const Names& names, Enum value) {
    // The at() throws for a value outside the table, 0 included, since 0 - 1 wraps to the largest
    // size.
    return names.at(static_cast<std::size_t>(value) - 1);
}

// Serves items and skill cards alike: the type of the stack's sortt picks the icon_of overload.
template <class Stack>
list_row stack_row(const Stack& stack) {
    return {.icon = icon_of(stack.sortt), .name = stack.namee, .count = decimal(stack.num.value())};
}

} // namespace

std::string icon_of(body_part part) {
    constexpr std::array parts{"claw", "tooth", "scale", "tail", "wing", "heart"};
    return "equ_" + name_in(parts, part) + "_pic0";
}

// The number goes into the picture's name as it is, so renumbering the kinds would call for
// renamed pictures.
std::string icon_of(item_kind kind) {
    return "item_pic" + std::to_string(static_cast<int>(kind));
}

std::string icon_of(skill_family family) {
    constexpr std::array icons{"movespd_up",         "cri_rate_pic0",  "lucky_pic0",        "hprecover_pic0",
                               "mprecover_pic0",     "potion_up_pic0", "wall_pic0",         "anger_pic0",
                               "field_pic0",         "focus_pic0",     "hit_pic0",          "dodge_pic0",
                               "poison_breath_pic0", "burn_pic0",      "battlespirit_pic0", "battlespirit_2_pic0",
                               "hugegod_pic0",       "hugespirit_pic0"};
    return "skills_" + name_in(icons, family);
}

text_format star_format(int star) {
    constexpr std::array tiers{textfo, textfo_bl, textfo_ye, textfo_ora, textfo_pur, textfo_red};
    constexpr int stars_per_tier = 3;
    // Stars 1 to 3 share the first tier, 4 to 6 the second, and 16 or more the last; 12 gives 11 /
    // 3 = 3, the fourth. The max comes before the conversion to an unsigned type, so 0 or less
    // stays in the first tier.
    return tiers.at(std::min<std::size_t>(std::max(star - 1, 0) / stars_per_tier, tiers.size() - 1));
}

std::string label_of(attribute kind) {
    constexpr std::array labels{"MHP", "MMP", "STR", "INT", "VIT", "DEX", "SPD"};
    return name_in(labels, kind);
}

// The count stays empty, which leaves the whole width of the row to the name.
list_row row_of(const dragon_equ& piece) {
    return {.icon = icon_of(piece.sortt),
            .name = decimal(piece.star) + "★  L" + decimal(piece.lv),
            .format = star_format(piece.star)};
}

list_row row_of(const dragon_item& stack) {
    return stack_row(stack);
}

list_row row_of(const dragon_skills& stack) {
    return stack_row(stack);
}

std::string gain_text(const dragon_equ& piece, const localised_strings& strings) {
    return strings.part_name(piece.sortt) + " " + decimal(piece.star) + "★   L" + decimal(piece.lv) + " +1";
}

double make_equ_details(display& stage, container& detail, const dragon_equ& piece) {
    constexpr text_frame label{.width = 100, .height = 30, .nudge = off_the_frame};
    constexpr text_frame value{.width = 75, .height = 30, .align = text_align::right, .nudge = {-2, off_the_frame.y}};
    // Made first, so that the lines of text lie over it. Its height is returned whatever the
    // number of attributes.
    const auto& panel = detail.make<picture>({0, 0}, stage, "equ_detail_pic0");
    point line{3, 3};
    for (const equ_attribute& each : piece.attributes) {
        detail.make<text_field>(line, stage, textfo, label, label_of(each.att) + " +");
        // The value starts where the label's 100 pixels end and shows the attribute's points times
        // the worth of one point.
        detail.make<text_field>(line + point{label.width, 0}, stage, textfo, value,
                                decimal(each.att_num * per_point(each.att)));
        line.y += label.height;
    }
    return panel.height();
}

} // namespace quillmoor
