// A column of equal rows on something that is dragged up and down. Only the rows near the stage exist, so a column of
// thousands opens and moves as quickly as one of ten.
#pragma once

#include "platform/display/display_object.h"

#include <cstddef>
#include <functional>
#include <map>

namespace quillmoor {

class visible_rows : public container {
public:
    /// Fills an empty row, which already stands in its place. The index counts from 0.
    using row_maker = std::function<void(container& row, std::size_t index)>;

    /// The rows are to be attached to `carrier`, and follow its drags.
    visible_rows(container& carrier, double height_of_row, row_maker maker);

    /// Drops every row, and makes those in view of a column of this length.
    void reset(std::size_t row_count);

private:
    void make_rows_in_view();

    const container& sheet;
    double row_height;
    row_maker fill_row;
    std::size_t count = 0;
    std::map<std::size_t, container> rows;
};

} // namespace quillmoor
