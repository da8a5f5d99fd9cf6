/*
 * Moves whole files between disk and memory, and reports a failed read, parse or write as a
 * `fault`. XML is parsed from text already read in full, so that a parse error's offset can be
 * turned into a line number. The scratch folder ties a directory to the life of an object.
 */
#include "bake/files.h"

#include "bake/fault.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace quillmoor::bake {

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that did not open counts as 0 bytes here; the read below then still fails, because
    // the stream has failed already. An empty file that did open passes.
    std::string bytes(in ? fs::file_size(file) : 0, '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) {
        throw fault(file, "cannot be read");
    }
    return bytes;
}

pugi::xml_document read_xml(const fs::path& file) {
    const std::string text = read_file(file);
    pugi::xml_document document;
    // The space between two spans of lettering is part of the lettering.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw fault(file, "line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

void write_file(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    GError* error = nullptr;
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                  &error)) {
        // Copied out, since the message is freed with the error.
        const std::string reason = error->message;
        g_error_free(error);
        throw fault(file, reason);
    }
}

std::vector<fs::path> files_under(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

scratch_folder::scratch_folder() {
    // `mkdtemp` writes the real name over the X's, in place.
    std::string name = fs::temp_directory_path() / "quillmoor-bake-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw fault(name, "cannot be made");
    }
    folder = name;
}

scratch_folder::~scratch_folder() {
    // The overload with an error code does not throw file system errors, which must not leave a
    // destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace quillmoor::bake
