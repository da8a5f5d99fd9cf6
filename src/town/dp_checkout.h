// Buys packages of DP from the store: init, purchase, restore, consume, and only then the credit. The game goes on
// meanwhile, so the outcome is shown over whatever screen the player has reached.
#pragma once

#include "platform/billing_client.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

#include <deque>
#include <string>
#include <string_view>

namespace quillmoor {

class dp_checkout : private screen_kit {
public:
    dp_checkout(const screen_kit& kit, billing_client& store, guarded_pair& power);

    /// A press has closed the message of an outcome.
    event<> dismissed;

    /// The store's answers do not say which request they belong to, so an order waits for those before it.
    void buy(std::string_view product_id);

private:
    void shop_purchase();
    void purchase_act();
    void onPurchaseSuccess(const std::string& product_id);
    void onRestoreSuccess();
    void onConsumeSuccess();
    void finish(const std::string& outcome);
    void next_order();

    void show_outcome();
    void purchase_escape();

    billing_client& iap;
    guarded_pair& devilpower_num;

    /// The products asked for. The first is with the store.
    std::deque<std::string> purchase_content;
    /// The product that the store says was bought, which is the one to consume and credit.
    std::string purchase_content_ok;

    /// The first is on show.
    std::deque<std::string> outcomes;
    message_box message_box_shop_mc{stage, "message_box_shop_pic0"};
};

} // namespace quillmoor
