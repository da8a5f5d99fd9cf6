// The dragon's level, stats and soul stones, beside the main menu. It follows every status refresh.
#pragma once

#include "core/dragon.h"
#include "core/purse.h"
#include "platform/display/picture.h"
#include "ui/hud.h"

namespace quillmoor {

class status_panel : public container {
public:
    static constexpr point place{10, 40};

    status_panel(display& root, hud& status, const dragon_state& player, const purse_state& currencies);

    double width() const { return menu_up_mc.width(); }

private:
    void rewrite();
    void on_attach() override { rewrite(); }

    display& stage;
    const dragon_state& dragon;
    const purse_state& purse;
    picture menu_up_mc;
    container lines;
};

} // namespace quillmoor
