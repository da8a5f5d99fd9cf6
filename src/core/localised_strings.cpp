/*
 * Copies the loader's texts once into a struct of strings, then finds some of them by number.
 * `read_strings` fills the fields key by key; the three lookups turn a body part, a dragon form or
 * a skill family, each numbered from 1, into a position counted from 0. They return references
 * into the struct itself, so a result must not outlive it. A number outside the range throws
 * `std::out_of_range` instead of giving some other text.
 */
#include "core/localised_strings.h"

#include "platform/string_loader.h"

#include <cstddef>

namespace quillmoor {

const std::string& localised_strings::part_name(body_part part) const {
    // Pointers, so that no text is copied and the returned reference leads to the member, not to
    // this local array. The order must stay that of `body_part`.
    const std::array names{&newbie24, &newbie25, &newbie26, &newbie27, &newbie28, &newbie29};
    // `wing` is 5, so it takes position 4, `newbie28`. A part of 0 would wrap to a huge position,
    // which `at` rejects.
    return *names.at(static_cast<std::size_t>(part) - 1);
}

const std::string& localised_strings::form_name(int dragon_kind) const {
    // Position follows the form's number, so a new form belongs at the end.
    const std::array names{&dragon_shadow, &black_dragon, &dark_dragon, &devil_dark_dragon};
    // Form 3 gives position 2, `dark_dragon`. Form 0 gives -1, which the cast turns into a huge
    // position, so `at` throws.
    return *names.at(static_cast<std::size_t>(dragon_kind - 1));
}

// Relies on `read_strings` having filled `skills` in the order of `skill_family`: `hprecover` is 4
// and finds the fourth entry, at position 3.
const name_and_dsc& localised_strings::skill_texts(skill_family family) const {
    return skills.at(static_cast<std::size_t>(family) - 1);
}

localised_strings read_strings(const string_loader& loader) {
    // One stem yields two keys: "IDS_SKILLS_WALL" looks up "IDS_SKILLS_WALL_NAME" and
    // "IDS_SKILLS_WALL_DSC".
    const auto name_with_dsc = [&](const std::string& stem) {
        return name_and_dsc{.name = loader.lookup(stem + "_NAME"), .dsc = loader.lookup(stem + "_DSC")};
    };
    // Designated initialisers must follow the order of declaration, which is why 43 and 44 stand
    // before 24. A field left out here would compile and stay empty. The entries of `skills` carry
    // no names, so only their order ties them to `skill_family`: leaving one out would shift all
    // later texts by one family and leave the last entry empty.
    return {
        .newbie_1_txt = loader.lookup("IDS_BATTLE_SWITCH"),
        .newbie_2_txt = loader.lookup("IDS_NEWBIE_2"),
        .newbie3 = loader.lookup("IDS_NEWBIE3"),
        .newbie4 = loader.lookup("IDS_NEWBIE4"),
        .newbie5 = loader.lookup("IDS_NEWBIE5"),
        .newbie6 = loader.lookup("IDS_NEWBIE6"),
        .newbie7 = loader.lookup("IDS_NEWBIE7"),
        .newbie8 = loader.lookup("IDS_NEWBIE8"),
        .newbie9 = loader.lookup("IDS_NEWBIE9"),
        .newbie10 = loader.lookup("IDS_NEWBIE10"),
        .newbie11 = loader.lookup("IDS_NEWBIE11"),
        .newbie12 = loader.lookup("IDS_NEWBIE12"),
        .newbie13 = loader.lookup("IDS_NEWBIE13"),
        .newbie14 = loader.lookup("IDS_NEWBIE14"),
        .newbie15 = loader.lookup("IDS_NEWBIE15"),
        .newbie16 = loader.lookup("IDS_NEWBIE16"),
        .newbie17 = loader.lookup("IDS_NEWBIE17"),
        .newbie18 = loader.lookup("IDS_NEWBIE18"),
        .newbie19 = loader.lookup("IDS_NEWBIE19"),
        .newbie20 = loader.lookup("IDS_NEWBIE20"),
        .newbie21 = loader.lookup("IDS_NEWBIE21"),
        .newbie22 = loader.lookup("IDS_NEWBIE22"),
        .newbie23 = loader.lookup("IDS_NEWBIE23"),
        .newbie43 = loader.lookup("IDS_NEWBIE43"),
        .newbie44 = loader.lookup("IDS_NEWBIE44"),
        .newbie24 = loader.lookup("IDS_NEWBIE24"),
        .newbie25 = loader.lookup("IDS_NEWBIE25"),
        .newbie26 = loader.lookup("IDS_NEWBIE26"),
        .newbie27 = loader.lookup("IDS_NEWBIE27"),
        .newbie28 = loader.lookup("IDS_NEWBIE28"),
        .newbie29 = loader.lookup("IDS_NEWBIE29"),
        .newbie30 = loader.lookup("IDS_NEWBIE30"),
        .newbie34 = loader.lookup("IDS_NEWBIE34"),
        .newbie35 = loader.lookup("IDS_NEWBIE35"),
        .newbie38 = loader.lookup("IDS_NEWBIE38"),
        .magic_recover = loader.lookup("IDS_MAGIC_RECOVER"),
        .city_defender_coming = loader.lookup("IDS_CITY_DEFENDER_COMING"),
        .newbie36 = loader.lookup("IDS_NEWBIE36"),
        .newbie37 = loader.lookup("IDS_NEWBIE37"),
        .newbie42 = loader.lookup("IDS_NEWBIE42"),
        .text_skills_repeat = loader.lookup("IDS_TEXT_SKILLS_REPEAT"),
        .blacksmith_house = loader.lookup("IDS_BLACKSMITH_HOUSE"),
        .devil_temple = loader.lookup("IDS_DEVIL_TEMPLE"),
        .amusement_park = loader.lookup("IDS_AMUSEMENT_PARK"),
        .playpark_dragon_race_detail = loader.lookup("IDS_PLAYPARK_DRAGON_RACE_DETAIL"),
        .playpark_pokepoke_detail = loader.lookup("IDS_PLAYPARK_POKEPOKE_DETAIL"),
        .dragon_shadow = loader.lookup("IDS_DRAGON_SHADOW"),
        .black_dragon = loader.lookup("IDS_BLACK_DRAGON"),
        .dark_dragon = loader.lookup("IDS_DARK_DRAGON"),
        .devil_dark_dragon = loader.lookup("IDS_DEVIL_DARK_DRAGON"),
        .newbie31 = loader.lookup("IDS_NEWBIE31"),
        .newbie32 = loader.lookup("IDS_NEWBIE32"),
        .newbie33 = loader.lookup("IDS_NEWBIE33"),
        .newbie39 = loader.lookup("IDS_NEWBIE39"),
        .newbie40 = loader.lookup("IDS_NEWBIE40"),
        .newbie41 = loader.lookup("IDS_NEWBIE41"),
        .potion_dis_poison = name_with_dsc("IDS_POTION_DIS_POISON"),
        .potion_dis_burn = name_with_dsc("IDS_POTION_DIS_BURN"),
        .potion_dis_icy = name_with_dsc("IDS_POTION_DIS_ICY"),
        .skills =
            {
                name_with_dsc("IDS_SKILLS_MOVE_SPD"),
                name_with_dsc("IDS_SKILLS_CRI_RATE"),
                name_with_dsc("IDS_SKILLS_LUCKY"),
                name_with_dsc("IDS_SKILLS_HPRECOVER"),
                name_with_dsc("IDS_SKILLS_MPRECOVER"),
                name_with_dsc("IDS_SKILLS_POTION_UP"),
                name_with_dsc("IDS_SKILLS_WALL"),
                name_with_dsc("IDS_SKILLS_ANGER"),
                name_with_dsc("IDS_SKILLS_FIELD"),
                name_with_dsc("IDS_SKILLS_FOCUS"),
                name_with_dsc("IDS_SKILLS_HIT"),
                name_with_dsc("IDS_SKILLS_DODGE"),
                name_with_dsc("IDS_SKILLS_POISON_BREATH"),
                name_with_dsc("IDS_SKILLS_BURN"),
                name_with_dsc("IDS_SKILLS_BATTLESPIRIT"),
                name_with_dsc("IDS_SKILLS_BATTLESPIRIT_2"),
                name_with_dsc("IDS_SKILLS_HUGEGOD"),
                name_with_dsc("IDS_SKILLS_HUGESPIRIT"),
            },
    };
}

} // namespace quillmoor
