/*
 * Turns a save of flags and held objects into its JSON record and back, and checks which records
 * from_record accepts. One that does not fit the level must give no value, and a damaged one must
 * still let a real level start. The tests share sample_record, with four objects of which 1 to 3
 * form a stack.
 */
#include "engine/level_record.hpp"
#include "tests/support/mutation.hpp"
#include "tests/support/play.hpp"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using nlohmann::json;

constexpr int totalObject = 4;
constexpr Objects stack{1, 3};

json sample_record() {
    Save save{{}, HeldLists(stack)};
    for (const Flag flag : {t(1), t(3), t(4), h(2), seen_c(70), code_c(3), door(15)}) save.flags.set(flag);
    // Three objects fill two slots: 4 has its own, while 3 and 1 share the stack's, in the order
    // in which they were taken.
    for (const int object : {4, 3, 1}) save.held.add(object);
    return to_record(save, totalObject, stack);
}

TEST(LevelRecord, KeepsItsLayoutAndReadsBack) {
    const json record = sample_record();
    EXPECT_EQ(record.size(), 31U);
    EXPECT_EQ(record["onArr"], json::parse(R"(["", ["", 4], ["", 3, 1]])"));
    EXPECT_EQ(record["ArrT"], json::parse(R"(["", true, false, true, true])"));
    EXPECT_EQ(record["bullCount"], 2);
    EXPECT_EQ(record["bullnum"], 3);
    EXPECT_TRUE(record["ArrD"][16].is_null() && record["ArrL"][14].is_null() && record["ArrL"][15] == false);
    EXPECT_EQ(to_record(from_record(record, totalObject, stack).value(), totalObject, stack), record);
}

TEST(LevelRecord, OneThatThisLevelCouldNotHaveWrittenIsNoSave) {
    const auto is_save_with = [](const char* patch) {
        json record = sample_record();
        // In a merge patch, null removes a key, an array replaces the old one whole, and a patch
        // that is no object, such as 7, replaces the entire record.
        record.merge_patch(json::parse(patch));
        return from_record(record, totalObject, stack).has_value();
    };
    // Among the refused lists, 5 and 0 lie outside the four objects, 4 is held twice or shares a
    // slot with a stack member, and 1 and 2 take separate slots although they belong to one stack.
    for (const char* patch :
         {"7", R"({"Arr": null})", R"({"onArr": 3})", R"({"onArr": ["", 4]})", R"({"onArr": ["", ["", 5]]})",
          R"({"onArr": ["", ["", 0]]})", R"({"onArr": ["", ["", 1.5]]})", R"({"onArr": ["", ["", 4], ["", 4]]})",
          R"({"onArr": ["", ["", 4, 1]]})", R"({"onArr": ["", ["", 1], ["", 2]]})", R"({"ArrT": ["", 1]})",
          R"({"ArrS": {"1": true}})", R"({"bullCount": "2"})"})
        EXPECT_FALSE(is_save_with(patch)) << patch;
    for (const char* patch : {R"({"ArrS": ["", true]})", R"({"ArrG": null})", R"({"onArr": ["", ["", 4], [""]]})"})
        EXPECT_TRUE(is_save_with(patch)) << patch;
}

TEST(LevelRecord, NoMutationStopsALevelFromStarting) {
    testing_support::Play play("door1");
    json record = sample_record();
    for (const char* spare : {"ArrF", "ArrG", "ArrJ", "ArrK", "ArrL", "ArrO", "ArrP", "ArrR"}) record.erase(spare);
    std::mt19937 random(1);
    for (int tried = 0; tried < 150;) {
        const json body = json::parse(testing_support::mutated(record.dump(), random), nullptr, false);
        // Text that no longer parses is not counted, so 150 parsed records really reach the level.
        if (body.is_discarded()) continue;
        ++tried;
        play.records.flush("door1", record_name, body);
        ASSERT_NO_THROW(play("enter 1\nhome\nexpect label=s1")) << body;
    }
}

} // namespace
