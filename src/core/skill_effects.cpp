/*
 * Sums what the equipped skills do into one skill_effects record. skills_effect starts from zeros,
 * looks up each filled slot by its number and passes the data to add, which chooses the totals by
 * family. Nothing is capped here, and a skill found in two slots counts twice.
 */
#include "core/skill_effects.h"

#include "core/catalogue.h"

namespace quillmoor {
namespace {

void add(skill_effects& sum, const skill_data& skill) {
    const int amount = skill.amount;
    // There is no default, so a family without a case leaves the sums as they were.
    switch (skill.sortt) {
    case skill_family::move_spd:
        // The amount is in tenths: 5 adds 0.5. Dividing by 10 instead of 10.0 would drop the
        // fraction.
        sum.move_spd += amount / 10.0;
        break;
    case skill_family::cri_rate:
        sum.cri_rate += amount;
        break;
    case skill_family::lucky:
        sum.lucky += amount;
        break;
    case skill_family::hprecover:
        sum.hprecover += amount;
        break;
    case skill_family::mprecover:
        sum.mprecover += amount;
        break;
    case skill_family::potion_up:
        // Percent to fraction: 20 adds 0.2.
        sum.potion_up += amount / 100.0;
        break;
    case skill_family::wall:
        sum.def_multi_rate += amount;
        break;
    case skill_family::anger:
        sum.atk_multi_rate += amount;
        break;
    case skill_family::field:
        sum.mdef_multi_rate += amount;
        break;
    case skill_family::focus:
        sum.matk_multi_rate += amount;
        break;
    case skill_family::hit:
        sum.hit_rate += amount;
        break;
    case skill_family::dodge:
        sum.dodge_rate += amount;
        break;
    case skill_family::poison_breath:
        sum.poison_atk_rate += amount;
        break;
    case skill_family::burn:
        sum.burn_atk_rate += amount;
        break;
    case skill_family::battlespirit:
        sum.atk_multi_rate += amount;
        sum.matk_multi_rate += amount;
        break;
    case skill_family::battlespirit_2:
        sum.def_multi_rate += amount;
        sum.mdef_multi_rate += amount;
        break;
    case skill_family::hugegod:
        sum.hp_multi += amount / 100.0;
        break;
    case skill_family::hugespirit:
        sum.mp_multi += amount / 100.0;
        break;
    }
}

} // namespace

skill_effects skills_effect(const skill_slots& skills_equed) {
    skill_effects sum;
    for (const auto& card : skills_equed) {
        // Empty slots add nothing; of a filled one only the number matters.
        if (card) {
            add(sum, skill_data_of(card->no));
        }
    }
    return sum;
}

} // namespace quillmoor
