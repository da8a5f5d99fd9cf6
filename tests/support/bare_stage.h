// A stage with the game's real pictures and fonts, and no game on it.
#pragma once

#include "platform/display/display.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/ttf_fonts.h"

namespace quillmoor {

struct bare_stage {
    event_loop loop;
    picture_library pictures{asset_folder() / "pictures"};
    ttf_fonts fonts{asset_folder() / "fonts", "en"};
    typesetter type{fonts};
    display stage{loop, pictures, type};
};

} // namespace quillmoor
