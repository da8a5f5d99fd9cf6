// The game's own thread makes a save every two seconds, so the text is written straight out, with no tree in between.
#include "core/numbers.h"
#include "core/save_format.h"
#include "core/save_keys.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace quillmoor {
namespace {

// Stands for an empty dragon_equ slot and is appended as it is, so it must end with the comma that
// follows every value. Its keys are those written for a filled one.
constexpr std::string_view blank_equ = R"({"no":0,"sortt":0,"star":0,"qualityy":0,"att_amount":0,"att":[1,1],)"
                                       R"("att_num":[1,1],"lv":1,"lv_exp":0,"lv_up_num":0},)";
constexpr std::string_view blank_skill = R"({"no":0,"sortt":0,"lv":0,"num_a":0,"num_b":0,"namee":"","dsc":""},)";

/// Every value is followed by a comma; closing a list or an object takes the last one back.
class save_writer {
public:
    std::string write(const game_state& state) && {
        const inventory& owned = state.owned;
        // Only a starting capacity, to spare regrowth: 10 equ, 20 item and 30 skills give 8192 +
        // 192 * 60 = 19712 bytes. A longer text still fits, as the string grows.
        text.reserve(8192 + 192 * (owned.equ.size() + owned.item.size() + owned.skills.size()));
        text += '{';
        save_keys::for_each(state, *this);
        list("equ", owned.equ);
        list("equ_equed", owned.equ_equed);
        list("itemm", owned.item);
        list("gastat", state.progress.gastat.in_order);
        list("skills", owned.skills);
        list("skills_equed", owned.skills_equed);
        // Only the dates count, so a dp_paid later on the same local day as mydate leaves the key
        // out.
        if (to_local(state.clock.dp_paid).date > to_local(state.clock.mydate).date) {
            field(save_keys::dp_paid, state.clock.dp_paid.time_since_epoch().count());
        }
        close('}');
        // close() has left a comma after the last brace; the newline takes its place.
        text.back() = '\n';
        // A plain return would copy the member; moving it empties the writer, hence the && on this
        // method.
        return std::move(text);
    }

    // The limit is ignored: the number is written as it stands, even outside it.
    void code(std::string_view name, auto number, int /*most*/) { field(name, number); }
    void amount(std::string_view name, double number, save_keys::bounds /*limits*/) { field(name, number); }
    void derived(std::string_view name, auto number) { field(name, number); }
    void count(std::string_view name, std::size_t size) { field(name, size); }
    void pair(const std::string& name, const guarded_pair& halves, save_keys::bounds /*limits*/ = {}) {
        field(name + "_a", halves.a);
        field(name + "_b", halves.b);
    }

private:
    void key(std::string_view name) {
        text += '"';
        text += name;
        text += "\":";
    }

    // An empty list still ends in its opening bracket, so no comma is taken: "[" becomes "[],",
    // while "[1,2," becomes "[1,2],".
    void close(char bracket) {
        if (text.back() == ',') {
            text.pop_back();
        }
        text += bracket;
        text += ',';
    }

    void field(std::string_view name, const auto& content) {
        key(name);
        value(content);
    }

    // The projection picks what is written of each entry, which lets one vector of attributes fill
    // the two parallel lists att and att_num.
    template <class Projection = std::identity>
    void list(std::string_view name, const auto& entries, Projection part = {}) {
        key(name);
        text += '[';
        for (const auto& entry : entries) {
            value(std::invoke(part, entry));
        }
        close(']');
    }

    // Twenty characters hold the longest std::int64_t, -9223372036854775808, so to_chars cannot
    // run out of room. An enum is saved as its number.
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void value(Whole number) {
        std::array<char, 20> digits{};
        const auto written =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(number));
        text.append(digits.data(), written.ptr);
        text += ',';
    }

    // Below 2^53 a whole double converts to an integer exactly: 3.0 gives 3, while 2.5 goes to
    // decimal(). NaN and infinity fail the first test and go there too.
    void value(double number) {
        // Nearly every number is whole, and those are far quicker to write as integers.
        if (std::abs(number) < 0x1p53 && number == std::trunc(number)) {
            value(static_cast<std::int64_t>(number));
        } else {
            text += decimal(number);
            text += ',';
        }
    }

    void value(const std::string& words) {
        constexpr std::string_view hex = "0123456789abcdef";
        text += '"';
        for (const char letter : words) {
            const auto byte = static_cast<unsigned char>(letter);
            if (byte < ' ' || letter == '"' || letter == '\\') {
                text += "\\u00";
                text += hex[byte / 16];
                text += hex[byte % 16];
            } else {
                text += letter;
            }
        }
        text += "\",";
    }

    void value(const dragon_equ& piece) {
        text += '{';
        // Marks a filled slot; blank_equ has 0 here.
        field("no", 1);
        field("sortt", piece.sortt);
        field("star", piece.star);
        field("qualityy", piece.qualityy);
        field("att_amount", piece.attributes.size());
        list("att", piece.attributes, &equ_attribute::att);
        list("att_num", piece.attributes, &equ_attribute::att_num);
        field("lv", piece.lv);
        field("lv_exp", 0);
        field("lv_up_num", piece.lv_up_num);
        close('}');
    }

    template <class Stack>
    requires std::is_same_v<Stack, dragon_item> || std::is_same_v<Stack, dragon_skills>
    void value(const Stack& owned) {
        text += '{';
        field("no", owned.no);
        field("sortt", owned.sortt);
        field("lv", owned.lv);
        pair("num", owned.num);
        field("namee", owned.namee);
        field("dsc", owned.dsc);
        close('}');
    }

    // An empty slot still writes a record, so the slots after it keep their positions in the list.
    template <class Record>
    void value(const std::optional<Record>& slot) {
        if (slot) {
            value(*slot);
        } else {
            text += std::is_same_v<Record, dragon_equ> ? blank_equ : blank_skill;
        }
    }

    std::string text;
};

} // namespace

std::string write_save(const game_state& state) {
    return save_writer{}.write(state);
}

} // namespace quillmoor
