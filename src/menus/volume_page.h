// The page with the two volumes, each shown as 0 to 10. Every step is heard at once, and closing the page saves them.
#pragma once

#include "core/volumes.h"
#include "menus/menu_page.h"

namespace quillmoor {

class volume_page : public menu_page {
public:
    volume_page(const screen_kit& kit, volume_state& settings);

    void open() override { show_numbers(); }
    void close() override { saves.save_act(); }

private:
    void make_row(double centre_y, text_field& number, void (volume_page::*adjust)(int));
    void music_adj(int steps);
    void sound_adj(int steps);
    void show_numbers();

    volume_state& volumes;
    container panel;
    text_field music_num_text;
    text_field sound_num_text;
};

} // namespace quillmoor
