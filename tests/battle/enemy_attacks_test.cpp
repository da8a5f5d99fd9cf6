/*
 * A projectile that meets nothing is timed here on a simulated clock, for magic and for special
 * attacks. The fixture wires an enemy_attacks to an empty layer and counts its finished signals in
 * damage_steps; advancing the loop then drives the flight.
 */
#include "battle/enemy_attacks.h"
#include "platform/local_store.h"
#include "support/bare_stage.h"
#include "support/test_game.h"

namespace quillmoor {
namespace {

/// An army's attacks with no battle around them, and nothing in their way.
struct firing_range : bare_stage {
    firing_range() {
        attacks.finished.add([this] { ++damage_steps; });
    }

    // Members are initialised in this order, so each one must stand after those that its
    // initialiser takes.
    scratch_folder folder;
    local_store store{folder.path()};
    saved_game savedata{store};
    game_state state = past_the_tutorial();
    autosave saves{loop, savedata, state};
    recording_speaker audio{asset_folder() / "sounds"};
    sound_board sounds{audio, loop, state.volumes};
    hud status{stage, saves, state.dragon, state.purse};
    dice roll;
    localised_strings strings;

    container layer;
    picture no_target{stage};
    enemy_attacks attacks{{stage, loop, sounds, status, saves, roll, strings, choose_language("en")}, layer, no_target};
    int damage_steps = 0;
};

TEST(enemy_attacks, a_projectile_that_never_arrives_is_removed_on_time_and_does_its_damage_once) {
    for (const auto& [type, lasts] : {std::pair{attack_type::magic, 3s}, std::pair{attack_type::special, 4s}}) {
        firing_range range;
        range.attacks.play({.type = type}, looks_of(army_pic));
        // This stops 1 ms short of one display tick plus the flight time, 3 s for magic and 4 s
        // for special.
        range.loop.advance(display_tick + lasts - 1ms);
        EXPECT_GT(range.layer.extent().width, 0);
        EXPECT_EQ(range.damage_steps, 0);

        range.loop.advance(1ms);
        EXPECT_EQ(range.layer.extent().width, 0);
        EXPECT_EQ(range.damage_steps, 1);

        // A long wait shows that removal leaves no timer behind that signals damage again.
        range.loop.advance(1min);
        EXPECT_EQ(range.damage_steps, 1);
        EXPECT_EQ(range.audio.take_started().size(), 1);
    }
}

} // namespace
} // namespace quillmoor
