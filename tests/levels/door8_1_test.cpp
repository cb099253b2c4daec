/*
 * Checks the order in which door8_1 gives up its secrets: three paintings before the casket, the
 * locket before either of two cases, and a case before the door. Scripts for the dials are shared
 * between the tests, so a refusal and a success differ only in what was seen before. Interruptions
 * check that opened cases stay open and that their contents are not given twice.
 */
#include "tests/support/play.hpp"

#include <gmock/gmock.h>

namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

const std::string set_casket = "tap pMc16\ntap b1 2\ntap b2 6\ntap b3 7";

// Goes home first, so it can follow any view. It ends without a line break, which the caller has
// to add before further commands.
std::string set_case(const std::string& hot_spot) {
    return "home\ntap " + hot_spot + "\ntap b1 2\ntap b2 2\ntap b3 2";
}

TEST(door8_1, TheCasketStaysShutWhileAnyPaintingIsUnseen) {
    const Strings paintings{"pMc13", "pMc14", "pMc15"};
    for (const std::string& unseen : paintings) {
        Play play("door8_1");
        // Visits the two other paintings, so each one in turn is the only thing missing.
        for (const std::string& painting : paintings)
            if (painting != unseen) play("tap " + painting + "\nhome");
        play(set_casket);
        EXPECT_FALSE(play.holds("code_c1")) << unseen;

        play("home\ntap " + unseen + "\nhome\n" + set_casket);
        EXPECT_TRUE(play.shows("obj_mc1")) << unseen;
    }
}

TEST(door8_1, EitherCaseOpensOnceTheLocketIsReadAndLeadsToTheDoorAgainAfterAResume) {
    for (const std::string hot_spot : {"pMc12", "pMc17"}) {
        SCOPED_TRACE(hot_spot);
        Play play("door8_1");
        play.solve_until("seen_c5");
        play(set_case(hot_spot));
        // The bar asks for either condition, so this fails if even one of the two codes is set.
        EXPECT_FALSE(play.holds("code_c5|code_c2"));

        play("tap panel_mc.obj1\n" + set_case(hot_spot) + "\nexpect label=s2");
        // The outer matcher allows a single slot, so both new items share it and obj1 is gone.
        EXPECT_THAT(play.held(), ElementsAre(UnorderedElementsAre("obj2", "obj3")));

        play.interrupt();
        // No dials are set this time: the hot spot of an opened case leads straight to s2.
        play("expect label=s1\ntap " + hot_spot + "\nexpect label=s2\ntap mdoor");
        EXPECT_TRUE(play.session.won());
    }
}

TEST(door8_1, TheSecondCaseStillOpensWithTheLocketGone) {
    Play play("door8_1");
    play.solve_until("label=gover");
    play.interrupt();
    play(set_case("pMc17"));
    EXPECT_TRUE(play.holds("code_c2"));
    EXPECT_TRUE(play.holds("label=s2"));
    // Opening the second case must not add another obj2 or obj3.
    EXPECT_THAT(play.held(), ElementsAre(UnorderedElementsAre("obj2", "obj3")));
}

} // namespace
