/*
 * Shows one dragon form and steps its walk on a 500 ms timer. A new form is drawn at once, while a
 * new direction only sets a flag that the next tick reads. Each direction keeps its own frame
 * counter, so a dragon that turns back goes on from where it left off.
 */
#include "world/walking_sprite.h"

#include "platform/display/picture.h"

#include <array>
#include <string>

namespace quillmoor {
namespace {

/// By `dragon_kind`.
constexpr std::array<std::string_view, 5> walk_act{"half_dragon_shadow", "dragon_shadow", "black_dragon", "dark_dragon",
                                                   "devil_dark_dragon"};
constexpr int frames_each_way = 4;

} // namespace

walking_sprite::walking_sprite(display& root, int dragon_kind) : stage(root), mytimer(stage.loop, 500ms) {
    attach(monster, {-60, -30});
    mytimer.ticked.add(this, &walking_sprite::gogo);
    decide_dragon(dragon_kind);
}

void walking_sprite::decide_dragon(int dragon_kind) {
    // form begins at -1, so the constructor's call passes this test and draws the first picture.
    if (dragon_kind != form) {
        form = dragon_kind;
        faces_right = true;
        left_frame = right_frame = 0;
        show_frame();
    }
}

void walking_sprite::monster_move(bool to_the_right) {
    faces_right = to_the_right;
    mytimer.start();
}

void walking_sprite::gogo() {
    int& frame = faces_right ? right_frame : left_frame;
    frame = (frame + 1) % frames_each_way;
    show_frame();
}

void walking_sprite::show_frame() {
    // Counters start at 0 and picture names at 1: form 2 facing left with left_frame 3 gives
    // black_dragon_left4.
    const std::string name = std::string{walk_act.at(static_cast<std::size_t>(form))} +
                             (faces_right ? "_right" : "_left") +
                             std::to_string((faces_right ? right_frame : left_frame) + 1);
    monster.draw(picture{stage, name});
}

} // namespace quillmoor
