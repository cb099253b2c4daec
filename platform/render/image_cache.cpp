/*
 * Looks images up by key and evicts before it inserts, so a new image is stored even if it alone
 * exceeds the budget. Finding and adding both advance one counter, which orders entries by last
 * use.
 */
#include "platform/render/image_cache.hpp"

#include <algorithm>

namespace platform {

std::shared_ptr<Image> ImageCache::find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.last_use = ++uses_;
    return found->second.image;
}

std::shared_ptr<Image> ImageCache::add(const Key& key, Image image) {
    bytes_ += image.size() * sizeof(std::uint32_t);
    while (bytes_ > budget_) {
        // Dropping an image that is held elsewhere would free nothing.
        const auto age = [](const auto& entry) {
            // False sorts before true, so images held only by the cache come first. If even the
            // minimum is held elsewhere, all are, and the total stays over budget.
            return std::pair(entry.second.image.use_count() > 1, entry.second.last_use);
        };
        const auto oldest = std::ranges::min_element(entries_, {}, age);
        if (oldest == entries_.end() || oldest->second.image.use_count() > 1) break;
        bytes_ -= oldest->second.image->size() * sizeof(std::uint32_t);
        entries_.erase(oldest);
    }
    return (entries_[key] = {std::make_shared<Image>(std::move(image)), ++uses_}).image;
}

} // namespace platform
