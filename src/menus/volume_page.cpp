/*
 * Lets the player change the music and sound volumes in steps of a tenth, through the arrows
 * beside two numbers. An arrow's tap changes the setting in place, rewrites both numbers and then
 * plays something at the new volume. The settings are fractions from 0 to 1, and are turned into 0
 * to 10 for counting and display.
 */
#include "menus/volume_page.h"

#include "core/numbers.h"

#include <algorithm>

namespace quillmoor {
namespace {

constexpr double loudest = 10;
constexpr text_frame number_frame{.width = 45, .height = 40, .align = text_align::centre};

double shown(double volume) {
    return round_half_up(volume * loudest);
}

// Counting in whole steps keeps a volume at exact tenths, however often it is changed.
double stepped(double volume, int steps) {
    // From 0.7, one step up counts 7 to 8 and gives 0.8. From 1.0 it would count to 11, which is
    // clamped to 10, so the volume stays at 1.0.
    return std::clamp(shown(volume) + steps, 0.0, loudest) / loudest;
}

} // namespace

volume_page::volume_page(const screen_kit& kit, volume_state& settings)
    : menu_page(kit), volumes(settings), music_num_text(stage, textfo_voice, number_frame),
      sound_num_text(stage, textfo_voice, number_frame) {
    attach(panel, {290, 110});
    panel.make<picture>({0, 0}, stage, "voice_block");
    make_row(60, music_num_text, &volume_page::music_adj);
    make_row(160, sound_num_text, &volume_page::sound_adj);
}

void volume_page::make_row(double centre_y, text_field& number, void (volume_page::*adjust)(int)) {
    const auto make_arrow = [&](double x, std::string_view name, int steps) {
        auto& arrow = panel.make<picture>({x, centre_y}, stage, name);
        // The height is known once the picture is made, so the arrow is centred on its row
        // afterwards.
        arrow.position.y -= arrow.height() / 2;
        arrow.tapped.add([this, adjust, steps] { (this->*adjust)(steps); });
    };
    make_arrow(150, "arrow_pic1", -1);
    panel.attach(number, {240, centre_y - number_frame.height / 2});
    make_arrow(320, "arrow_pic0", +1);
}

void volume_page::music_adj(int steps) {
    volumes.vocontrol_music = stepped(volumes.vocontrol_music, steps);
    show_numbers();
    sounds.play_music(bgsound);
}

void volume_page::sound_adj(int steps) {
    volumes.vocontrol_sound = stepped(volumes.vocontrol_sound, steps);
    show_numbers();
    // A roar still sounding from the last step is stopped first, so that quick taps don't pile up.
    sounds.stop_roar();
    sounds.roar();
}

void volume_page::show_numbers() {
    music_num_text.set_text(decimal(shown(volumes.vocontrol_music)));
    sound_num_text.set_text(decimal(shown(volumes.vocontrol_sound)));
}

} // namespace quillmoor
