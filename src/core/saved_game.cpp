#include "core/saved_game.h"

#include "core/save_format.h"
#include "platform/local_store.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace quillmoor {
namespace {

constexpr const char* save_record = "save";
constexpr const char* spare_record = "save-last-good";

struct reading {
    std::optional<game_state> state;
    /// Why a record that exists could not be used, and what became of it.
    std::string complaint;
};

/// Copies a record that reads well to `twin`, and sets aside one that does not.
reading try_record(local_store& store, const std::string& name, const std::string& twin, const catalogue& known,
                   date_time launch) {
    try {
        const std::optional<std::string> text = store.read(name);
        if (!text) {
            return {};
        }
        reading good{.state = read_save(*text, known, launch)};
        store.flush(twin, *text);
        return good;
    } catch (const std::runtime_error& error) {
        const auto moved = store.set_aside(name);
        return {.complaint = name + ".json cannot be used (" + error.what() + ") and " +
                             (moved ? "is kept as " + moved->string() : "is left as it is") + "; "};
    }
}

} // namespace

std::optional<game_state> saved_game::load(const catalogue& known, date_time launch) {
    const reading save = try_record(store, save_record, spare_record, known, launch);
    // With no save at all the spare is left alone: whoever removes the file wants a new game.
    if (save.complaint.empty()) {
        return save.state;
    }
    const reading spare = try_record(store, spare_record, save_record, known, launch);
    store.wait();
    std::cerr << "quillmoor: " << save.complaint << spare.complaint
              << (spare.state ? "going on from the last save that loaded well\n" : "starting a new game\n");
    return spare.state;
}

void saved_game::write(const game_state& state) {
    store.flush(save_record, write_save(state));
}

} // namespace quillmoor
