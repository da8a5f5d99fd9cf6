// A picture or a moving clip from the asset library, by name. A clip plays from its start whenever it is attached.
#pragma once

#include "platform/display/display.h"

#include <string_view>

namespace quillmoor {

class picture : public display_object {
public:
    picture(display& owner, std::string_view name) : stage(owner), asset(&owner.pictures.find(name)) {}
    /// One that is empty until it is told what to show.
    explicit picture(display& owner) : stage(owner) {}

    /// Becomes another picture, from its start, and stays where it is in the tree.
    void show(std::string_view name);

    /// What layout and taps go by, in its own coordinates; a glow may reach beyond it.
    rect box() const { return asset != nullptr ? asset->box.moved(asset->origin * -1) : rect{}; }
    double width() const { return box().width; }
    double height() const { return box().height; }
    rect extent() const override { return asset != nullptr ? asset->extent.moved(asset->origin * -1) : rect{}; }

private:
    void describe(scene& items, const placement& place) const override;
    display_object* find_target(point local) override { return box().contains(local) ? this : nullptr; }
    void on_attach() override { started = stage.loop.now(); }

    display& stage;
    const picture_asset* asset = nullptr;
    game_time started{};
};

} // namespace quillmoor
