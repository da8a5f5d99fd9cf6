/*
 * Fills one table of texts from the default language's file and then the wanted one's, so that a
 * lookup is a single search. The reading happens in the posted task, which uses the files and
 * default code as they stand when it runs, not when `load` was called.
 */
#include "platform/string_loader.h"

#include <pugixml.hpp>

#include <utility>

namespace quillmoor {

string_loader::string_loader(std::filesystem::path language_folder, poster post_task)
    : folder(std::move(language_folder)), post(std::move(post_task)) {}

void string_loader::add_file(std::string_view code, const std::filesystem::path& file) {
    files[std::string{code}] = folder / file;
}

void string_loader::load(std::string_view code, std::function<void(bool)> callback) {
    // The code is copied into the task, since the caller's view may be gone when it runs.
    post([this, wanted = std::string{code}, done = std::move(callback)] {
        texts.clear();
        if (wanted != default_code) {
            read(default_code);
        }
        done(read(wanted));
    });
}

std::string string_loader::lookup(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? std::string{} : found->second;
}

bool string_loader::read(const std::string& code) {
    const auto file = files.find(code);
    pugi::xml_document document;
    if (file == files.end() || !document.load_file(file->second.c_str())) {
        return false;
    }
    const pugi::xml_node body = document.child("xliff").child("file").child("body");
    for (const pugi::xml_node unit : body.children("trans-unit")) {
        const std::string_view text = unit.child_value("source");
        // An empty text is skipped, so that it cannot hide the default language's.
        if (!text.empty()) {
            texts[unit.attribute("resname").value()] = text;
        }
    }
    return !body.empty();
}

} // namespace quillmoor
