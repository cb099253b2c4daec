#pragma once

#include "platform/render/image.hpp"

#include <map>
#include <tuple>

namespace platform {

/// Pixels that were made for earlier frames. Past its budget it drops those unused for longest; whoever still holds
/// an image keeps it.
class ImageCache {
public:
    struct Key {
        std::uint64_t source;
        int halvings = 0;
        bool glows = false;

        auto operator<=>(const Key&) const = default;
    };

    explicit ImageCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

    std::shared_ptr<Image> find(const Key& key);
    std::shared_ptr<Image> add(const Key& key, Image image);

private:
    struct Entry {
        std::shared_ptr<Image> image;
        std::uint64_t last_use;
    };

    std::map<Key, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

} // namespace platform
