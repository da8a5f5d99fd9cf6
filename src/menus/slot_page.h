// A list page with a column of slots to the left of its list: what the equipment and skill pages have in common.
#pragma once

#include "menus/list_page.h"

namespace quillmoor {

class slot_page : public list_page {
protected:
    struct slot_style {
        /// The plate behind the slots and the list, which hides the bars and counters that they would cover by halves.
        std::string_view plate;
        point plate_place;
        point column_place;
        double pitch = 0;
        std::string_view frame;
        std::string_view cover;
        double icon_x = 0;
        double name_width = 0;
    };

    /// As low as a list can stand with its eighth row's icon on the stage.
    static constexpr double list_top = 44;
    /// Below the DC counter.
    static constexpr double detail_top = 70;

    slot_page(const screen_kit& kit, const belongings& records, const layout& places, const slot_style& slots);

    /// Shows a slot's frame with the entry's icon and name. Only one that has a name can be chosen.
    void make_slot(std::size_t slot, const list_row& entry);

    event<std::size_t> slot_chosen;
    container column;

private:
    void mark_slot(container& socket, const rect& frame);

    slot_style style;
    shape mark;
};

} // namespace quillmoor
