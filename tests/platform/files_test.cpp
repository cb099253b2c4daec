/*
 * Checks how names and addresses are turned into files and links. Both tests build a scratch
 * folder that also holds a real file just outside the allowed place, so a refusal there comes from
 * the rule and not from a missing file. PackFolder signals a refusal by throwing PackError,
 * link_target by returning no value.
 */
#include "platform/links.hpp"
#include "platform/pack_folder.hpp"
#include "runtime/pack.hpp"
#include "tools/common/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tools::ScratchFolder;

TEST(PackFolder, LoadsOnlyWholePacksFromItsOwnFolder) {
    const ScratchFolder folder;
    const std::string pack = runtime::encode_pack({.name = "cabin"});
    folder.write("packs/door7_3.pack", pack);
    folder.write("packs/cut.pack", pack.substr(0, 20));
    // Writing a file beneath it makes folder.pack a directory, a name that exists but cannot be
    // read as a pack.
    folder.write("packs/folder.pack/file", "");
    folder.write("outside.pack", pack);
    PackFolder packs(folder.path() / "packs");
    EXPECT_EQ(packs.load("door7_3")->name, "cabin");
    // The last name is absolute, and joining an absolute path to a folder discards the folder, so
    // it needs refusing just like the dots before it.
    for (const std::string& name :
         {std::string("cut"), {"missing"}, {"folder"}, {"../outside"}, {folder.path() / "outside"}})
        EXPECT_THROW(packs.load(name), runtime::PackError) << name;
}

TEST(Links, LeadOnlyToTheWebAndToPagesThatExist) {
    const ScratchFolder folder;
    // The space and the # must come out as %20 and %23, since a bare # would begin a fragment and
    // cut the path short.
    folder.write("my pages#/door1.html", "");
    folder.write("secret.html", "");
    const auto target = [&](std::string_view address) { return link_target(address, folder.path() / "my pages#"); };
    // Web addresses come back unchanged, with their query, escapes and fragment.
    for (const char* address : {"http://example.org", "https://example.org/a?b=c&d=%20#e"})
        EXPECT_EQ(target(address), address);
    EXPECT_TRUE(target("page:door1").value().starts_with("file:///"));
    EXPECT_TRUE(target("page:door1").value().ends_with("/my%20pages%23/door1.html"));
    // Refuses missing pages, ways out of the folder, other schemes, web addresses without a host,
    // and blanks or line breaks.
    for (const char* address : {"", "page:", "page:door2", "page:../secret", "file:///etc/passwd", "javascript:go()",
                                "--help", "https://", "http:///etc", "http://a b", "http://a\nb", " http://a"})
        EXPECT_EQ(target(address), std::nullopt) << address;
}

} // namespace
} // namespace platform
