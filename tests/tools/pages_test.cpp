/*
 * Checks how the walkthrough pages are made: text is escaped before it fills a template, and a
 * played solution yields one pictured sentence for each step.
 */
#include "tests/support/play.hpp"
#include "tools/pages/site.hpp"
#include "tools/pages/steps.hpp"

#include <gtest/gtest.h>

TEST(Pages, TextIsEscapedAndNeverTakenForATemplate) {
    const std::string sentence = pages::escaped(R"(<b> & "{name}")");
    EXPECT_EQ(pages::filled("{steps} in {name}", {{"steps", sentence}, {"name", "the attic"}}),
              "&lt;b&gt; &amp; &quot;{name}&quot; in the attic");
    EXPECT_THROW(pages::filled("{nmae}", {{"name", ""}}), std::runtime_error);
}

TEST(Pages, EveryStepGetsItsSentenceAndATakingIsRinged) {
    testing_support::Play play("door1");
    const auto solution = testing_support::solution_of("door1");
    // Taken before the solution is played, because the thing may be gone from its place
    // afterwards.
    const runtime::Rect first_thing = play.clip(solution[1].words[1]).bounds();

    const std::vector<pages::Step> steps = pages::picture_steps(play.session, solution);
    ASSERT_EQ(std::ssize(steps), std::ranges::count_if(solution, &playtest::Command::is_step));
    EXPECT_EQ(steps.front().sentence, solution.front().text(2));
    EXPECT_TRUE(steps.front().ring && first_thing.contains(*steps.front().ring));
    EXPECT_NE(steps.front().picture, steps.back().picture);
}
