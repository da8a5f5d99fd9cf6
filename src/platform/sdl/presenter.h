// Puts frames into a window: by the graphics card where there is one, and by the processor otherwise.
#pragma once

#include "platform/render/image.h"

#include <SDL.h>

#include <memory>

namespace quillmoor {

class presenter {
public:
    static std::unique_ptr<presenter> for_window(SDL_Window& window);
    virtual ~presenter() = default;

    /// In pixels, which on a dense screen are more than the window's size says.
    virtual SDL_Point output_size() = 0;
    /// Does nothing if the window shows this frame already.
    virtual void present(draw_list next) = 0;
    /// The window's content, or the card's memory, has been lost.
    virtual void start_afresh() = 0;
};

} // namespace quillmoor
