/*
 * Reduces a list of inputs to one MD5 string.
 */
#include "bake/job.h"

#include <glib.h>

#include <memory>

namespace quillmoor::bake {

std::string digest(const std::vector<std::string_view>& inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_MD5), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (const auto input : inputs) {
        // The length marks where each input ends: "ab", "c" is hashed as `2:ab1:c`, but "a", "bc"
        // as `1:a2:bc`.
        add(std::to_string(input.size()) + ':');
        add(input);
    }
    return g_checksum_get_string(sum.get());
}

} // namespace quillmoor::bake
