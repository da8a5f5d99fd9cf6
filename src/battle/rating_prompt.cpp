/*
 * Offers two buttons under a question, and either one closes the box. Accepting pays the thanks at
 * the tap, before the store page opens, and ends the requests; putting it off only moves on to the
 * next one.
 */
#include "battle/rating_prompt.h"

#include "battle/milestones.h"

namespace quillmoor {

rating_prompt::rating_prompt(const screen_kit& kit, progress_state& advance, purse_state& currencies, device& phone)
    : screen_kit(kit), progress(advance), purse(currencies), machine(phone) {
    // The text stands in the middle of what the buttons leave free.
    message_box_win_mc2.proclaim(strings.newbie38);
    message_box_win_mc2.text.position.y -= 42;
    message_box_win_mc2.attach(ranking_mc, {36, 116});
    message_box_win_mc2.attach(ranking_later_mc, {314, 116});
    ranking_mc.tapped.add(this, &rating_prompt::link_to_google);
    ranking_later_mc.tapped.add(this, &rating_prompt::rank_cancel);
}

void rating_prompt::link_to_google() {
    message_box_win_mc2.detach();
    accept_rating(progress, purse);
    status.text_forrmat_set();
    machine.open_link("https://play.google.com/store/apps/details?id=" QUILLMOOR_PACKAGE_ID);
}

void rating_prompt::rank_cancel() {
    message_box_win_mc2.detach();
    // A refusal at 5 stones brings the next request at 15; after the third there are none.
    ++progress.backup1;
    saves.save_act();
}

} // namespace quillmoor
