/*
 * An action asks for a save in the middle of its work, and the file must still hold its complete
 * outcome.
 */
#include "core/autosave.h"
#include "core/fixtures.h"
#include "core/save_format.h"
#include "platform/local_store.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(autosave, an_action_is_saved_whole_however_early_it_asks_and_nothing_is_saved_unasked) {
    const scratch_folder folder;
    local_store store{folder.path()};
    saved_game savedata{store};
    event_loop loop;
    game_state state;
    autosave saves{loop, savedata, state};
    const auto on_disk = [&] { return read_save(store.read("save").value(), english_catalogue(), {}); };

    loop.post([&] {
        state.purse.devilpower_num.pay(10);
        saves.save_act();
        // save_act only makes the request. Writing waits until the running event has ended, so the
        // 300 coins gained below are included.
        EXPECT_FALSE(store.read("save"));
        state.purse.devilcoin_num.gain(300);
    });
    loop.advance({});
    const purse_state exchanged = state.purse;
    EXPECT_EQ(on_disk().purse, exchanged);

    // No save is requested for this payment, so the file keeps the earlier purse.
    state.purse.ap_num.pay(4);
    loop.advance(1s);
    EXPECT_EQ(on_disk().purse, exchanged);
}

} // namespace
} // namespace quillmoor
