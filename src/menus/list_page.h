// What the equipment, item and skill pages have in common: a list, and beside it the details of the chosen entry with
// the buttons that act on it. The buttons are made with the choice and go with it, so none can act on an older one.
#pragma once

#include "core/dragon.h"
#include "core/inventory.h"
#include "core/purse.h"
#include "menus/menu_page.h"
#include "ui/list_panel.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillmoor {

/// The records that the three pages work on.
struct belongings {
    inventory& owned;
    dragon_state& dragon;
    purse_state& purse;
};

class list_page : public menu_page {
public:
    void open() override;

protected:
    struct layout {
        list_style style;
        point list_place;
        point detail_place;
    };

    static constexpr double button_gap = 5;

    list_page(const screen_kit& kit, const belongings& records, const layout& places);

    /// Forgets the choice, and shows the inventory as it now is.
    virtual void build() = 0;

    /// Empties the detail panel and starts it anew with a description. Returns the description's size.
    rect describe_entry(std::string_view panel_picture, const std::string& dsc);
    picture& offer(std::string_view button, point place, std::function<void()> act);
    /// One button centred under the detail picture, and Recycle under that.
    void offer_under(const rect& panel, std::string_view button, std::function<void()> act,
                     std::function<void()> recycle);

    /// Pays for an entry that has just left the inventory, rebuilds the page and shows the reward.
    void pay_for_recycling(int coins);
    /// Puts up a box for the reason, which stays until the next press anywhere.
    message_box& refuse(std::string_view box_picture, point place);

    inventory& owned;
    dragon_state& dragon;
    list_panel list;
    container detail;

private:
    void end_refusal() { refusal.clear(); }

    purse_state& purse;
    container refusal;
};

} // namespace quillmoor
