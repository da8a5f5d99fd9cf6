/*
 * Plays a race through a chain of one-shot timers, then hands over to the display tick.
 * `rundown_decide` creates the `race_run` and hooks `race_dragon_move` to the loop, which copies
 * the runners' places to the pictures until the race is over. The prizes follow after a pause, and
 * pressing OK clears the layer for the next race.
 */
#include "park/race_track.h"

#include "core/numbers.h"
#include "park/race_pictures.h"

#include <utility>

namespace quillmoor {
namespace {

// Entrant 1 runs at 30 and entrant 8 at 380; one number past the last gives the near side's place.
double lane_y(int entrant) {
    return 30.0 + 50 * (entrant - 1);
}

} // namespace

race_track::race_track(const screen_kit& kit, inventory& belongings)
    : screen_kit(kit), owned(belongings), medal_golden_mc(stage, golden_medal_picture),
      medal_silver_mc(stage, silver_medal_picture) {
    ok_mc.pressed.add(this, &race_track::leave);
}

void race_track::race_dragon_game_start(const race_bet& placed) {
    bet = placed;
    sounds.stop_dragon_call();
    sounds.stop_music();
    sounds.play_effect(race_dragon_enter_sound);

    const int entrants = entrant_count(bet.dragon_race_lv);
    layer.make<picture>({0, 0}, stage, "race_far_side_pic0");
    layer.make<picture>({0, lane_y(entrants + 1)}, stage, "race_near_side_pic0");
    for (int number = 1; number <= entrants; ++number) {
        layer.make<picture>({50, lane_y(number)}, stage, "race_path");
        // A deque leaves its elements where they are as it grows, which the layer's pointers to
        // them rely on.
        layer.attach(race_dragon.emplace_back(stage, entrant_picture(number)),
                     {race_run::start_x, lane_y(number) - 10});
    }
    layer.attach(countdown);
    stage.attach(layer);
    wait_sec.once(this, &race_track::race_dragon_enter);
}

void race_track::race_dragon_enter() {
    count_down(3);
    wait_1sec.once(this, &race_track::race_dragon_step1);
}

void race_track::race_dragon_step1() {
    count_down(2);
    wait_1sec.once(this, &race_track::race_dragon_step2);
}

void race_track::race_dragon_step2() {
    count_down(1);
    wait_1sec.once(this, &race_track::race_dragon_step3);
}

void race_track::race_dragon_step3() {
    sounds.play_effect(race_dragon_start_sound);
    show_call("GO!", {300, 150}, 0);
    wait_1sec_4.once(this, &race_track::race_dragon_step4);
}

void race_track::race_dragon_step4() {
    countdown.clear();
    sounds.play_music(racing_music_sound);
    rundown_decide();
}

void race_track::rundown_decide() {
    run.emplace(entrant_count(bet.dragon_race_lv), roll);
    loop.ticked.add(this, &race_track::race_dragon_move);
}

void race_track::count_down(int number) {
    sounds.play_effect(race_dragon_ready_sound);
    show_call(decimal(number), {350, 150}, 3);
}

void race_track::show_call(const std::string& call, point at, double shadow_offset) {
    constexpr text_frame frame{.width = 300, .height = 120};
    countdown.clear();
    countdown.make<text_field>(at, stage, textfo_race, frame, call);
    countdown.make<text_field>(at + point{shadow_offset, 0}, stage, textfo_race2, frame, call);
}

void race_track::race_dragon_move() {
    run->step(roll);
    for (const race_run::runner& each : run->runners()) {
        // The runners come in the order of the draw, so the picture is found by number.
        race_dragon.at(each.number - 1).position.x = each.x;
    }
    // The winner no longer moves, so its medal is pinned once; this comes before the end, as both
    // places can fall in one tick.
    if (const int winner = run->finishers().golden; winner != 0 && !medal_golden_mc.attached()) {
        pin_medal(medal_golden_mc, winner);
    }
    if (run->over()) {
        race_dragon_end();
    }
}

void race_track::pin_medal(picture& medal, int entrant) {
    layer.attach(medal, race_dragon.at(entrant - 1).position + point{20, 20});
}

void race_track::race_dragon_end() {
    // The run stays over, so another tick would end the race again.
    loop.ticked.remove(this, &race_track::race_dragon_move);
    layer.attach(game_set_mc, {250, 200});
    pin_medal(medal_silver_mc, run->finishers().silver);
    sounds.play_effect(race_dragon_end_sound);
    game_set_timer.once(this, &race_track::deliver_prize);
}

void race_track::deliver_prize() {
    std::vector<dragon_equ> won = give_prize(bet, run->finishers(), roll);
    // Copied and saved before the result shows, and before `won` is moved away.
    owned.equ.insert(owned.equ.end(), won.begin(), won.end());
    saves.save_act();

    result.build(bet.medals, run->finishers(), std::move(won));
    layer.attach(result);
    layer.attach(ok_mc, {610, 420});
}

void race_track::leave() {
    layer.detach();
    // This also detaches the medals; a golden one still attached would not be pinned to the next
    // winner.
    layer.clear();
    // Emptied so that entrant 1 is at index 0 again.
    race_dragon.clear();
    sounds.start_dragon_call();
    sounds.play_music(playpark_chinese_dance_sound);
    left.raise();
}

} // namespace quillmoor
