/*
 * Takes orders for DP through the store, one at a time. Each order passes through init, purchase,
 * restore and consume, with every success event starting the next step and any failure going
 * straight to `finish`. The DP is credited only after the consume has succeeded. The running order
 * stays at the front of `purchase_content` until next_order drops it and starts the one behind.
 */
#include "town/dp_checkout.h"

#include "core/numbers.h"
#include "town/wares.h"

#include <algorithm>
#include <optional>

namespace quillmoor {
namespace {

constexpr text_frame purchase_text{.width = 450, .height = 300, .word_wrap = true, .nudge = off_the_frame};

std::optional<int> dp_in(std::string_view product_id) {
    const auto* found = std::ranges::find(dp_packages, product_id, &dp_package::product_id);
    return found != dp_packages.end() ? std::optional{found->dp} : std::nullopt;
}

} // namespace

dp_checkout::dp_checkout(const screen_kit& kit, billing_client& store, guarded_pair& power)
    : screen_kit(kit), iap(store), devilpower_num(power) {
    message_box_shop_mc.text.set_frame(purchase_text);
    iap.init_succeeded.add(this, &dp_checkout::purchase_act);
    iap.purchase_succeeded.add(this, &dp_checkout::onPurchaseSuccess);
    iap.already_owned.add(this, &dp_checkout::onPurchaseSuccess);
    iap.restore_succeeded.add(this, &dp_checkout::onRestoreSuccess);
    iap.consume_succeeded.add(this, &dp_checkout::onConsumeSuccess);
    // The failures hand over their message as the outcome, so one handler serves all four.
    for (auto* failure : {&iap.init_failed, &iap.purchase_failed, &iap.restore_failed, &iap.consume_failed}) {
        failure->add(this, &dp_checkout::finish);
    }
}

void dp_checkout::buy(std::string_view product_id) {
    purchase_content.emplace_back(product_id);
    // A size of 1 means that nothing was under way. Otherwise the order waits, and next_order
    // starts it in its turn.
    if (purchase_content.size() == 1) {
        shop_purchase();
    }
}

void dp_checkout::shop_purchase() {
    iap.init(QUILLMOOR_STORE_KEY);
}

void dp_checkout::purchase_act() {
    iap.purchase(purchase_content.front());
}

// A product that is already owned comes this way too, so one left unconsumed earlier is still
// consumed and credited.
void dp_checkout::onPurchaseSuccess(const std::string& product_id) {
    purchase_content_ok = product_id;
    iap.restore();
}

void dp_checkout::onRestoreSuccess() {
    // A product that is not among the DP packages is not consumed, and its order ends without a
    // message.
    if (dp_in(purchase_content_ok)) {
        iap.consume(purchase_content_ok);
    } else {
        next_order();
    }
}

void dp_checkout::onConsumeSuccess() {
    const int dp = dp_in(purchase_content_ok).value_or(0);
    // Credited before the status is set, so that the new amount is there to be shown.
    devilpower_num.gain(dp);
    status.text_forrmat_set();
    finish(strings.newbie36 + " DP + " + decimal(dp));
}

void dp_checkout::finish(const std::string& outcome) {
    outcomes.push_back(outcome);
    show_outcome();
    next_order();
}

void dp_checkout::next_order() {
    purchase_content_ok.clear();
    purchase_content.pop_front();
    if (!purchase_content.empty()) {
        shop_purchase();
    }
}

void dp_checkout::show_outcome() {
    message_box_shop_mc.say(outcomes.front());
    stage.attach(message_box_shop_mc,
                 stage_area.centre() - point{message_box_shop_mc.width(), message_box_shop_mc.height()} * 0.5);
    stage.pressed.once(this, &dp_checkout::purchase_escape);
}

void dp_checkout::purchase_escape() {
    message_box_shop_mc.detach();
    outcomes.pop_front();
    // Raised once the message is off the stage and before the next one, if there is one, goes up.
    dismissed.raise();
    if (!outcomes.empty()) {
        show_outcome();
    }
}

} // namespace quillmoor
