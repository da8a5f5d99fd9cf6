/*
 * Shows a notice over the map until the player taps it, reusing one picture built in the
 * constructor.
 */
#include "menus/park_notice.h"

namespace quillmoor {

park_notice::park_notice(const screen_kit& kit, progress_state& flags, container& map_layer)
    : progress(flags), sp(map_layer) {
    new_po_mc.make<picture>({0, 0}, kit.stage, "new_po_pic0");
    new_po_mc.make<text_field>({219, 213}, kit.stage, textfo_red,
                               text_frame{.width = 280, .align = text_align::centre, .nudge = {13, 4}},
                               kit.strings.amusement_park);
    new_po_mc.tapped.add(this, &park_notice::remove_new_po);
}

void park_notice::put_up() {
    if (!progress.backup10) {
        sp.attach(new_po_mc, {103, 55});
    }
}

void park_notice::remove_new_po() {
    new_po_mc.detach();
    // Set by the tap rather than on showing, so an untapped notice can be put up again.
    progress.backup10 = true;
}

} // namespace quillmoor
