/*
 * Draws a column of slots and keeps the choice to one place at a time, a slot or a list row.
 * Choosing in the list detaches the slots' mark; tapping a named slot unmarks the list, moves the
 * single mark shape into that slot's socket and then raises slot_chosen.
 */
#include "menus/slot_page.h"

namespace quillmoor {

slot_page::slot_page(const screen_kit& kit, const belongings& records, const layout& places, const slot_style& slots)
    : list_page(kit, records, places), style(slots) {
    attach_at_depth(make<picture>(style.plate_place, stage, style.plate), 0);
    attach(column, style.column_place);
    list.chosen.add([this] { mark.detach(); });
}

void slot_page::make_slot(std::size_t slot, const list_row& entry) {
    constexpr point name_place{53, 15};

    // Slots are stacked from the top: with a pitch of 61, slot 2 stands at y 122.
    auto& socket = column.make<container>({0, style.pitch * static_cast<double>(slot)});
    const auto& frame = socket.make<picture>({0, 0}, stage, style.frame);
    if (!entry.icon.empty()) {
        socket.make<picture>({style.icon_x, 8}, stage, entry.icon);
    }
    if (entry.name.empty()) {
        return;
    }
    socket.make<text_field>(name_place, stage, entry.format, text_frame{.width = style.name_width}, entry.name);
    auto& cover = socket.make<picture>({0, 0}, stage, style.cover);
    cover.position = frame.box().centre() - cover.box().centre();
    socket.tapped.add([this, slot, &socket, &frame] {
        mark_slot(socket, frame.box());
        slot_chosen.raise(slot);
    });
}

void slot_page::mark_slot(container& socket, const rect& frame) {
    constexpr double rim = 6;
    list.unmark();
    mark.clear();
    mark.fill({rim, rim, frame.width - 2 * rim, frame.height - 2 * rim}, list_panel::mark_colour);
    // Depth 1 is just above the frame, which was made first, and below the icon and name.
    socket.attach_at_depth(mark, 1);
}

} // namespace quillmoor
