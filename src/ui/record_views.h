// How equipment, items and skill cards look wherever they are shown: their icons, their rows, and a piece's details.
#pragma once

#include "core/localised_strings.h"
#include "core/records.h"
#include "ui/list_panel.h"

#include <string>

namespace quillmoor {

inline constexpr list_style equ_list_style{.width = 190, .rows_in_view = 8, .cover = "equ_pic", .name_indent = 50};
inline constexpr list_style item_list_style{.width = 350, .rows_in_view = 7, .cover = "item_num_pic"};

std::string icon_of(body_part part);
std::string icon_of(item_kind kind);
std::string icon_of(skill_family family);

/// The colour tier of a piece with so many stars.
text_format star_format(int star);
/// "MHP", "STR" and so on.
std::string label_of(attribute kind);

/// A piece reads "12★  L3", in its tier's colour; a stack has its name and count.
list_row row_of(const dragon_equ& piece);
list_row row_of(const dragon_item& stack);
list_row row_of(const dragon_skills& stack);

/// How a piece that has just been won is announced: "Claw 2★   L3 +1".
std::string gain_text(const dragon_equ& piece, const localised_strings& strings);

/// Makes the panel of a piece's attribute lines in `detail`, at its corner, and returns the panel's height.
double make_equ_details(display& stage, container& detail, const dragon_equ& piece);

} // namespace quillmoor
