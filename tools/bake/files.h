// Whole files in and out. Whatever goes wrong is thrown with the file's name.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file);
pugi::xml_document read_xml(const fs::path& file);

/// Makes the folder if need be. A reader sees the old file or the new one, never a part of either.
void write_file(const fs::path& file, std::string_view bytes);

/// The files in a folder and below it, sorted; none if there is no such folder.
std::vector<fs::path> files_under(const fs::path& folder);

/// An empty temporary folder, which goes with all that is in it when this does.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    fs::path operator/(const fs::path& name) const { return folder / name; }

private:
    fs::path folder;
};

} // namespace quillmoor::bake
