/*
 * Steps the two volumes on the sound page and reads back the sounds that the audio layer started,
 * with their volumes. Both begin at 0.5 and move by 0.1 per tap.
 */
#include "menus/fixtures.h"

namespace quillmoor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsSupersetOf;

constexpr std::string_view up = "arrow_pic0";
constexpr std::string_view down = "arrow_pic1";
// Both rows use the same arrow pictures, so a row is picked by its index among the matches.
constexpr std::size_t music_row = 0;
constexpr std::size_t effects_row = 1;

TEST(volume_page, every_step_is_heard_at_once_even_at_the_ends_of_the_range) {
    on_page game{sound_button, past_the_tutorial()};
    game.sounds();
    // The repeated 0.0 shows that a tap at the end of the range stays there yet still plays.
    for (const double volume : {0.4, 0.3, 0.2, 0.1, 0.0, 0.0}) {
        EXPECT_THAT(game.tap(down, music_row).app().audio.take_started(),
                    ElementsAre(FieldsAre("bg_sud", volume, true)));
    }
    for (const double volume : {0.6, 0.7, 0.8, 0.9, 1.0, 1.0}) {
        EXPECT_THAT(game.tap(up, effects_row).app().audio.take_started(),
                    ElementsAre(FieldsAre("dragon_sud", volume, false)));
    }
}

TEST(volume_page, closing_it_keeps_the_volumes_for_the_next_launch) {
    on_page game{sound_button, past_the_tutorial()};
    // Two steps up take the music to 0.7 and one step down takes the effects to 0.4, shown on the
    // page as 7 and 4.
    game.tap(up, music_row).tap(up, music_row).tap(down, effects_row).tap("return_arrow_pic").relaunch();
    EXPECT_THAT(game.app().audio.take_started(),
                ElementsAre(FieldsAre("bg_sud", 0.7, true), FieldsAre("dragon_sud", 0.4, false)));
    EXPECT_THAT(game.tap("menu_pic").tap(sound_button).texts(), IsSupersetOf({"7", "4"}));
}

} // namespace
} // namespace quillmoor
