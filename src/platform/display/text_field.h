// A text in a frame. The whole frame takes touches, whatever it holds; a right-anchored field is only as wide as its
// text.
#pragma once

#include "platform/display/display.h"

#include <memory>
#include <string>

namespace quillmoor {

class text_field : public display_object {
public:
    text_field(display& owner, const text_format& format, const text_frame& frame, std::string text = {})
        : type(owner.type), current{std::move(text), format, frame} {}

    const std::string& text() const { return current.text; }
    void set_text(std::string text) { set_text(std::move(text), current.format); }
    void set_text(std::string text, const text_format& format) { change({std::move(text), format, current.frame}); }
    void set_frame(const text_frame& frame) { change({current.text, current.format, frame}); }

    /// The width of the longest line as it is set.
    double text_width() const { return layout()->width; }
    double text_height() const { return layout()->height; }
    rect extent() const override;

private:
    void change(text_request next);
    const std::shared_ptr<const text_layout>& layout() const;
    void describe(scene& items, const placement& place) const override;
    display_object* find_target(point local) override { return extent().contains(local) ? this : nullptr; }

    typesetter& type;
    text_request current;
    mutable std::shared_ptr<const text_layout> set_already;
};

} // namespace quillmoor
