/*
 * Switches between the closed menu, its bar and one open page. A single layer holds what is
 * showing, and whether it is attached decides if the menu counts as open. A page's own arrow and a
 * close from outside both pass through close_page, so the page's close runs either way.
 */
#include "menus/main_menu.h"

#include <utility>

namespace quillmoor {

// The status panel is declared before the pages, because equipment reads its position and width
// during construction.
main_menu::main_menu(const screen_kit& kit, const belongings& records, volume_state& volumes)
    : stage(kit.stage), spAtt(stage, kit.status, records.dragon, records.purse), sp_menu(stage),
      page_buttons(stage, "menu_in_pic"), growth(kit, records.dragon, records.purse), equipment(kit, records, spAtt),
      items(kit, records), skills(kit, records), voice(kit, volumes) {
    sp_menu.arrow.tapped.add(this, &main_menu::return_act);
    menu_dragon_mc = &add_page("menu_dragon_pic0", growth, left_side::status_panel);
    others = {&add_page("menu_equip_pic0", equipment, left_side::status_panel),
              &add_page("menu_item_pic0", items, left_side::nothing),
              &add_page("menu_skills_pic0", skills, left_side::nothing),
              &add_page("symbol_note_pic0", voice, left_side::status_panel), &sp_menu.arrow};
}

picture& main_menu::add_page(std::string_view button, menu_page& page, left_side beside) {
    picture& opener = page_buttons.add(button);
    opener.tapped.add([this, &page, beside] { open_page(page, beside); });
    page.bar.arrow.tapped.add(this, &main_menu::show_bar);
    return opener;
}

void main_menu::menu_in() {
    // Just above the map, which can still be dragged through it.
    veil.touchable = false;
    stage.attach_at_depth(veil, 1);
    stage.attach(layer);
    show_bar();
}

void main_menu::show_bar() {
    close_page();
    layer.attach(spAtt);
    layer.attach(sp_menu);
    layer.attach(page_buttons);
}

void main_menu::open_page(menu_page& page, left_side beside) {
    // No page needs closing here: the opening buttons stand on the bar, and show_bar closes the
    // page before it brings them back.
    layer.clear();
    if (beside == left_side::status_panel) {
        layer.attach(spAtt);
    }
    layer.attach(page);
    current_page = &page;
    page.open();
}

void main_menu::close_page() {
    layer.clear();
    // Cleared before the call, so one opening leads to at most one close.
    if (menu_page* page = std::exchange(current_page, nullptr)) {
        page->close();
    }
}

void main_menu::return_act() {
    // Raises closed first, so its listeners run before those of left.
    close();
    left.raise();
}

void main_menu::close() {
    if (layer.attached()) {
        close_page();
        layer.detach();
        veil.detach();
        closed.raise();
    }
}

} // namespace quillmoor
