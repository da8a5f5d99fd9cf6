/*
 * Makes a list of baking jobs from the SVG sheets that lie directly in the art folder. The sheets
 * are read in parallel, one slot for each, and the lists are joined afterwards in the order of the
 * sheets. Reading and hashing happen here; the baking itself waits in a job's make. If a sheet is
 * broken, no jobs are returned.
 */
#include "bake/pictures/picture_jobs.h"

#include "bake/fault.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/pictures/pic_file.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace quillmoor::bake {
namespace {

/// Raise this with any change to the baker that should give the same source a different file.
constexpr std::string_view recipe = "picture 3";

constexpr std::string_view icon_picture = "app_icon";
constexpr int icon_side = 256;

constexpr double pixels_a_second = 1e6;

/// Every attribute that describes the picture is also in its layers' SVG.
std::string hash_of(const picture& source) {
    std::vector<std::string_view> inputs{recipe};
    for (const layer& each : source.layers) {
        inputs.push_back(each.svg);
    }
    return digest(inputs);
}

std::vector<job> sheet_jobs(const fs::path& sheet_file) {
    std::vector<job> jobs;
    for (picture& read : read_pictures(sheet_file)) {
        // The jobs outlive this loop, and the icon's job uses the same picture, so each make holds
        // a share of it.
        const auto source = std::make_shared<const picture>(std::move(read));
        const std::string hash = hash_of(*source);
        // The scale counts in both directions: 1000 by 500 at scale 2 is 2,000,000 pixels, and
        // with three layers the effort is 6.
        const double pixels = source->size[0] * source->size[1] * source->scale * source->scale;
        jobs.push_back({.output = "pictures/" + source->name + ".pic",
                        .source = sheet_file,
                        .hash = hash,
                        .effort = pixels * static_cast<double>(source->layers.size()) / pixels_a_second,
                        .make = [source] { return bake_picture(*source); }});
        if (source->name == icon_picture) {
            // The word icon goes into the digest so that the two jobs from one picture have
            // different hashes.
            jobs.push_back(
                {.output = "icon.png", .source = sheet_file, .hash = digest({"icon", hash}), .make = [source] {
                     return bake_icon(*source, icon_side);
                 }});
        }
    }
    return jobs;
}

} // namespace

std::vector<job> picture_jobs(const fs::path& art_folder) {
    std::vector<fs::path> sheets = files_under(art_folder);
    std::erase_if(sheets,
                  [&](const fs::path& file) { return file.extension() != ".svg" || file.parent_path() != art_folder; });

    std::vector<std::vector<job>> by_sheet(sheets.size());
    std::vector<std::string> faults(sheets.size());
    in_parallel(sheets.size(), [&](std::size_t index) {
        try {
            by_sheet[index] = sheet_jobs(sheets[index]);
        } catch (const fault& broken) {
            // Exceptions other than fault are not gathered and leave the task.
            faults[index] = broken.what() + std::string("\n");
        }
    });
    // Every broken sheet is named at once, so that they can be mended at once.
    if (std::string report = std::accumulate(faults.begin(), faults.end(), std::string()); !report.empty()) {
        // Drops the newline after the last fault.
        report.pop_back();
        throw std::runtime_error(report);
    }

    std::vector<job> jobs;
    for (auto& some : by_sheet) {
        std::ranges::move(some, std::back_inserter(jobs));
    }
    return jobs;
}

} // namespace quillmoor::bake
