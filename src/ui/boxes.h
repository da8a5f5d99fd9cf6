// The small furniture that most screens have: a backdrop, a box with a text in it, and the block with the return arrow.
#pragma once

#include "platform/display/picture.h"
#include "platform/display/text_field.h"
#include "ui/text_formats.h"

#include <string>
#include <string_view>

namespace quillmoor {

/// Keeps type that starts in a box's corner clear of the gilt frame.
inline constexpr point off_the_frame{4, 5};

/// The fields that the message boxes of several screens have in common.
inline constexpr text_frame message_text1{.width = 300, .height = 40};
inline constexpr text_frame win_message_text{.width = 540, .height = 150, .word_wrap = true, .nudge = off_the_frame};

/// A box or panel picture with a wrapping text just inside it. More may be attached on top.
class message_box : public container {
public:
    static constexpr point text_place{3, 3};

    message_box(display& stage, std::string_view box_picture);

    void say(std::string words, const text_format& format = textfo) { text.set_text(std::move(words), format); }
    /// For a box that holds nothing but a few words: they stand in its middle.
    void proclaim(std::string words);
    /// Likewise in a field of this size, which is centred on the box and may be the larger of the two.
    void proclaim(std::string words, text_frame field);
    /// The mark in the corner that says a press anywhere goes on.
    void show_continue_mark(bool shown = true);

    double width() const { return box.width(); }
    double height() const { return box.height(); }

    text_field text;

private:
    picture box;
    picture check_triangle_mc;
};

/// A picture that fills the stage, and so takes every touch meant for what lies beneath.
class backdrop : public container {
public:
    backdrop(display& stage, std::string_view scenery);
};

/// Stands at the bottom left of the stage.
class return_block : public container {
public:
    static constexpr point place{10, 365};

    explicit return_block(display& stage);

    picture arrow;
};

} // namespace quillmoor
