#include "platform/local_billing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace quillmoor {
namespace {

constexpr const char* record_name = "purchases";
constexpr std::array<std::string_view, 3> products{"product_dp_package1", "product_dp_package2", "product_dp_package3"};

std::set<std::string> read_owned(local_store& store) {
    try {
        return nlohmann::json::parse(store.read(record_name).value_or("[]")).get<std::set<std::string>>();
    } catch (const std::exception&) {
        // No money was taken, so a damaged record is no reason to keep the player from the game.
        return {};
    }
}

} // namespace

local_billing::local_billing(event_loop& main_loop, local_store& records)
    : loop(main_loop), store(records), owned(read_owned(records)), pace(loop, display_tick) {
    pace.ticked.add(this, &local_billing::answer_next);
}

void local_billing::init(const std::string& /*store_key*/) {
    request(billing_step::init, init_failed, [this] { init_succeeded.raise(""); });
}

void local_billing::purchase(const std::string& product_id) {
    request(billing_step::purchase, purchase_failed, [this, product_id] {
        if (std::ranges::find(products, product_id) == products.end()) {
            purchase_failed.raise("The store does not sell this product.");
        } else if (owned.insert(product_id).second) {
            remember_owned();
            purchase_succeeded.raise(product_id);
        } else {
            already_owned.raise(product_id);
        }
    });
}

void local_billing::restore() {
    request(billing_step::restore, restore_failed, [this] { restore_succeeded.raise(""); });
}

void local_billing::consume(const std::string& product_id) {
    request(billing_step::consume, consume_failed, [this, product_id] {
        if (owned.erase(product_id) == 0) {
            consume_failed.raise("This product has not been bought.");
        } else {
            consume_succeeded.raise(product_id);
            // The game saves its credit as this answer settles. Only when that is on disk is the purchase struck off,
            // so that a process killed between the two writes errs in the player's favour.
            loop.post([this] {
                store.wait();
                remember_owned();
            });
        }
    });
}

void local_billing::request(billing_step step, answer& failed, std::function<void()> serve) {
    waiting.emplace_back([this, step, &failed, serve = std::move(serve)] {
        if (const auto failure = failures.extract(step)) {
            failed.raise(failure.mapped());
        } else {
            serve();
        }
    });
    pace.start();
}

void local_billing::answer_next() {
    const auto next = std::move(waiting.front());
    waiting.pop_front();
    if (waiting.empty()) {
        pace.stop();
    }
    next();
}

void local_billing::remember_owned() {
    store.flush(record_name, nlohmann::json(owned).dump());
}

} // namespace quillmoor
