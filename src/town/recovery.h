// How much HP and MP come back by themselves.
#pragma once

#include "core/dragon.h"

namespace quillmoor {

/// One step for each of the two: a 150th of its maximum, rounded up, or more with a recovery skill.
void recover(dragon_state& dragon);

} // namespace quillmoor
