// The real machine, as SDL and the system clock see it.
#pragma once

#include "platform/device.h"

namespace quillmoor {

class sdl_device : public device {
public:
    std::string language() const override;
    date_time now() const override;
    void keep_awake() override;
    void open_link(const std::string& url) override;
};

} // namespace quillmoor
