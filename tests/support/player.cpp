/*
 * Plays the game by tapping what the stage shows, as a person would. Most taps by name go through
 * tap, which first looks: each picture seen is added to sights, and each text that does not fit
 * fails the test. Longer actions are chains of such taps, and most end in back_to_the_map so that
 * the next can start from the bare map. Progress is read from the saved game, and whatever takes
 * an unknown number of steps goes through persist, which gives up with an exception.
 */
#include "support/player.h"

#include "core/languages.h"
#include "park/race_pictures.h"
#include "support/fight_at.h"
#include "support/tutorial_hints.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace quillmoor {

namespace {

/// How long the player waits before looking again.
constexpr game_time moment = 500ms;

/// Repeats the step until the goal is reached. A game that leads nowhere must fail the test rather than hang it.
void persist(std::string_view aim, const auto& reached, const auto& step) {
    constexpr int patience = 1000;
    // The goal is checked before each step, so one already reached costs nothing. Otherwise the
    // step runs at most 1000 times, which is 500 seconds of game time for a step that waits one
    // moment.
    for (int tries = 0; !reached(); ++tries) {
        if (tries == patience) {
            throw std::runtime_error("the player gave up trying to " + std::string{aim});
        }
        step();
    }
}

} // namespace

std::vector<int> campaign() {
    std::vector<int> points(ponum);
    std::iota(points.begin(), points.end(), 1);
    // The sort is by galv and stable, so points of equal galv stay in number order.
    std::ranges::stable_sort(points, {}, [](int number) { return world_point_at(number).galv; });
    return points;
}

void player::begin() {
    game.start().wait_for("go_pic", 1min);
    tap("go_pic");
    persist(
        "finish the tutorial", [&] { return !shows_a_hint(game); },
        [&] {
            look();
            follow_hint(game);
        });
    back_to_the_map();
}

// Looking and touching.

void player::look() {
    for (const stage_entry& entry : game.seen()) {
        sights.insert(entry.asset);
        EXPECT_TRUE(entry.fits) << entry.text;
    }
}

void player::tap(std::string_view asset, std::size_t nth) {
    look();
    game.tap(asset, nth);
}

bool player::tap_if_shown(std::string_view asset) {
    const bool shown = game.shows(asset);
    if (shown) {
        tap(asset);
    }
    return shown;
}

void player::back_to_the_map() {
    // The string is kept in a variable because ways_out holds only a view of it.
    const std::string not_now = choose_language("en").picture("ranking_later_pic0");
    const std::array<std::string_view, 7> ways_out{
        not_now,          "cancel_pic0",      "chest_pic0", "check_triangle_pic0",
        "arrow_big_pic1", "return_arrow_pic", "new_po_pic0"};
    const auto on_the_bare_map = [&] {
        return game.shows("menu_pic") && std::ranges::none_of(ways_out, [&](auto way) { return game.shows(way); });
    };
    persist("get back to the map", on_the_bare_map, [&] {
        // none_of stops at the first way out that could be tapped, so each try makes one such tap
        // and earlier entries come first. With no way out in sight, a tap on the stage's centre
        // has to move things on.
        if (std::ranges::none_of(ways_out, [&](auto way) { return tap_if_shown(way); })) {
            look();
            game.tap(stage_area.centre()).wait(moment);
        }
    });
}

// Getting about.

void player::walk_to(point target) {
    const point on_overview = to_overview(target);
    tap("change_map_pic0");
    if (on_overview.x > stage_area.centre().x + 200) {
        game.drag({700, 240}, {100, 240});
    }
    tap("gogopic1");
    // The corner is read after any drag, so the point is right wherever the overview now lies.
    game.tap(game.box_of("small_worldmap_pic0").corner() + on_overview);
    persist(
        "finish a walk", [&] { return !game.shows("target_po"); }, [&] { game.wait(2s); });
    back_to_the_map();
}

void player::step_in() {
    tap("trace_pic0");
    tap("no_battle_cover_pic0");
    tap("gogopic");
    game.tap(stage_area.centre()).wait(display_tick);
}

