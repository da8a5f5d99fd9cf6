// The file may be old, damaged or edited by hand, so nothing is taken from it unchecked.
#include "core/save_format.h"
#include "core/save_keys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace quillmoor {
namespace {

using nlohmann::json;
using save_keys::bounds;

/// Beyond this a double soon loses whole numbers: no game wrote it.
constexpr double largest_number = 1e15;
/// Halves beyond this are brought back near zero, so that play cannot carry them past `largest_number`.
constexpr double largest_half = 1e12;
/// The end of the year 9999, in milliseconds.
constexpr double last_date = 253'402'300'799'999;
constexpr int largest_rating = 10'000;
constexpr bounds attribute_points{.least = 0, .most = 1'000'000};
constexpr std::size_t longest_text = 1000;

void require(bool sound, std::string_view key, std::string_view complaint) {
    if (!sound) {
        throw bad_save(std::string{key} + " " + std::string{complaint});
    }
}

double as_number(const json& value, std::string_view key) {
    require(value.is_number(), key, "is not a number");
    const auto number = value.get<double>();
    require(std::abs(number) <= largest_number, key, "is out of range");
    return number;
}

int as_whole(double number, std::string_view key, int least, int most) {
    require(number >= least && number <= most, key, "is out of range");
    require(number == std::floor(number), key, "is not a whole number");
    return static_cast<int>(number);
}

template <class Enum>
Enum as_enum(const json& value, std::string_view key, Enum first, Enum last) {
    return static_cast<Enum>(as_whole(as_number(value, key), key, static_cast<int>(first), static_cast<int>(last)));
}

/// A JSON object, the save or one record in it. Each reading leaves its target alone when the key is missing.
class fields {
public:
    fields(const json& value, std::string_view what) : object(value) {
        require(value.is_object(), what, "is not a record");
    }

