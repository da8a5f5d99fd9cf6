// The page of skills: the five equipped ones, and the cards in hand in a list.
#pragma once

#include "menus/slot_page.h"

namespace quillmoor {

class skill_page : public slot_page {
public:
    skill_page(const screen_kit& kit, const belongings& records);

private:
    void build() override;
    void choose_skills(std::size_t skills_c);
    void choose_skills_equed(std::size_t slot);

    void equskills_ok(std::size_t skills_c);
    void equskills_remove(std::size_t slot);
    void recy_act_skills(std::size_t skills_c);
    void recy_act_skills_equed(std::size_t slot);
};

} // namespace quillmoor
