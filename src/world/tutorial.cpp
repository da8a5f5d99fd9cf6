/*
 * Leads a new player through the map's controls in a fixed chain of steps. At the start the
 * controls are made inert; then each step shows a hint with an arrow and waits for one event,
 * whose handler is the next step. Waiting for a tap also frees the control to be tapped, and some
 * steps hold an earlier one again. The last step frees them all and moves the progress on, so
 * until then start would begin the chain anew.
 */
#include "world/tutorial.h"

#include <utility>

namespace quillmoor {
namespace {

constexpr std::string_view narrow_box = "message_box_grow_pic0";
constexpr std::string_view wide_box = "message_box_new_pic0";
constexpr point low_place{100, 350};
constexpr point beside_status_panel{250, 200};

constexpr std::string_view arrow_right = "red_arrow_pic0";
constexpr std::string_view arrow_left = "red_arrow_pic1";
constexpr std::string_view arrow_up = "red_arrow_pic2";
constexpr point before_overview_go{660, 430};

} // namespace

tutorial::tutorial(const screen_kit& kit, tutorial_stage& progress, world_map& world, map_buttons& controls,
                   overview_map& small_map)
    : screen_kit(kit), first_time(progress), map(world), buttons(controls), overview(small_map) {}

void tutorial::start(menu_controls menu_bar) {
    if (first_time != tutorial_stage::map_pending) {
        return;
    }
    // hold_controls reads the menu's controls from this member, so the move must come first.
    menu = std::move(menu_bar);
    hold_controls(true);
    // The first trip gives the drag back.
    map.picture_drags = false;
    hint(narrow_box, low_place, strings.newbie3);
    hints.make<picture>({500, 0}, stage, lang.picture("intro_city_pic0"));
    point_with(arrow_right, {670, 430});
    await_tap(buttons.gogo_mc, &tutorial::first_go);
}

void tutorial::first_go() {
    hint(narrow_box, low_place, strings.newbie4);
    point_with(arrow_right, {450, 150});
    await_tap(map.sp, &tutorial::first_target);
}

void tutorial::first_target() {
    // GO has been live since the start; held again, it cannot open another round while the hint
    // asks for the overview.
    buttons.gogo_mc.inert = true;
    hint(narrow_box, low_place, strings.newbie5);
    point_with(arrow_right, {570, 430});
    await_tap(buttons.change_map_mc, &tutorial::first_map);
}

void tutorial::first_map() {
    buttons.change_map_mc.inert = true;
    hint(wide_box, low_place, strings.newbie6);
    point_with(arrow_right, before_overview_go);
    await_tap(overview.gogo_mc_small, &tutorial::first_cancal);
}

void tutorial::first_cancal() {
    hint(wide_box, low_place, strings.newbie7);
    point_with(arrow_right, before_overview_go);
    await_tap(overview.gogo_check_mc_small, &tutorial::first_smallmap_go);
}

void tutorial::first_smallmap_go() {
    // Held since the start, the overview can be dragged and tapped from here on.
    overview.sp_map.inert = false;
    overview.await_target();
    hint(wide_box, low_place, strings.newbie8);
    point_with(arrow_right, before_overview_go);
    await_tap(overview.gogo_mc_small, &tutorial::first_go_small_act);
}

void tutorial::first_go_small_act() {
    hint(wide_box, low_place, strings.newbie9);
    point_with(arrow_right, {410, 150});
    await_tap(overview.sp_map, &tutorial::first_move_smallmap);
}

// The press that begins a drag is enough.
void tutorial::first_move_smallmap() {
    overview.gogo_mc_small.inert = true;
    hint(wide_box, low_place, strings.newbie10);
    point_with(arrow_right, {410, 250});
    // The overview is live already, so its press is awaited directly; await_tap would wait for a
    // whole tap.
    overview.sp_map.pressed.once(this, &tutorial::first_goback_map);
}

void tutorial::first_goback_map() {
    overview.sp_map.inert = true;
    hint(wide_box, low_place, strings.newbie11);
    point_with(arrow_left, {130, 450});
    await_tap(overview.sp_menu_map.arrow, &tutorial::first_trace);
}

void tutorial::first_trace() {
    hint(wide_box, {200, 350}, strings.newbie12, textfo_red);
    point_with(arrow_left, {150, 350});
    await_tap(buttons.trace_mc, &tutorial::trace_end);
}

// The overview has turned battles off, so it is the switch's cover that shows.
void tutorial::trace_end() {
    // The switch under the cover is freed here, as await_tap below frees only the cover.
    buttons.no_battle_btn_mc0.inert = false;
    constexpr double title_height = 40;
    constexpr double clear_of_arrow = 305;
    message_box& box = hint(narrow_box, low_place, strings.newbie_1_txt);
    const point below_title = message_box::text_place + point{0, title_height};
    // The title keeps to one row of 40, with its left margin repeated on the right, and the second
    // text starts right below it.
    box.text.set_frame({.width = box.width() - 2 * below_title.x, .height = title_height, .nudge = off_the_frame});
    box.make<text_field>(below_title, stage, textfo,
                         text_frame{.width = clear_of_arrow,
                                    .height = box.height() - below_title.y,
                                    .word_wrap = true,
                                    .nudge = {off_the_frame.x, 0}},
                         strings.newbie_2_txt);
    point_with(arrow_right, {470, 430});
    await_tap(buttons.no_battle_btn_mc1, &tutorial::new_bie);
}

void tutorial::new_bie() {
    hint(narrow_box, low_place, strings.newbie13);
    point_with(arrow_left, {150, 430});
    await_tap(buttons.menu_mc, &tutorial::first_menu);
}

void tutorial::first_menu() {
    hint(wide_box, beside_status_panel, strings.newbie14, textfo_red).show_continue_mark();
    point_with(arrow_up, {490, 125});
    // Any press on the stage leads on, so no control needs to be freed.
    stage.pressed.once(this, &tutorial::pre_ready_end);
}

void tutorial::pre_ready_end() {
    hint(wide_box, beside_status_panel, strings.newbie15, textfo_red);
    point_with(arrow_up, {260, 105});
    // This step moves on by the timer, without a tap.
    wait_Timer.once(this, &tutorial::ready_end);
}

void tutorial::ready_end() {
    // add_box leaves the last hint and its arrow standing, where hint would clear them. The new
    // box lies 130 lower, at (250, 330).
    add_box(wide_box, beside_status_panel + point{0, 130}, strings.newbie16, textfo);
    point_with(arrow_left, {210, 400});
    await_tap(*menu.menu_dragon_mc, &tutorial::end_new);
}

void tutorial::end_new() {
    hints.clear();
    hints.detach();
    // This also frees the controls that single steps had held again.
    hold_controls(false);
    first_time = tutorial_stage::battle_pending;
}

// Clearing removes the old arrows along with the boxes, so a step must call point_with after this,
// not before.
message_box& tutorial::hint(std::string_view box, point at, const std::string& words, const text_format& format) {
    hints.clear();
    stage.attach(hints);
    return add_box(box, at, words, format);
}

// The box lives in hints, so the returned reference is good only until the next clear.
message_box& tutorial::add_box(std::string_view box, point at, const std::string& words, const text_format& format) {
    auto& added = hints.make<message_box>(at, stage, box);
    added.say(words, format);
    return added;
}

void tutorial::point_with(std::string_view arrow, point at) {
    // Without touch, the arrow cannot catch a tap meant for what lies under it.
    hints.make<picture>(at, stage, arrow).touchable = false;
}

void tutorial::await_tap(display_object& control, step next) {
    control.inert = false;
    // The step runs for one tap only, but the control stays live afterwards until a later step
    // holds it.
    control.tapped.once(this, next);
}

// The shop and the places' names are never held: neither can put the next hint out of reach.
void tutorial::hold_controls(bool held) {
    // A copy, so the menu's own list does not grow. Its pointers and menu_dragon_mc are
    // dereferenced below and must not be null.
    std::vector<display_object*> controls = menu.others;
    controls.insert(controls.end(),
                    {menu.menu_dragon_mc, &buttons.trace_mc, &buttons.menu_mc, &buttons.change_map_mc,
                     &buttons.no_battle_btn_mc0, &buttons.no_battle_btn_mc1, &buttons.gogo_mc, &buttons.gogo_check_mc,
                     &overview.sp_map, &overview.gogo_mc_small, &overview.sp_menu_map.arrow});
    for (display_object* control : controls) {
        control->inert = held;
    }
}

} // namespace quillmoor
