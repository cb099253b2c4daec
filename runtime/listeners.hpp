#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace runtime {

class Clip;

/// The listeners for one event: one a clip, in the order in which the clips first asked.
template <class... Arguments>
class Listeners {
public:
    using Listener = std::function<void(Arguments...)>;

    /// An empty listener removes the clip's.
    void set(const Clip& owner, Listener listener) {
        const auto old = std::ranges::find(entries_, &owner, &Entry::owner);
        if (old == entries_.end()) {
            if (listener) entries_.push_back({&owner, std::move(listener)});
        } else if (listener) {
            old->listener = std::move(listener);
        } else {
            entries_.erase(old);
        }
    }

    /// A listener that an earlier one removes is not called.
    void notify(Arguments... arguments) const {
        for (const Entry& entry : std::vector<Entry>(entries_))
            if (std::ranges::count(entries_, entry.owner, &Entry::owner) > 0) entry.listener(arguments...);
    }

private:
    struct Entry {
        const Clip* owner;
        Listener listener;
    };

    std::vector<Entry> entries_;
};

} // namespace runtime
