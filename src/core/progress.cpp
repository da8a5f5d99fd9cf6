/*
 * Counts captured world points by scanning them all.
 */
#include "core/progress.h"

namespace quillmoor {

int dss_count(const capture_states& gastat, int level, capture at_least) {
    int count = 0;
    for (int point = 1; point <= ponum; ++point) {
        // `capture` values ascend, so a point won on `hell` also passes for `normal`.
        if (gastat[point] >= at_least && world_point_at(point).galv == level) {
            ++count;
        }
    }
    return count;
}

} // namespace quillmoor
