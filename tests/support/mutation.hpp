#pragma once

#include <random>
#include <string>

namespace testing_support {

/// A copy with a few bytes garbled, dropped, or swapped for others of the same text, which keeps more of it readable.
inline std::string mutated(std::string bytes, std::mt19937& random) {
    for (auto changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(random()); break;
        case 1: bytes.erase(at, 1 + random() % 30); break;
        case 2: bytes.insert(at, bytes.substr(random() % bytes.size(), 1 + random() % 8)); break;
        default: bytes[at] = bytes[random() % bytes.size()];
        }
    }
    return bytes;
}

} // namespace testing_support
