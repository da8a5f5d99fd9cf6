// One HP or MP bar with its label and figures, the dragon's or the enemy's. The fill slides left, out of its mask, as
// the value falls.
#pragma once

#include "platform/display/picture.h"
#include "platform/display/text_field.h"

namespace quillmoor {

enum class vital { hp, mp };

class vital_bar : public container {
public:
    vital_bar(display& stage, vital kind);

    /// A value at or above its maximum is full, even when the maximum is 0.
    void fill_to(double value, double maximum);
    void write(double value, double maximum);

private:
    picture label;
    picture trough;
    picture fill;
    picture fill_mask;
    text_field figures;
};

/// One side's two bars.
class vital_bars : public container {
public:
    explicit vital_bars(display& stage);

    vital_bar hp;
    vital_bar mp;
};

} // namespace quillmoor
