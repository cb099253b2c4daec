#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace testing_support {

/// Every package that has a solution.
inline std::set<std::string> solved_packages() {
    std::set<std::string> packages;
    for (const auto& folder : std::filesystem::directory_iterator(LATCHKEY_ASSETS))
        if (exists(folder.path() / "solution.play")) packages.insert(folder.path().filename());
    return packages;
}

/// Names a parameterised test after its package.
inline std::string package_name(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

} // namespace testing_support
