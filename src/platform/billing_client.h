// The store that sells consumable products. Every request is answered later, never from within the call, by exactly one
// of its events.
#pragma once

#include "platform/event.h"

#include <string>

namespace quillmoor {

class billing_client {
public:
    /// Carries a product's id after a purchase, and a text for the player after a failure.
    using answer = event<const std::string&>;

    virtual ~billing_client() = default;

    virtual void init(const std::string& store_key) = 0;
    answer init_succeeded;
    answer init_failed;

    virtual void purchase(const std::string& product_id) = 0;
    answer purchase_succeeded;
    /// It was bought earlier and never consumed.
    answer already_owned;
    answer purchase_failed;

    virtual void restore() = 0;
    answer restore_succeeded;
    answer restore_failed;

    virtual void consume(const std::string& product_id) = 0;
    answer consume_succeeded;
    answer consume_failed;
};

} // namespace quillmoor
