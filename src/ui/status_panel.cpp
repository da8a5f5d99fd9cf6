/*
 * Writes the dragon's figures as lines of text over a fixed background. The lines are thrown away
 * and made anew on each status refresh while the panel is attached, and once whenever it is
 * attached.
 */
#include "ui/status_panel.h"

#include "core/numbers.h"
#include "ui/record_views.h"

namespace quillmoor {

status_panel::status_panel(display& root, hud& status, const dragon_state& player, const purse_state& currencies)
    : stage(root), dragon(player), purse(currencies), menu_up_mc(stage, "menu_up_pic") {
    position = place;
    attach(menu_up_mc);
    attach(lines);
    status.refreshed.add(this, &status_panel::rewrite);
}

void status_panel::rewrite() {
    // Refreshes are skipped out of sight; on_attach catches up on them.
    if (!attached()) {
        return;
    }
    constexpr text_frame label_frame{.width = 70, .height = 30};
    constexpr text_frame value_frame{.width = 115, .height = 30, .align = text_align::right};

    lines.clear();
    double y = 10;
    const auto write_line = [&](const std::string& label, const std::string& value) {
        lines.make<text_field>({10, y}, stage, textfo, label_frame, label + " ");
        // Values share a right edge at x 180, whatever their length.
        lines.make<text_field>({180 - value_frame.width, y}, stage, textfo, value_frame, value);
        y += label_frame.height;
    };

    const auto need = next_level_exp(dragon);
    write_line("LV", decimal(dragon.dragon_lv.value()));
    // With no next level to reach, need is empty and the line ends in MAX.
    write_line("EXP", decimal(dragon.dragon_exp.value()) + "/" + (need ? decimal(*need) : "MAX"));
    const stats shown = effective_stats(dragon);
    for (const attribute kind : all_attributes) {
        write_line(label_of(kind), decimal(shown[kind]));
    }
    // Placed by hand: with seven attributes, the nine lines above end at y 280.
    lines.make<picture>({10, 285}, stage, "dss_pic0");
    lines.make<text_field>({185 - value_frame.width, 285}, stage, textfo, value_frame, dss_count_text(purse));
}

} // namespace quillmoor
