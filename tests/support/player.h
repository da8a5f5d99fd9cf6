// Somebody who plays the game by sight and by touch. Nothing is scripted: the player answers what the stage shows, and
// grows the dragon when it is beaten. Every errand begins and ends on the bare map, and one that cannot be finished
// ends the test with an exception.
#pragma once

#include "support/test_game.h"
#include "world/geography.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// The world points, weakest first.
std::vector<int> campaign();

class player {
public:
    explicit player(test_game& played) : game(played) {}

    /// From the logo of a first launch, through the intro and the tutorial.
    void begin();
    /// One battle, however it ends, and the scenes that follow it.
    void attack(int point_number);
    /// Attacks the point until it falls.
    void conquer(int point_number);

    // The menu's pages.

    /// Each round spends one DP on each of the five actions. DP are bought as they are needed.
    void grow(int rounds);
    /// Wears the piece with the most stars on each part of the body, and recycles the rest.
    void sort_out_equipment();
    /// Equips the first card in the list, if there is one.
    void equip_a_skill();
    void use_an_item();
    void turn_the_music_down();

    // The shop and the buildings.

    void buy_coins();
    void buy_a_potion();
    void evolve_if_ready();
    void try_an_upgrade();
    /// Stakes up to a thousand AP, which early in the game is all there is.
    void bet_on_a_race();
    void play_the_lottery();
    /// A round of the shop, the park, the forge and the menu.
    void take_a_day_off();

    /// Whether the picture was on the stage at any time that the player looked.
    bool has_seen(std::string_view asset) const { return sights.contains(asset); }

private:
    /// Notes what is on the stage, and expects every text on it to fit.
    void look();
    /// Looks, and taps the picture.
    void tap(std::string_view asset, std::size_t nth = 0);
    bool tap_if_shown(std::string_view asset);
    /// Takes whichever way out each screen offers.
    void back_to_the_map();

    /// With battles off, so that nothing on the way stops the dragon.
    void walk_to(point target);
    /// Switches battles on, and takes a step where the dragon stands.
    void step_in();
    void enter(building house);
    void challenge(int point_number);
    void fight();
    void take_turn(int round);

    void open_page(std::string_view button);
    void buy_dp();

    test_game& game;
    std::set<std::string, std::less<>> sights;
};

} // namespace quillmoor
