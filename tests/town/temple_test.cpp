/*
 * Plays the temple's evolutions on the real stage: which form is granted, for how many stones, how
 * the five-second scene runs, and what is saved if it is cut short. with_stones() sets the stones
 * and the form reached so far, a tap on a form and on the OK button starts the scene, and the
 * cases then move the clock to the moment they check.
 */
#include "core/languages.h"
#include "support/arrive_at.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

game_state with_stones(int dss, int dragon_kind = 0) {
    game_state state = past_the_tutorial();
    state.purse.dss_num.set(dss);
    state.dragon.dragon_kind = dragon_kind;
    return state;
}

TEST(temple, the_dragon_rises_through_all_four_forms_and_keeps_its_stones) {
    struct step {
        double maxhp;
        double str;
        double move_spd;
    };
    // 99 stones are enough even for the last form, although the screen counts them out of 100, and
    // none are used up on the way.
    auto game = arrive_at(building::temple, with_stones(99));
    int dragon_kind = 0;
    for (const step& after : {step{600, 20, 1.5}, step{1000, 40, 2}, step{2000, 90, 2.5}, step{4000, 190, 3}}) {
        // The lowest form picture is the next one to be had, as those already reached are gone.
        // The wait covers the whole scene, since the gains are saved only at its end.
        const dragon_state dragon = game.tap("tempo_pic").tap("ok_pic0").wait(5s).saved().dragon;
        EXPECT_EQ(dragon.dragon_kind, ++dragon_kind);
        EXPECT_EQ(dragon.org.maxhp.value(), after.maxhp);
        EXPECT_EQ(dragon.org.str.value(), after.str);
        EXPECT_EQ(dragon.move_spd, after.move_spd);
        // Evolving raises the maximum but does not fill the health up to it.
        EXPECT_LT(dragon.nowhp.value(), after.maxhp);
    }
    EXPECT_FALSE(game.shows("tempo_pic"));
    EXPECT_THAT(game.texts(), Contains("99/100"));

    game.tap("return_arrow_pic");
    EXPECT_FALSE(game.shows("city_tempo_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
}

TEST(temple, only_the_next_form_is_granted_and_only_for_enough_stones) {
    struct wish {
        int dss;
        int dragon_kind;
        const char* form;
        const char* answer;
    };
    // Most cases sit one stone below a limit. Dark Dragon is asked for twice with no form reached:
    // 9 stones get the answer about stones and 10 the one about order, so a lack of stones for the
    // next form is reported first.
    for (const wish& each : {
             wish{9, 0, "Dragon Shadow", "Need more DSS"},
             wish{9, 0, "Dark Dragon", "Need more DSS"},
             wish{10, 0, "Dark Dragon", "Strengthened basic Lv before this"},
             wish{10, 0, "Dragon Shadow", "Your dragon has evolved!"},
             wish{39, 1, "Black Dragon", "Need more DSS"},
             wish{98, 3, "Devil Dark Dragon", "Need more DSS"},
         }) {
        auto game = arrive_at(building::temple, with_stones(each.dss, each.dragon_kind));
        game.tap_text(each.form).tap("ok_pic0").wait(5s);
        EXPECT_THAT(game.texts(), Contains(each.answer));
        EXPECT_FALSE(game.shows("ok_pic0"));
    }
}

TEST(temple, the_scene_keeps_its_time_and_cannot_be_interrupted) {
    auto game = arrive_at(building::temple, with_stones(40));
    // Both places are noted beforehand, so the buttons can still be pressed where they were once
    // the scene has started.
    const point way_out = game.place_of("return_arrow_pic");
    const point ok = game.tap("tempo_pic").place_of("ok_pic0");
    // Reading the sounds here empties the list, so the later checks hear only what the scene
    // starts.
    game.tap(ok).sounds();
    EXPECT_EQ(game.music(), "");

    // The waits put the checks on either side of each change: the first picture at 1000 ms, the
    // second dragon at 3000 ms and the end at 5000 ms.
    EXPECT_FALSE(game.wait(999ms).tap(ok).tap(way_out).shows("upgrade_pic0"));
    EXPECT_TRUE(game.wait(1ms).shows("upgrade_pic0"));
    EXPECT_TRUE(game.wait(1999ms).shows("dragon_pic0"));
    EXPECT_TRUE(game.wait(1ms).shows("dragon_pic1"));
    EXPECT_FALSE(game.shows("upgrade_pic0"));
    EXPECT_THAT(game.wait(1999ms).sounds(), ElementsAre("thouder_sud"));
    EXPECT_THAT(game.wait(1ms).sounds(), ElementsAre("temple_sud"));
    // The form just granted is no longer offered.
    EXPECT_THAT(game.texts(), Not(Contains("Dragon Shadow")));
}

TEST(temple, quitting_during_the_scene_keeps_neither_the_form_nor_its_gains) {
    auto game = arrive_at(building::temple, with_stones(10));
    const dragon_state before = game.saved().dragon;
    // One millisecond before the scene ends, which is the latest moment at which nothing may be
    // kept.
    game.tap("tempo_pic").tap("ok_pic0").wait(4999ms).relaunch();
    EXPECT_EQ(game.saved().dragon, before);
}

TEST(temple, its_texts_fit_in_every_language) {
    for (const language& each : languages) {
        auto game = arrive_at(building::temple, with_stones(10), std::string{each.code});
        // The fourth form is out of turn for a new dragon, so the OK button brings up a refusal to
        // measure.
        EXPECT_THAT(game.tap("tempo_pic", 3).misfits(), IsEmpty());
        EXPECT_THAT(game.tap("ok_pic0").misfits(), IsEmpty());
        EXPECT_THAT(game.tap("tempo_pic").tap("ok_pic0").wait(5s).misfits(), IsEmpty());
        // The dragon now has its first form, and 10 stones are too few for the second, which
        // brings up the other refusal.
        EXPECT_THAT(game.tap("tempo_pic").tap("ok_pic0").misfits(), IsEmpty());
    }
}

} // namespace
} // namespace quillmoor
