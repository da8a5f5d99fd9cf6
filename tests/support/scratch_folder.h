// A folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// Makes a uniquely named directory under the system's temporary path when constructed and deletes
// the whole tree when destroyed, so that files can be written, read and listed by plain name in
// between. Copying is off, because two owners would both remove the same directory.
class scratch_folder {
public:
    scratch_folder() {
        // mkdtemp replaces the X's in place, so the string must be writable and holds the real
        // path afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        root = pattern;
    }
    ~scratch_folder() {
        // With an error code the removal does not throw on a failed deletion, which would end the
        // program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return root; }

    void write(std::string_view name, std::string_view bytes) const { std::ofstream{root / name} << bytes; }

    std::string read(std::string_view name) const {
        std::ifstream file{root / name};
        return {std::istreambuf_iterator<char>{file}, {}};
    }

    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{root}) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

private:
    std::filesystem::path root;
};

} // namespace quillmoor
