// Reads string tables from XLIFF files, one for each language, and finds texts by key. What the loaded language lacks
// comes from the default language.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quillmoor {

class string_loader {
public:
    /// Runs a task later, on the same thread.
    using poster = std::function<void(std::function<void()>)>;

    /// The loader must outlive the tasks that it posts.
    string_loader(std::filesystem::path language_folder, poster post_task);

    void set_default_language(std::string_view code) { default_code = code; }
    /// `file` is relative to the folder.
    void add_file(std::string_view code, const std::filesystem::path& file);

    /// Returns at once. `callback` comes later, once, with whether the language's own file could be read.
    void load(std::string_view code, std::function<void(bool)> callback);
    /// Empty before a load has completed, and for a key that neither language has.
    std::string lookup(std::string_view key) const;

private:
    /// Lays a language's texts over those already there.
    bool read(const std::string& code);

    std::filesystem::path folder;
    poster post;
    std::string default_code;
    std::map<std::string, std::filesystem::path> files;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace quillmoor
