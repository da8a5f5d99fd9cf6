/*
 * On every timer tick, recovers one step of HP and MP, then has the status redraw both bars and
 * save.
 */
#include "town/regeneration.h"

#include "town/recovery.h"

namespace quillmoor {

regeneration::regeneration(event_loop& loop, hud& shown, dragon_state& player)
    : status(shown), dragon(player), recover_hp_time(loop, 2s) {
    recover_hp_time.ticked.add(this, &regeneration::recover_hp_act);
}

void regeneration::recover_hp_act() {
    recover(dragon);
    status.hp_adj();
    status.mp_adj();
}

} // namespace quillmoor
