// The services that the screens of the main scene work with. A screen derives from this privately, and is handed the
// records of state that it uses besides.
#pragma once

#include "core/autosave.h"
#include "core/languages.h"
#include "core/localised_strings.h"
#include "platform/dice.h"
#include "platform/display/picture.h"
#include "platform/display/text_field.h"
#include "platform/event_loop.h"
#include "ui/hud.h"
#include "ui/sound_board.h"
#include "ui/text_formats.h"

namespace quillmoor {

struct screen_kit {
    display& stage;
    event_loop& loop;
    sound_board& sounds;
    hud& status;
    autosave& saves;
    dice& roll;
    const localised_strings& strings;
    language lang;
};

} // namespace quillmoor