void player::enter(building house) {
    walk_to(position_of(house, game.saved().positions) - point{0, 30});
    step_in();
}

// Where icons crowd, the dragon touches several at once and a neighbour may answer. Another side is tried then.
void player::challenge(int point_number) {
    constexpr std::array<point, 5> sides{{{0, -30}, {55, -20}, {0, 20}, {-55, -20}, {0, -70}}};
    const std::string name{world_point_at(point_number).gaayname};
    for (const point side : sides) {
        walk_to(position_of(point_number, game.saved().positions) + side);
        if (point_number == phoenix_point) {
            // It outflies any dragon, but sets out from its home 20 seconds after a launch: it is caught as it takes
            // off.
            game.relaunch().wait(20s + 3 * display_tick).tap("no_battle_pic0");
        }
        step_in();
        const std::vector<std::string> texts = game.texts();
        // The name is the last text but one while the dialog is open. A different name means that
        // a neighbour answered.
        if (game.shows("pre_battle_pic0") && texts.at(texts.size() - 2) == name) {
            return;
        }
        back_to_the_map();
    }
    throw std::runtime_error("the dragon cannot get at " + name);
}

// Fighting.

void player::conquer(int point_number) {
    const auto fallen = [&] { return game.saved().progress.gastat[point_number] != capture::none; };
    persist("conquer a point", fallen, [&] {
        attack(point_number);
        if (!fallen()) {
            // A failed attack is followed by growth with the square of the level: at galv 3 that
            // is 9 rounds of five actions, for which grow wants a devilpower_num of 45.
            const int level = world_point_at(point_number).galv;
            grow(level * level);
            game.wait(5min);
        }
    });
}

void player::attack(int point_number) {
    if (game.saved().purse.devilpower_num.value() < 1) {
        buy_dp();
    }
    challenge(point_number);
    tap("attack_pic0");
    tap_if_shown("fill_pic0");
    fight();
    back_to_the_map();
}

void player::fight() {
    int round = 0;
    const auto over = [&] {
        // menu_pic means the map is back, so a battle that leaves no winning box ends the loop
        // too.
        return game.shows("message_box_win_pic0") || game.shows("message_box_win_pic1") || game.shows("menu_pic");
    };
    persist("end a battle", over, [&] {
        look();
        if (game.shows(claw_button)) {
            take_turn(++round);
        } else if (game.shows(guard_button)) {
            // Only attack turns raise round, so a defence reuses its number: after the first
            // attack it is 1 % 3, the magic guard. From round 12 on the player flees.
            constexpr std::array defences{guard_button, magic_guard_button, counter_button};
            constexpr int hopeless_round = 12;
            tap(round < hopeless_round ? defences.at(round % defences.size()) : flee_button);
        }
        game.wait(moment);
    });
}

void player::take_turn(int round) {
    const game_state state = game.saved();
    // Below a third of full health, 29 of 90 for instance, an item is used if there is one, and
    // that is the whole turn.
    if (state.dragon.nowhp.value() < exact_maxhp(state.dragon) / 3 && !state.owned.item.empty()) {
        tap(item_button);
        tap("item_num_pic");
        tap("use_pic0");
        return;
    }
    constexpr std::array attacks{claw_button, breath_button, special_button};
    // Round 1 tries breath, 2 special and 3 claw. An attack not on offer gives way to the claw,
    // which fight has just seen.
    if (!tap_if_shown(attacks.at(round % attacks.size()))) {
        tap(claw_button);
    }
}

// The menu's pages.

void player::open_page(std::string_view button) {
    tap("menu_pic");
    tap(button);
}

