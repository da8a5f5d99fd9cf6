// All that the platform offers a game. The real window and the driver each put one of these together.
#pragma once

#include "platform/billing_client.h"
#include "platform/device.h"
#include "platform/dice.h"
#include "platform/display/display.h"
#include "platform/local_store.h"
#include "platform/sound.h"

#include <filesystem>

namespace quillmoor {

struct platform_services {
    display& stage;
    speaker& audio;
    device& machine;
    dice& roll;
    local_store& store;
    billing_client& billing;
    std::filesystem::path language_folder;
};

} // namespace quillmoor
