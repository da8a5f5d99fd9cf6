// Something that happens, and the handlers that want to hear of it. Handlers run in the order they were added, and may
// add and remove handlers, or destroy the event itself, while it runs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace quillmoor {

/// What tells one handler from another: its object and member function.
class handler_key {
public:
    template <class Owner, class Method>
    handler_key(Owner* object, Method method) : owner(object) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method <= sizeof method_bytes);
        std::memcpy(method_bytes.data(), &method, sizeof method);
    }
    handler_key() = default;

    friend bool operator==(const handler_key&, const handler_key&) = default;

private:
    const void* owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method_bytes{};
};

template <class... Args>
class event {
    struct handler {
        handler_key key;
        std::function<void(Args...)> run;
        bool once = false;
        bool removed = false;
    };
    using handler_list = std::vector<std::shared_ptr<handler>>;

public:
    /// The handlers as they stood at one moment. Those removed since are skipped; those added since are not in it.
    class audience {
    public:
        explicit audience(std::shared_ptr<const handler_list> list) : handlers(std::move(list)) {}

        void tell(Args... args) const {
            if (!handlers) {
                return;
            }
            for (const auto& each : *handlers) {
                if (!each->removed) {
                    each->removed = each->once;
                    each->run(args...);
                }
            }
        }

    private:
        std::shared_ptr<const handler_list> handlers;
    };

    event() = default;
    event(const event&) = delete;
    event& operator=(const event&) = delete;
    ~event() { clear(); }

    /// Does nothing if the handler is there already. The member function may take the event's arguments, or none.
    template <class Owner, class Method>
    void add(Owner* owner, Method method) {
        add_member(owner, method, false);
    }

    /// Likewise, but the handler is removed as it runs.
    template <class Owner, class Method>
    void once(Owner* owner, Method method) {
        add_member(owner, method, true);
    }

    /// A handler without a name, which stays until the event is cleared. It too may take the arguments, or none.
    template <class Function>
    void add(Function function) {
        append({.run = adapted(std::move(function))});
    }

    template <class Owner, class Method>
    void remove(Owner* owner, Method method) {
        if (handler* found = find({owner, method})) {
            found->removed = true;
        }
    }

    void clear() {
        if (handlers) {
            for (const auto& each : *handlers) {
                each->removed = true;
            }
            handlers.reset();
        }
    }

    audience listeners() const { return audience{handlers}; }
    void raise(Args... args) const { listeners().tell(args...); }

private:
    template <class Function>
    static std::function<void(Args...)> adapted(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function](const Args&...) { function(); };
        }
    }

    template <class Owner, class Method>
    void add_member(Owner* owner, Method method, bool only_once) {
        if (!find({owner, method})) {
            append({.key = {owner, method}, .run = adapted(std::bind_front(method, owner)), .once = only_once});
        }
    }

    handler* find(const handler_key& key) const {
        if (!handlers) {
            return nullptr;
        }
        const auto found =
            std::ranges::find_if(*handlers, [&](const auto& each) { return !each->removed && each->key == key; });
        return found == handlers->end() ? nullptr : found->get();
    }

    // The list is replaced and never changed, so that an audience can share it.
    void append(handler added) {
        auto next = handlers ? std::make_shared<handler_list>(*handlers) : std::make_shared<handler_list>();
        std::erase_if(*next, [](const auto& each) { return each->removed; });
        next->push_back(std::make_shared<handler>(std::move(added)));
        handlers = std::move(next);
    }

    std::shared_ptr<const handler_list> handlers;
};

} // namespace quillmoor
