// The texts that come from the language file, in the player's language.
#pragma once

#include "core/records.h"

#include <array>
#include <string>

namespace quillmoor {

class string_loader;

struct name_and_dsc {
    std::string name;
    std::string dsc;
};

struct localised_strings {
    // The map tutorial: the battle switch's name and use, then the hints in the order in which they come.
    std::string newbie_1_txt;
    std::string newbie_2_txt;
    std::string newbie3;
    std::string newbie4;
    std::string newbie5;
    std::string newbie6;
    std::string newbie7;
    std::string newbie8;
    std::string newbie9;
    std::string newbie10;
    std::string newbie11;
    std::string newbie12;
    std::string newbie13;
    std::string newbie14;
    std::string newbie15;
    std::string newbie16;

    // The closing scene.
    std::string newbie17;
    std::string newbie18;

    // The temple.
    std::string newbie19; ///< hint
    std::string newbie20; ///< too few soul stones
    std::string newbie21; ///< not the next form
    std::string newbie22; ///< evolved

    // The blacksmith.
    std::string newbie23; ///< hint
    std::string newbie43; ///< the piece is destroyed
    std::string newbie44; ///< label of the chance

    // The six body parts; see `part_name`.
    std::string newbie24;
    std::string newbie25;
    std::string newbie26;
    std::string newbie27;
    std::string newbie28;
    std::string newbie29;

    // Battles and what follows them.
    std::string newbie30;      ///< what a level raises
    std::string newbie34;      ///< the enemy runs away
    std::string newbie35;      ///< the dragon gets away
    std::string newbie38;      ///< the rating prompt
    std::string magic_recover; ///< the devil chest
    std::string city_defender_coming;

    // The shop and the menus.
    std::string newbie36; ///< bought
    std::string newbie37; ///< exchanged
    std::string newbie42; ///< the item cannot be used here
    std::string text_skills_repeat;

    // Buildings, and the park's two games.
    std::string blacksmith_house;
    std::string devil_temple;
    std::string amusement_park;
    std::string playpark_dragon_race_detail;
    std::string playpark_pokepoke_detail;

    // The forms 1 to 4; see `form_name`.
    std::string dragon_shadow;
    std::string black_dragon;
    std::string dark_dragon;
    std::string devil_dark_dragon;

    // What the catalogue's names and descriptions are made from.
    std::string newbie31; ///< HP potion
    std::string newbie32; ///< MP potion
    std::string newbie33; ///< HP and MP potion
    std::string newbie39; ///< the word for damage
    std::string newbie40; ///< attack boost
    std::string newbie41; ///< damage guard
    name_and_dsc potion_dis_poison;
    name_and_dsc potion_dis_burn;
    name_and_dsc potion_dis_icy;
    std::array<name_and_dsc, 18> skills; ///< see `skill_texts`

    const std::string& part_name(body_part part) const;
    /// For the forms that the temple offers, 1..4.
    const std::string& form_name(int dragon_kind) const;
    const name_and_dsc& skill_texts(skill_family family) const;
};

/// Takes every text from a loader that has finished loading.
localised_strings read_strings(const string_loader& loader);

} // namespace quillmoor
