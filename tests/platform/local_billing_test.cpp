#include "platform/local_billing.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* product = "product_dp_package1";

/// One launch of the store, with its answers in the order in which they come.
struct launch {
    // The handlers hold this object's address, so a launch must stay where it was made.
    explicit launch(const scratch_folder& folder) : store(folder.path()) {
        billing.purchase_succeeded.add([this] { answers.emplace_back("bought"); });
        billing.already_owned.add([this] { answers.emplace_back("owned"); });
        billing.consume_succeeded.add([this] { answers.emplace_back("consumed"); });
        for (auto* failure : {&billing.purchase_failed, &billing.consume_failed}) {
            failure->add([this](const std::string& text) { answers.push_back(text); });
        }
    }

    event_loop loop;
    local_store store;
    // Declared after the loop and the store because it is built from both.
    local_billing billing{loop, store};
    std::vector<std::string> answers;
};

TEST(local_billing, it_answers_later_and_in_order_and_a_purchase_is_consumed_only_once) {
    const scratch_folder folder;
    // A damaged record must not stop the shop: it counts as nothing bought.
    folder.write("purchases.json", "{damaged");
    launch run{folder};
    run.billing.purchase("product_moon");
    run.billing.purchase(product);
    run.billing.consume(product);
    run.billing.consume(product);
    // No answer may come from inside the request itself, as the caller may not be ready for it.
    EXPECT_THAT(run.answers, IsEmpty());

    run.loop.advance(1s);
    EXPECT_THAT(run.answers, ElementsAre("The store does not sell this product.", "bought", "consumed",
                                         "This product has not been bought."));
}

TEST(local_billing, a_purchase_is_owned_across_launches_until_it_is_consumed) {
    const scratch_folder folder;
    const auto buy_in_a_new_launch = [&](bool consume) {
        // The launch ends with each call, which closes its store and frees the folder for the next
        // one.
        launch run{folder};
        run.billing.purchase(product);
        if (consume) {
            run.billing.consume(product);
        }
        run.loop.advance(1s);
        // The purchase is asked for first, so its answer is in front even when a consumption
        // follows.
        return run.answers.front();
    };
    EXPECT_EQ(buy_in_a_new_launch(false), "bought");
    EXPECT_EQ(buy_in_a_new_launch(true), "owned");
    EXPECT_EQ(buy_in_a_new_launch(false), "bought");
}

TEST(local_billing, a_purchase_stays_on_disk_until_the_game_has_had_its_chance_to_save_the_credit) {
    const scratch_folder folder;
    launch run{folder};
    run.billing.purchase(product);
    run.billing.consume(product);
    std::optional<std::string> as_the_game_saves;
    run.loop.settled.add([&] {
        // Two answers mean that the consumption has been announced. The first settling after it is
        // when the game can save, and keeping that one reading stops later ones from replacing it.
        if (run.answers.size() == 2 && !as_the_game_saves) {
            as_the_game_saves = run.store.read("purchases");
        }
    });
    run.loop.advance(1s);
    // The purchase is still on record at that moment. If it were erased earlier, a game that ended
    // before saving would lose both the purchase and its credit.
    EXPECT_THAT(as_the_game_saves, testing::Optional(testing::HasSubstr(product)));
    EXPECT_EQ(run.store.read("purchases"), "[]");
}

} // namespace
} // namespace quillmoor