    const json* find(std::string_view key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const json& needed(std::string_view key) const {
        require(find(key) != nullptr, key, "is missing");
        return object.at(key);
    }

    double number(std::string_view key, double otherwise) const {
        const json* value = find(key);
        return value != nullptr ? as_number(*value, key) : otherwise;
    }

    int whole(std::string_view key, int otherwise, int least, int most) const {
        return as_whole(number(key, otherwise), key, least, most);
    }

    date_time date(std::string_view key, date_time otherwise) const {
        const double since_epoch = number(key, static_cast<double>(otherwise.time_since_epoch().count()));
        require(std::abs(since_epoch) <= last_date, key, "is not a date");
        return date_time{std::chrono::milliseconds{static_cast<std::int64_t>(since_epoch)}};
    }

    /// Empty when the key is missing.
    std::span<const json> list(std::string_view key) const {
        const json* value = find(key);
        if (value == nullptr) {
            return {};
        }
        require(value->is_array(), key, "is not a list");
        return value->get_ref<const json::array_t&>();
    }

    std::span<const json> list_of_size(std::string_view key, std::size_t size) const {
        const auto entries = list(key);
        require(find(key) == nullptr || entries.size() == size, key, "has the wrong length");
        return entries;
    }

    std::span<const json> counted_list(std::string_view key, std::string_view count_key) const {
        const auto entries = list(key);
        const auto size = static_cast<double>(entries.size());
        require(number(count_key, size) == size, count_key, "does not match its list");
        return entries;
    }

    void text(std::string_view key, std::string& target) const {
        if (const json* value = find(key)) {
            require(value->is_string(), key, "is not a text");
            target = value->get<std::string>();
            require(target.size() <= longest_text, key, "is too long");
        }
    }

    template <class Coded>
    void code(std::string_view key, Coded& target, int most) const {
        target = static_cast<Coded>(whole(key, static_cast<int>(target), 0, most));
    }

    void amount(std::string_view key, double& target, bounds limits) const {
        target = std::clamp(number(key, target), limits.least, limits.most);
    }

    void pair(const std::string& key, guarded_pair& target, bounds limits) const {
        target = {.a = number(key + "_a", target.a), .b = number(key + "_b", target.b)};
        const double value = std::clamp(target.value(), limits.least, limits.most);
        if (value != target.value() || std::abs(target.a) > largest_half) {
            target.set(value);
        }
    }

    /// Nothing is taken from it here, but rubbish in it still marks the file as damaged.
    void derived(std::string_view key, auto /*current*/) const { number(key, 0); }

private:
    const json& object;
};

bool is_blank(const fields& slot) {
    return slot.number("no", 1) == 0;
}

dragon_equ read_piece(const fields& record) {
    require(record.number("no", 1) >= 1, "equ", "holds a blank piece");
    dragon_equ piece;
    piece.sortt = as_enum(record.needed("sortt"), "sortt", body_part::claw, body_part::heart);
    record.code("star", piece.star, largest_rating);
    record.code("qualityy", piece.qualityy, largest_rating);
    piece.lv = record.whole("lv", 1, 1, max_equ_lv);
    piece.lv_up_num = record.whole("lv_up_num", piece.qualityy, 0, largest_rating);

    const auto att = record.list("att");
    const auto att_num = record.list("att_num");
    const std::size_t stored = std::min({att.size(), att_num.size(), all_attributes.size()});
    const auto att_amount = static_cast<std::size_t>(as_whole(
        record.number("att_amount", static_cast<double>(att.size())), "att_amount", 0, static_cast<int>(stored)));
    for (std::size_t line = 0; line < att_amount; ++line) {
        piece.attributes.push_back({.att = as_enum(att[line], "att", attribute::maxhp, attribute::spd),
                                    .att_num = std::clamp(as_number(att_num[line], "att_num"), attribute_points.least,
                                                          attribute_points.most)});
    }
    return piece;
}

/// An item or a skill. Its kind always comes from the catalogue, so that kind and effect cannot disagree.
template <class Stack>
Stack read_stack(const fields& record, const std::vector<Stack>& entries) {
    const auto entry = std::ranges::find(entries, as_number(record.needed("no"), "no"), &Stack::no);
    require(entry != entries.end(), "no", "is not in the catalogue");
    if (const json* sortt = record.find("sortt")) {
        const auto [first, last] = std::ranges::minmax_element(entries, {}, &Stack::sortt);
        as_enum(*sortt, "sortt", first->sortt, last->sortt);
    }
    Stack owned = *entry;
    owned.lv = record.whole("lv", owned.lv, 1, max_enemy_lv);
    record.text("namee", owned.namee);
    record.text("dsc", owned.dsc);
    owned.num.set(1);
    return owned;
}

void read_count(const fields& record, guarded_pair& num) {
    record.pair("num", num, save_keys::balance);
    as_whole(num.value(), "the count of a stack", 1, static_cast<int>(save_keys::balance.most));
}

void read_equipment(const fields& save, inventory& owned) {
    for (const json& entry : save.counted_list("equ", "equ_num")) {
        owned.equ.push_back(read_piece({entry, "a piece"}));
    }
    const auto slots = save.list_of_size("equ_equed", owned.equ_equed.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (const fields record{slots[slot], "a worn piece"}; !is_blank(record)) {
            const dragon_equ& piece = owned.equ_equed.at(slot).emplace(read_piece(record));
            require(slot_of(piece.sortt) == slot, "a worn piece", "is in the wrong slot");
        }
    }
}

void read_items(const fields& save, const catalogue& known, inventory& owned) {
    const auto entries = save.counted_list("itemm", "item_num");
    // Items did not stack in early saves: where the first has no count, each is a single unit.
    const bool stacked = !entries.empty() && entries.front().contains("num_a");
    for (const json& entry : entries) {
        const fields record{entry, "an item"};
        dragon_item& stack = owned.item.emplace_back(read_stack(record, known.item_list()));
        if (stacked) {
            read_count(record, stack.num);
        }
    }
}

void read_skills(const fields& save, const catalogue& known, inventory& owned) {
    // A save from before there were skills.
    if (save.find("skills") == nullptr) {
        return;
    }
    for (const json& entry : save.counted_list("skills", "skills_num")) {
        const fields record{entry, "a skill"};
        read_count(record, owned.skills.emplace_back(read_stack(record, known.skills_list())).num);
    }
    const auto slots = save.list_of_size("skills_equed", owned.skills_equed.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (const fields record{slots[slot], "an equipped skill"}; !is_blank(record)) {
            owned.skills_equed.at(slot) = read_stack(record, known.skills_list());
        }
    }
}

void read_captures(const fields& save, capture_states& gastat) {
    std::ranges::transform(save.list_of_size("gastat", gastat.in_order.size()), gastat.in_order.begin(),
                           [](const json& entry) { return as_enum(entry, "gastat", capture::none, capture::hell); });
}

void read_clock(const fields& save, clock_state& clock) {
    clock.old_mydate = save.date("mydate", clock.mydate);
    clock.dp_paid = std::max(clock.old_mydate, save.date(save_keys::dp_paid, clock.old_mydate));
}

void check_dragon(const dragon_state& dragon) {
    as_whole(dragon.dragon_lv.value(), "dragon_lv", 0, max_dragon_lv);
    // The rules divide by these.
    for (const attribute kind : all_attributes) {
        require(dragon.org[kind].value() >= 1, "a base stat", "is below 1");
    }
}

} // namespace

game_state read_save(std::string_view text, const catalogue& known, date_time launch) {
    const json document = json::parse(text, nullptr, false);
    require(!document.is_discarded(), "the text", "is not valid JSON");
    const fields save{document, "the text"};
    require(save.find("first_time") != nullptr, "first_time", "is missing");

    game_state state = new_game(launch);
    save_keys::for_each(state, save);
    check_dragon(state.dragon);
    read_clock(save, state.clock);
    read_captures(save, state.progress.gastat);
    read_equipment(save, state.owned);
    read_items(save, known, state.owned);
    read_skills(save, known, state.owned);

    state.dragon.skills = skills_effect(state.owned.skills_equed);
    // The game was quit between a lethal blow and the end of the battle.
    if (state.dragon.nowhp.value() <= 0) {
        state.dragon.nowhp = last_breath;
    }
    return state;
}

} // namespace quillmoor
