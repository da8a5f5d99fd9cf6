// The page of equipment: the six worn pieces, the others in a list, and beside the status panel what a chosen piece
// would change.
#pragma once

#include "menus/slot_page.h"
#include "ui/status_panel.h"

namespace quillmoor {

class equipment_page : public slot_page {
public:
    equipment_page(const screen_kit& kit, const belongings& records, const status_panel& spAtt);

private:
    void build() override;
    void choose_equ(std::size_t equ_c);
    void choose_equed(std::size_t slot);
    rect describe_piece(const dragon_equ& piece);
    void show_comparison(const dragon_equ& piece);

    void equ_ok(std::size_t equ_c);
    void equ_remove(std::size_t slot);
    void recy_act_equ(std::size_t equ_c);
    void recy_act_equed(std::size_t slot);

    container sp_equ_compare;
};

} // namespace quillmoor
