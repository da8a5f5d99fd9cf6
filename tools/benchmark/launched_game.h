// The real game as a process of its own, seen and worked through the X display.
#pragma once

#include "platform/geometry.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace quillmoor {

class launched_game {
public:
    /// Its save lies in `data_home`/quillmoor.
    explicit launched_game(const std::filesystem::path& data_home);
    launched_game(const launched_game&) = delete;
    launched_game& operator=(const launched_game&) = delete;
    ~launched_game();

    /// 0xRRGGBB on the stage; black while there is no window.
    std::uint32_t colour_at(point place);
    /// Returns as soon as the place shows another colour than this.
    void wait_for_change(point place, std::uint32_t colour);
    void click(point place);
    void minimise();

    /// Of all its threads so far.
    std::chrono::nanoseconds processor_time() const;

private:
    struct screen;
    std::unique_ptr<screen> x;
    pid_t process = 0;
};

} // namespace quillmoor
