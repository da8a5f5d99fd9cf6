// The machine the game runs on: its language and clock, and the app's life in front of the player or behind.
#pragma once

#include "platform/calendar.h"
#include "platform/event.h"

#include <string>
#include <string_view>

namespace quillmoor {

class device {
public:
    virtual ~device() = default;

    /// These two strictly alternate, `deactivated` first.
    event<> deactivated;
    event<> activated;
    event<> back_pressed;

    /// Such as "de" or "zh-TW".
    virtual std::string language() const = 0;
    virtual date_time now() const = 0;
    virtual void keep_awake() = 0;
    /// Does nothing where no link can be opened.
    virtual void open_link(const std::string& url) = 0;

    void quit() { quit_asked = true; }
    bool quitting() const { return quit_asked; }

    bool active() const { return in_front; }
    void set_active(bool now_in_front);

private:
    bool in_front = true;
    bool quit_asked = false;
};

/// The language of a locale such as "de_AT.UTF-8". Traditional Chinese, wherever it is written, is "zh-TW".
std::string language_code(std::string_view locale);

} // namespace quillmoor
