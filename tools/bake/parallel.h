// Spreads independent pieces of work over all the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace quillmoor::bake {

/// Calls `work` with 0..count - 1, starting in that order. Once a call throws no more are started, and the exception is
/// thrown again here.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace quillmoor::bake
