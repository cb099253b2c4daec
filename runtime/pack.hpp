#pragma once

#include "runtime/drawing.hpp"

#include <stdexcept>

namespace runtime {

/// A pack is missing or damaged.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A pack is one drawing as a file: a checksum, its clip tree as JSON, and its sprites.
std::string encode_pack(const Drawing& root);

/// Throws PackError unless `bytes` are a whole pack.
std::shared_ptr<const Drawing> decode_pack(std::string_view bytes);

/// A quick digest that is the same on every run. It shows damage, and is no defence against forgery.
std::uint64_t digest(std::string_view bytes);

} // namespace runtime
