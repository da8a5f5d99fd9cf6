/*
 * Works out how long a MIDI loop lasts from its ticks and its single tempo. A reader eats its view
 * from the front; chunk splits off a reader for one part, so a track is walked without moving the
 * file's own place. seconds_of_midi takes the longest track and the tempo that ticks_of gathered.
 */
#include "bake/sounds/midi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

struct reader {
    std::string_view rest;

    std::string_view take(std::size_t count) {
        if (count > rest.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    unsigned number(std::size_t bytes) {
        unsigned value = 0;
        for (const char byte : take(bytes)) {
            // High byte first: 01 e0 gives 480. The cast keeps bytes from 0x80 up from turning
            // negative.
            value = value << 8U | static_cast<unsigned char>(byte);
        }
        return value;
    }

    /// Seven bits to a byte; the eighth says that more follow.
    unsigned quantity() {
        // 83 60 gives 3 * 128 + 96, which is 480.
        unsigned value = 0;
        for (bool more = true; more;) {
            const unsigned byte = number(1);
            value = value << 7U | (byte & 0x7fU);
            more = byte > 0x7f;
        }
        return value;
    }

    reader chunk() {
        take(4);
        return {take(number(4))};
    }
};

constexpr unsigned meta_event = 0xff;
constexpr unsigned set_tempo = 0x51;
constexpr unsigned program_change = 0xc0;

/// abc2midi gives every event its status byte, and writes no other one-byte event than the program change.
unsigned ticks_of(reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    while (!track.rest.empty()) {
        ticks += track.quantity();
        const unsigned status = track.number(1);
        if (status != meta_event) {
            // The low four bits hold the channel, so they are masked off first: c3 is a program
            // change with one data byte.
            track.take((status & 0xf0U) == program_change ? 1 : 2);
        } else if (track.number(1) == set_tempo) {
            // 07 a1 20 gives 500,000 microseconds. A set holds a repeated tempo once.
            tempos.insert(track.number(track.quantity()));
        } else {
            track.take(track.quantity());
        }
    }
    return ticks;
}

} // namespace

double seconds_of_midi(std::string_view bytes) {
    reader file{bytes};
    reader header = file.chunk();
    header.take(4);
    const double ticks_per_crotchet = header.number(2);

    std::set<unsigned> microseconds_per_crotchet;
    unsigned ticks = 0;
    while (!file.rest.empty()) {
        ticks = std::max(ticks, ticks_of(file.chunk(), microseconds_per_crotchet));
    }
    if (microseconds_per_crotchet.size() != 1) {
        throw std::runtime_error("a loop must keep to one tempo");
    }
    // Rounds to half a crotchet: 7690 ticks at 480 to the crotchet are 16.02, which becomes 16,
    // and at 500,000 microseconds each that is 8 seconds.
    const double crotchets = std::round(2 * ticks / ticks_per_crotchet) / 2;
    return crotchets * *microseconds_per_crotchet.begin() / 1e6;
}

} // namespace quillmoor::bake