void player::grow(int rounds) {
    constexpr std::array actions{"train_pic", "study_pic", "feed_pic", "shoot_pic", "race_pic"};
    if (game.saved().purse.devilpower_num.value() < rounds * static_cast<int>(actions.size())) {
        buy_dp();
    }
    open_page("menu_dragon_pic0");
    for (const char* action : actions) {
        tap(action);
        // Both places are read once and then tapped as points, which saves a look at the stage for
        // every tap in the rounds.
        const point ok = game.place_of("ok_pic0");
        const point again = game.place_of(action);
        for (int round = 0; round < rounds; ++round) {
            game.tap(again).tap(ok);
        }
    }
    back_to_the_map();
}

void player::sort_out_equipment() {
    open_page("menu_equip_pic0");
    const auto sorted_out = [&] { return game.saved().owned.equ.empty(); };
    persist("sort out the equipment", sorted_out, [&] {
        // The saved game is read again for each piece, as the list changes between steps. Its
        // first piece is put on if the slot is empty or holds fewer stars; at equal stars it goes
        // to recy_pic0.
        const inventory owned = game.saved().owned;
        const auto& worn = owned.equ_equed.at(slot_of(owned.equ.front().sortt));
        tap("equ_pic");
        tap(!worn || worn->star < owned.equ.front().star ? "eq_pic0" : "recy_pic0");
    });
    back_to_the_map();
}

void player::equip_a_skill() {
    open_page("menu_skills_pic0");
    if (tap_if_shown("skills_pic1")) {
        tap("eq_pic0");
    }
    back_to_the_map();
}

void player::use_an_item() {
    open_page("menu_item_pic0");
    tap("item_num_pic");
    tap("use_pic0");
    back_to_the_map();
}

void player::turn_the_music_down() {
    open_page("symbol_note_pic0");
    tap("arrow_pic1");
    back_to_the_map();
}

// The shop and the buildings.

void player::buy_dp() {
    tap("shop_btn_pic0");
    tap("product_dp_package3_pic0");
    game.wait(moment);
    look();
    game.tap(stage_area.centre());
}

void player::buy_coins() {
    buy_dp();
    tap("shop_btn_pic0");
    tap("exchange_product2_pic0");
    tap("ok_pic0");
    back_to_the_map();
}

void player::buy_a_potion() {
    tap("shop_btn_pic0");
    tap("arrow_big_pic0");
    tap("item_pic");
    tap("buy_pic0");
    back_to_the_map();
}

void player::evolve_if_ready() {
    const game_state state = game.saved();
    const int next = state.dragon.dragon_kind + 1;
    // The order matters: forms.at must not be asked for a kind above max_dragon_kind.
    if (next > max_dragon_kind || state.purse.dss_num.value() < forms.at(next).dss) {
        return;
    }
    enter(building::temple);
    tap("tempo_pic");
    tap("ok_pic0");
    back_to_the_map();
}

void player::try_an_upgrade() {
    enter(building::blacksmith);
    tap("equ_pic");
    tap("lvup_pic0");
    back_to_the_map();
}

void player::bet_on_a_race() {
    enter(building::park);
    tap("playpark_dragon_race_pic0");
    tap("num1000_btn_pic0");
    game.drag(game.place_of(golden_medal_picture), game.place_of(entrant_picture(1)));
    game.drag(game.place_of(silver_medal_picture), game.place_of(entrant_picture(2)));
    tap("ok_pic0");
    // The ok tapped above starts the race, and its return marks the end. Looking after every wait
    // adds the race's pictures to sights.
    persist(
        "see a race end", [&] { return game.shows("ok_pic0"); },
        [&] {
            game.wait(moment);
            look();
        });
    tap("ok_pic0");
    back_to_the_map();
}

void player::play_the_lottery() {
    enter(building::park);
    tap("playpark_pokepoke_pic0");
    tap("pokepokecost_200_pic0");
    tap("ok_pic0");
    tap("poke_cover_pic0");
    back_to_the_map();
}

void player::take_a_day_off() {
    buy_coins();
    bet_on_a_race();
    play_the_lottery();
    try_an_upgrade();
    sort_out_equipment();
    equip_a_skill();
    // use_an_item taps an item without asking whether one is owned, so the potion must be bought
    // before it.
    buy_a_potion();
    use_an_item();
}

} // namespace quillmoor
