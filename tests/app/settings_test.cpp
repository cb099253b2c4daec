/*
 * Checks that a file of overrides replaces single keys of the default settings, and that a bad
 * file is refused with a SettingsError. The fixture writes the given text to a scratch file and
 * loads it over the defaults; complaint_about turns the outcome into a string, which is empty when
 * the text was accepted.
 */
#include "app/settings.hpp"
#include "platform/files.hpp"
#include "tests/support/mutation.hpp"
#include "tools/common/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

class SettingsFile : public testing::Test {
protected:
    Settings with(std::string_view overrides) { return load_settings(defaults, folder.write("mine.toml", overrides)); }
    std::string complaint_about(std::string_view overrides) {
        try {
            with(overrides);
            return "";
        } catch (const SettingsError& error) {
            // Only SettingsError is caught, so any other exception escapes and fails the calling
            // test.
            return error.what();
        }
    }

    const std::filesystem::path defaults = platform::share_folder() / "settings.toml";
    tools::ScratchFolder folder;
};

TEST_F(SettingsFile, OverridesTheDefaultsKeyByKey) {
    const Settings settings = with("slots.2.walkthrough = 'https://example.org/2'\n"
                                   "slots.21.package = ''\n"
                                   "slots.30.package = 'door1'\n"
                                   "[links.more_games]\n"
                                   "3 = 'http://example.org'\n");
    // The file counts slots from 1 and the array from 0, so slots.2 is slots[1]. Its package was
    // not overridden and keeps the default.
    EXPECT_EQ(settings.slots[1].package, "door2");
    EXPECT_EQ(settings.slots[1].walkthrough, "https://example.org/2");
    EXPECT_EQ(settings.slots[20].package, "");
    EXPECT_EQ(settings.slots[29].package, "door1");
    EXPECT_EQ(settings.links.more_games[1], "page:about");
    EXPECT_EQ(settings.links.more_games[2], "http://example.org");
    EXPECT_EQ(settings.probe_address, "");
}

TEST_F(SettingsFile, IsRefusedWithItsNameAndLine) {
    for (const std::string line :
         {"this is not TOML", "colour = 'red'", "[advert]", "adverts.banner = 5", "adverts = 'off'",
          "slots.31.package = 'door1'", "slots.1.package = '../door1'", "links.developer = 'file:///etc/passwd'",
          "links.more_games = ['page:about']", "network.probe_address = 'page:about'"}) {
        const std::string complaint = complaint_about("# Mine.\n\n" + line + "\n# The end.\n");
        EXPECT_NE(complaint.find("mine.toml:3: "), std::string::npos) << line << ": " << complaint;
    }
    EXPECT_THROW(load_settings(defaults, folder.path() / "missing.toml"), SettingsError);
    EXPECT_THROW(load_settings(defaults, folder.path()), SettingsError);
}

TEST_F(SettingsFile, IsReadOrRefusedHoweverItIsMutated) {
    const std::string whole = platform::read_file(defaults).value();
    // The default seed gives the same sequence of random numbers on every run.
    std::mt19937 random;
    int refused = 0;
    for (int round = 0; round < 1000; ++round)
        refused += !complaint_about(testing_support::mutated(whole, random)).empty();
    // If no mutation were ever refused, the loop would say nothing about refusals.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace app
