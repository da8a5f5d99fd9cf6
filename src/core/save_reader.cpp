// The file may be old, damaged or edited by hand, so nothing is taken from it unchecked.
#include "core/save_format.h"
#include "core/save_keys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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

date_time as_date(const json& value, std::string_view key) {
    const double since_epoch = as_number(value, key);
    require(std::abs(since_epoch) <= last_date, key, "is not a date");
    return date_time{std::chrono::milliseconds{static_cast<std::int64_t>(since_epoch)}};
}

/// A JSON object, the save or one record in it. The writer always gives it all of its keys, so one that lacks a key was
/// cut or edited by hand, and is refused: a new game's value read in its place would lose what the key held.
class fields {
public:
    /// `keys` are those that must be there even when nothing is read from them.
    fields(const json& value, std::string_view what, std::span<const std::string_view> keys = {})
        : object(value), name(what) {
        require(value.is_object(), what, "is not a record");
        for (const std::string_view key : keys) {
            needed(key);
        }
    }

    const json* find(std::string_view key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const json& needed(std::string_view key) const {
        const json* value = find(key);
        if (value == nullptr) {
            throw bad_save(std::string{key} + " is missing from " + std::string{name});
        }
        return *value;
    }

    double number(std::string_view key) const { return as_number(needed(key), key); }

    int whole(std::string_view key, int least, int most) const { return as_whole(number(key), key, least, most); }

    date_time date(std::string_view key) const { return as_date(needed(key), key); }

    std::span<const json> list(std::string_view key) const {
        const json& value = needed(key);
        require(value.is_array(), key, "is not a list");
        return value.get_ref<const json::array_t&>();
    }

    std::span<const json> list_of_size(std::string_view key, std::size_t size) const {
        const auto entries = list(key);
        require(entries.size() == size, key, "has the wrong length");
        return entries;
    }

    std::span<const json> counted_list(std::string_view key, std::string_view count_key) const {
        const auto entries = list(key);
        require(number(count_key) == static_cast<double>(entries.size()), count_key, "does not match its list");
        return entries;
    }

    std::string text(std::string_view key) const {
        const json& value = needed(key);
        require(value.is_string(), key, "is not a text");
        std::string words = value.get<std::string>();
        require(words.size() <= longest_text, key, "is too long");
        return words;
    }

    template <class Coded>
    void code(std::string_view key, Coded& target, int most) const {
        target = static_cast<Coded>(whole(key, 0, most));
    }

    void amount(std::string_view key, double& target, bounds limits) const {
        target = std::clamp(number(key), limits.least, limits.most);
    }

    void pair(const std::string& key, guarded_pair& target, bounds limits) const {
        target = {.a = number(key + "_a"), .b = number(key + "_b")};
        const double value = std::clamp(target.value(), limits.least, limits.most);
        if (value != target.value() || std::abs(target.a) > largest_half) {
            target.set(value);
        }
    }

    /// Nothing is taken from it here, but rubbish in it still marks the file as damaged.
    void derived(std::string_view key, auto /*current*/) const { number(key); }

    /// A save from before there were skills may have no `skills_num`, so each count is required with its list. Rubbish
    /// in one still marks the file as damaged.
    void count(std::string_view key, std::size_t /*size*/) const {
        if (find(key) != nullptr) {
            number(key);
        }
    }

private:
    const json& object;
    std::string_view name;
};

/// What the writer gives a piece of equipment, a worn one and a blank slot alike.
constexpr std::array<std::string_view, 10> piece_fields{"no",  "sortt",   "star", "qualityy", "att_amount",
                                                        "att", "att_num", "lv",   "lv_exp",   "lv_up_num"};
/// What it gives an item or a skill. The count comes last: items saved before they stacked have none.
constexpr std::array<std::string_view, 7> stack_fields{"no", "sortt", "lv", "namee", "dsc", "num_a", "num_b"};
constexpr std::size_t uncounted_fields = stack_fields.size() - 2;

bool is_blank(const fields& slot) {
    return slot.number("no") == 0;
}

dragon_equ read_piece(const fields& record) {
    require(record.number("no") >= 1, "equ", "holds a blank piece");
    dragon_equ piece;
    piece.sortt = as_enum(record.needed("sortt"), "sortt", body_part::claw, body_part::heart);
    record.code("star", piece.star, largest_rating);
    record.code("qualityy", piece.qualityy, largest_rating);
    piece.lv = record.whole("lv", 1, max_equ_lv);
    piece.lv_up_num = record.whole("lv_up_num", 0, largest_rating);

    const auto att = record.list("att");
    const auto att_num = record.list("att_num");
    const std::size_t stored = std::min({att.size(), att_num.size(), all_attributes.size()});
    const auto att_amount = static_cast<std::size_t>(record.whole("att_amount", 0, static_cast<int>(stored)));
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
    const auto entry = std::ranges::find(entries, record.number("no"), &Stack::no);
    require(entry != entries.end(), "no", "is not in the catalogue");
    const auto [first, last] = std::ranges::minmax_element(entries, {}, &Stack::sortt);
    as_enum(record.needed("sortt"), "sortt", first->sortt, last->sortt);
    Stack owned = *entry;
    owned.lv = record.whole("lv", 1, max_enemy_lv);
    owned.namee = record.text("namee");
    owned.dsc = record.text("dsc");
    owned.num.set(1);
    return owned;
}

void read_count(const fields& record, guarded_pair& num) {
    record.pair("num", num, save_keys::balance);
    as_whole(num.value(), "the count of a stack", 1, static_cast<int>(save_keys::balance.most));
}

void read_equipment(const fields& save, inventory& owned) {
    for (const json& entry : save.counted_list("equ", "equ_num")) {
        owned.equ.push_back(read_piece({entry, "a piece", piece_fields}));
    }
    const auto slots = save.list_of_size("equ_equed", owned.equ_equed.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (const fields record{slots[slot], "a worn piece", piece_fields}; !is_blank(record)) {
            const dragon_equ& piece = owned.equ_equed.at(slot).emplace(read_piece(record));
            require(slot_of(piece.sortt) == slot, "a worn piece", "is in the wrong slot");
        }
    }
}

void read_items(const fields& save, const catalogue& known, inventory& owned) {
    const auto entries = save.counted_list("itemm", "item_num");
    // Items did not stack in early saves: where the first has no count, each is a single unit.
    const bool stacked = !entries.empty() && entries.front().contains("num_a");
    const auto item_fields = std::span{stack_fields}.first(stacked ? stack_fields.size() : uncounted_fields);
    for (const json& entry : entries) {
        const fields record{entry, "an item", item_fields};
        dragon_item& stack = owned.item.emplace_back(read_stack(record, known.item_list()));
        if (stacked) {
            read_count(record, stack.num);
        }
    }
}

void read_skills(const fields& save, const catalogue& known, inventory& owned) {
    // A save from before there were skills, which may lack their count and slots as well.
    if (save.find("skills") == nullptr) {
        return;
    }
    for (const json& entry : save.counted_list("skills", "skills_num")) {
        const fields record{entry, "a skill", stack_fields};
        read_count(record, owned.skills.emplace_back(read_stack(record, known.skills_list())).num);
    }
    const auto slots = save.list_of_size("skills_equed", owned.skills_equed.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (const fields record{slots[slot], "an equipped skill", stack_fields}; !is_blank(record)) {
            owned.skills_equed.at(slot) = read_stack(record, known.skills_list());
        }
    }
}

void read_captures(const fields& save, capture_states& gastat) {
    std::ranges::transform(save.list_of_size("gastat", gastat.in_order.size()), gastat.in_order.begin(),
                           [](const json& entry) { return as_enum(entry, "gastat", capture::none, capture::hell); });
}

void read_clock(const fields& save, clock_state& clock) {
    clock.old_mydate = save.date("mydate");
    const json* paid = save.find(save_keys::dp_paid);
    clock.dp_paid = std::max(clock.old_mydate, paid != nullptr ? as_date(*paid, save_keys::dp_paid) : clock.old_mydate);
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
    const fields save{document, "the save"};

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
