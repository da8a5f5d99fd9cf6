// When the dragon may take its next form, and what that does to it.
#pragma once

#include "core/dragon.h"

namespace quillmoor {

enum class evolution_verdict { granted, too_few_stones, not_the_next_form };

/// The stones are measured against the next form, whichever of the higher ones is wished for.
evolution_verdict judge_evolution(const dragon_state& dragon, const guarded_pair& dss_num, int wished_kind);

/// The form and its gains change together, so that no save can hold one without the other.
void evolve(dragon_state& dragon);

} // namespace quillmoor
