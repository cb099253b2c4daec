#pragma once

#include "tests/support/play.hpp"

#include <gmock/gmock.h>

/// A new play of the timed level, on the hearth side. Its `expect` commands fail the test by throwing.
class TimedLevel : public testing::Test {
protected:
    using Strings = testing_support::Strings;

    Strings held() const {
        Strings names;
        for (const Strings& slot : play.held()) names.push_back(slot.at(0));
        return names;
    }
    bool holding(const std::string& item) const { return std::ranges::count(held(), item) > 0; }
    std::size_t loops() const { return play.session.speaker().loops(); }
    /// A drop after which no time passes.
    void drop(const std::string& item, const std::string& target) {
        play("down " + item + "\nmove " + target + "\nup " + target);
    }

    testing_support::Play play{"timed_level"};
};
