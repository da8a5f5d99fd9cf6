/*
 * Reads a sheet and its includes, checks them, and writes parts of them as SVG that stands on its
 * own. The constructor loads the documents, then take_in walks their elements once, filling the
 * table of ids, the list of styles and the references to be checked at the end. extract copies the
 * chosen children through copier and then fetches what they refer to from that table. The ids are
 * views into the documents' text, so they last as long as the documents do.
 */
#include "bake/pictures/sheet.h"

#include "bake/fault.h"
#include "bake/files.h"
#include "bake/installed_fonts.h"
#include "bake/pictures/markup.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace quillmoor::bake {
namespace {

constexpr std::array<std::string_view, 8> refused{"feDropShadow", "textLength", "textPath",      "dominant-baseline",
                                                  "image",        "script",     "foreignObject", "xi:include"};

void refuse_unsupported(std::string_view name, const fs::path& file) {
    if (std::ranges::find(refused, name) != refused.end()) {
        throw fault(file, std::string(name) + " cannot be baked");
    }
}

bool is_include(pugi::xml_node node) {
    return std::string_view(node.name()) == "xi:include";
}

// Attributes are appended, not replaced, so names that the caller sets itself belong in except, or
// they would appear twice.
void copy_attributes(pugi::xml_node from, pugi::xml_node to, std::initializer_list<std::string_view> except) {
    for (const auto attribute : from.attributes()) {
        if (std::ranges::find(except, attribute.name()) == except.end()) {
            to.append_copy(attribute);
        }
    }
}

/// Copies elements in one language, and keeps track of which ids the copies have and which they want.
struct copier {
    std::string_view language;
    std::set<std::string_view> copied;
    std::vector<std::string_view> wanted;

    void note_references(pugi::xml_node element) {
        std::ranges::copy(references_of(element), std::back_inserter(wanted));
    }

    void copy(pugi::xml_node node, pugi::xml_node parent) {
        if (node.type() != pugi::node_element) {
            const std::string_view holder = parent.name();
            if (holder == "text" || holder == "tspan" || holder == "style") {
                parent.append_copy(node);
            }
        } else if (appears_in(node, language)) {
            const auto twin = parent.append_child(node.name());
            // The language has been chosen here; left on the copy, systemLanguage would be tested
            // again against the language of the machine that renders.
            copy_attributes(node, twin, {"systemLanguage"});
            copied.insert(node.attribute("id").value());
            note_references(node);
            for (const auto child : node.children()) {
                copy(child, twin);
            }
        }
    }
};

} // namespace

sheet::sheet(const fs::path& file) : files{file} {
    documents.push_back(read_xml(file));
    for (const auto child : documents.front().document_element().children()) {
        if (is_include(child)) {
            // The path counts from the sheet's folder. Includes are looked for directly under the
            // sheet's root; elsewhere take_in refuses them.
            files.push_back(file.parent_path() / child.attribute("href").value());
            if (!fs::is_regular_file(files.back())) {
                throw fault(file, "includes " + files.back().string() + ", which does not exist");
            }
        }
    }
    // Comes after the loop above, which walks the first document: adding to documents could move
    // it.
    for (std::size_t index = 1; index < files.size(); ++index) {
        documents.push_back(read_xml(files[index]));
    }

    std::vector<reference> references;
    for (std::size_t index = 0; index < files.size(); ++index) {
        // The references keep pointers into files, so files must not grow from here on.
        take_in(documents[index].document_element(), files[index], references);
    }
    // An id may be defined further down or in a later file, so this waits until the files have
    // been walked.
    for (const auto& [id, from] : references) {
        if (!by_id.contains(id)) {
            throw fault(*from, "nothing in " + file.filename().string() + " or its includes has the id \"" +
                                   std::string(id) + '"');
        }
    }
}

void sheet::take_in(pugi::xml_node element, const fs::path& file, std::vector<reference>& references) {
    refuse_unsupported(element.name(), file);
    for (const auto& [name, value] : properties_of(element)) {
        refuse_unsupported(name, file);
        if (value.find("var(") != std::string_view::npos) {
            throw fault(file, "var() cannot be baked");
        }
        if (name == "id" && !by_id.emplace(value, element).second) {
            throw fault(files.front(),
                        "the id \"" + std::string(value) + "\" is used again in " + file.filename().string());
        }
        // insert comes before the font lookup, so a list of families is looked up once however
        // often it is used; the first family is the one that counts.
        if (name == "font-family" && fonts_found.insert(value).second && !family_is_installed(first_family(value))) {
            throw fault(file, "the font \"" + first_family(value) + "\" is not installed");
        }
        if (name == "systemLanguage" && !are_known_languages(value)) {
            throw fault(file, "unknown language in \"" + std::string(value) + '"');
        }
    }
    for (const auto id : references_of(element)) {
        references.push_back({.id = id, .file = &file});
    }
    if (std::string_view(element.name()) == "style") {
        // Style rules are not reached by an id, so extract copies these into every layer.
        styles.push_back(element);
    }

    const bool may_include = element == documents.front().document_element();
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element && !(may_include && is_include(child))) {
            take_in(child, file, references);
        }
    }
}

// Groups in included files are not pictures, even with a data-size.
std::vector<pugi::xml_node> sheet::pictures() const {
    std::vector<pugi::xml_node> found;
    for (const auto group : documents.front().document_element().children("g")) {
        if (!group.attribute("data-size").empty()) {
            found.push_back(group);
        }
    }
    return found;
}

std::string sheet::extract(pugi::xml_node picture, const std::vector<pugi::xml_node>& children,
                           std::string_view language) const {
    pugi::xml_document document;
    auto root = document.append_child("svg");
    copy_attributes(picture.parent(), root, {"id", "viewBox", "x", "y", "width", "height", "overflow"});
    // Percentages go by the picture's size, whichever part of it is being rendered.
    const auto size = split(picture.attribute("data-size").value(), separators);
    root.append_attribute("width") = std::string(size.at(0)).c_str();
    root.append_attribute("height") = std::string(size.at(1)).c_str();
    root.append_attribute("overflow") = "visible";
    const auto definitions = root.append_child("defs");
    const auto drawing = root.append_child("g");
    // Without the transform, a picture's place on the sheet does not affect its layers.
    copy_attributes(picture, drawing, {"id", "transform"});

    copier copies{.language = language};
    copies.note_references(root);
    copies.note_references(drawing);
    for (const auto style : styles) {
        copies.copy(style, definitions);
    }
    for (const auto child : children) {
        copies.copy(child, drawing);
    }
    // Copying may add wants: a use of leaf brings in leaf, whose fill wants green, which the next
    // round brings in. An id is copied once, so references in a circle end too, and at cannot fail
    // because the constructor checked the ids.
    while (!copies.wanted.empty()) {
        const std::string_view id = copies.wanted.back();
        copies.wanted.pop_back();
        if (!copies.copied.contains(id)) {
            copies.copy(by_id.at(id), definitions);
        }
    }

    std::ostringstream text;
    // Raw format adds no white space, which would show within text.
    root.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace quillmoor::bake
