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

    /// A listener that an earlier one removes or replaces is not called. Each runs as a copy, and may replace itself.
    void notify(Arguments... arguments) const {
        std::vector<const Clip*> owners;
        for (const Entry& entry : entries_) owners.push_back(entry.owner);
        for (const Clip* owner : owners)
            if (const auto entry = std::ranges::find(entries_, owner, &Entry::owner); entry != entries_.end())
                Listener{entry->listener}(arguments...);
    }

private:
    struct Entry {
        const Clip* owner;
        Listener listener;
    };

    std::vector<Entry> entries_;
};

} // namespace runtime
