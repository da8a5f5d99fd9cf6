// What the main menu needs of its five pages, and the bar of five buttons that it shares with the growth page.
#pragma once

#include "ui/boxes.h"
#include "ui/screen_kit.h"

#include <string_view>

namespace quillmoor {

/// Stands at the stage's corner. Nothing chosen on a page outlasts its closing.
class menu_page : public container, protected screen_kit {
public:
    return_block bar;

    /// Brings the page up to date, with nothing chosen.
    virtual void open() = 0;
    /// Whatever is due when the page goes, however it goes.
    virtual void close() {}

protected:
    explicit menu_page(const screen_kit& kit) : screen_kit(kit), bar(stage) { attach(bar); }
};

/// The strip to the right of a return block, which takes up to five buttons from left to right.
class button_strip : public container {
public:
    button_strip(display& root, std::string_view strip_picture) : stage(root) {
        position = return_block::place + point{90, 0};
        make<picture>({0, 0}, stage, strip_picture);
    }

    picture& add(std::string_view button) { return make<picture>({110 * buttons++, 3}, stage, button); }

private:
    display& stage;
    double buttons = 0;
};

} // namespace quillmoor
