#include "benchmark/report.h"

namespace quillmoor {
void measure_memory(report& /*results*/) {}
} // namespace quillmoor
