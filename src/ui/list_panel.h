// The framed list that every list screen uses: rows of icon, name and count, dragged up and down and chosen by a tap.
#pragma once

#include "platform/display/picture.h"
#include "platform/display/shape.h"
#include "ui/text_formats.h"
#include "ui/visible_rows.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillmoor {

struct list_row {
    /// The icon and the count may be empty.
    std::string icon;
    std::string name;
    text_format format = textfo;
    std::string count;
};

struct list_style {
    double width = 0;
    /// A longer list can be dragged until its last row stands where this one did.
    std::size_t rows_in_view = 0;
    /// The nearly clear picture that lies over each row and takes its touches.
    std::string_view cover;
    /// From the icon's left edge to the name's.
    double name_indent = 45;
};

/// Draws a black panel with its white frame just outside it, and a fine gilt surround outside that.
void draw_panel(shape& panel, double width, double height);

class list_panel : public container {
public:
    static constexpr double row_height = 55;
    /// Behind the chosen row.
    static constexpr rgb mark_colour = 0x3A2C66;
    using row_source = std::function<list_row(std::size_t index)>;

    list_panel(display& root, const list_style& look);

    /// With the row's index, from 0.
    event<std::size_t> chosen;

    /// Shows the list from its top. Rows are asked for as they come into view, so call it again whenever the list
    /// changes.
    void build(std::size_t row_count, row_source source);
    template <class Records>
    void build(const Records& records) {
        build(records.size(), [&records](std::size_t index) { return row_of(records.at(index)); });
    }

    /// The chosen row stays lit until another is chosen, the list is built again, or this is called.
    void unmark() { mark.clear(); }

private:
    void fill_row(container& row, std::size_t index);
    void choose(std::size_t index);
    void start_drag();
    /// A finger that has slid the list lets go of a row without choosing it.
    bool slid() const;

    display& stage;
    list_style style;
    std::size_t count = 0;
    row_source row_at;
    double pressed_y = 0;

    container content;
    shape panel;
    shape mark;
    picture empty_sign{stage, "list_empty_pic0"};
    visible_rows rows;
};

} // namespace quillmoor
