// Stands where a phone's store would, and takes no money. Like a real one it answers later, and remembers across
// launches what was bought and never consumed.
#pragma once

#include "platform/billing_client.h"
#include "platform/event_loop.h"
#include "platform/local_store.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace quillmoor {

enum class billing_step { init, purchase, restore, consume };

class local_billing : public billing_client {
public:
    local_billing(event_loop& main_loop, local_store& records);

    void init(const std::string& store_key) override;
    void purchase(const std::string& product_id) override;
    void restore() override;
    void consume(const std::string& product_id) override;

    /// Makes the next such request fail with this text.
    void fail_once(billing_step step, std::string text) { failures[step] = std::move(text); }

private:
    void request(billing_step step, answer& failed, std::function<void()> serve);
    void answer_next();
    void remember_owned();

    event_loop& loop;
    local_store& store;
    std::set<std::string> owned;
    std::map<billing_step, std::string> failures;
    std::deque<std::function<void()>> waiting;
    timer pace;
};

} // namespace quillmoor
