// Drawings from their text to their pixels: the baker and the renderer together.

#include "platform/files.hpp"
#include "platform/render/renderer.hpp"
#include "runtime/stage.hpp"
#include "tools/bake/baker.hpp"
#include "tools/common/scratch_folder.hpp"
#include "tools/common/silent_speaker.hpp"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;

// Each test writes a small drawing, bakes it into a cache in a scratch folder, and probes single
// pixels of the rendered stage.
class Baking : public testing::Test {
protected:
    runtime::Drawing bake(const std::string& content) {
        const auto file = folder.write("scene.svg", "<svg>\n" + content + "</svg>");
        return bake::bake(file, folder.path() / "cache");
    }
    runtime::Clip& show(const std::string& content) {
        return stage.root().load(std::make_shared<runtime::Drawing>(bake(content)),
                                 std::make_unique<runtime::Script>());
    }
    /// Lossy pictures are compared by which channels are lit.
    std::string colour_at(int x, int y) {
        renderer.draw(stage.display_list());
        // Stage units become pixels at 8/5, multiplied before dividing to keep whole numbers
        // exact: 120,150 is read at pixel 192,240.
        const std::uint32_t pixel = renderer.pixels()[y * 8 / 5 * renderer.width() + x * 8 / 5];
        std::string levels;
        // A channel below 64 reads 0, from 64 to 191 a dash, and from 192 up 1. Red comes first.
        for (const unsigned shift : {16U, 8U, 0U}) levels += "0--1"[(pixel >> shift & 255U) / 64];
        return levels;
    }
    // Counts every entry in the cache, so compare differences only. The folder must exist, or the
    // iterator throws; bake something first.
    long sprites_in_cache() const {
        return std::distance(std::filesystem::directory_iterator(folder.path() / "cache"), {});
    }

    tools::ScratchFolder folder;
    tools::SilentSpeaker speaker;
    runtime::Stage stage{speaker};
    platform::Renderer renderer{platform::share_folder() / "fonts"};
};

TEST_F(Baking, RefusesWhatWouldFailSilentlyAndSaysWhere) {
    // The longer raw-string delimiter is needed where the content itself holds a bracket followed
    // by a quote, as in a url reference, which would end the plain form early.
    for (const auto& [content, complaint] : std::vector<std::pair<const char*, const char*>>{
             {R"(<use href="#nothing"/>)", "unknown id"},
             {R"svg(<rect filter="url(#nothing)"/>)svg", "unknown id"},
             {R"(<use href="other.svg#thing"/>)", "include the other file"},
             {R"(<g id="a"/><g id="a"/>)", "is taken"},
             {R"(<g id="a"><use href="#a"/></g>)", "uses itself"},
             {R"(<rect colour="red"/>)", "unknown attribute"},
             {R"(<filter><feDropShadow/></filter>)", "unknown element"},
             {R"(<text font-family="Other">A</text>)", "unknown font"},
             {R"(<g data-frames="3"><g data-on="4"/></g>)", "has no frame"},
             {R"(<g data-frames="3"><g data-keys="1: spin 4"/></g>)", "unknown property"},
             {R"svg(<filter id="f"/><g filter="url(#f)"><g data-name="a"/></g>)svg", "put it on the pieces"},
             {R"(<rect data-name="a" x="900" width="9" height="9"/>)", "draws nothing"}})
        EXPECT_THAT([&] { bake(content); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                testing::HasSubstr("scene.svg:2"), testing::HasSubstr(complaint))));
}

// Scaled by 2 from 100,100, the squares span x 100 to 200, 150 to 250 (green), 200 to 300 and 350
// to 450. So 225 shows red over the green piece, and 400 shows half red over blue. The square at y
// 220 to 320 stays hidden while its flag is unset, leaving blue at 260.
TEST_F(Baking, LayersKeepTheirOrderPlaceAndInheritance) {
    show(R"svg(<defs><rect id="square" width="50" height="50"/></defs>
        <rect width="800" height="480" fill="#00f"/>
        <g fill="#f00" transform="translate(100 100) scale(2)">
          <use href="#square"/>
          <use href="#square" x="25" fill="#0f0" data-name="middle"/>
          <g><use href="#square" x="50"/><use href="#square" x="125" opacity=".5"/></g>
          <use href="#square" y="60" data-when="unset"/>
        </g>)svg");
    EXPECT_EQ(colour_at(120, 150), "100");
    EXPECT_EQ(colour_at(175, 150), "010");
    EXPECT_EQ(colour_at(225, 150), "100");
    EXPECT_EQ(colour_at(400, 150), "-0-");
    EXPECT_EQ(colour_at(120, 260), "001");
}

// The square starts wholly off stage, so it must not be cropped to what frame 1 shows. It moves 30
// units a frame: at x 450 it spans 250 to 350, and the probes at 255 and 345 lie just inside both
// edges. Later, 690 is lit, 710 is cut by the mask that ends at 700, and 300 is clear again.
TEST_F(Baking, WhatMovesInFromOffStageIsWholeAndLeavesNoTrail) {
    runtime::Clip& film = show(R"(<g data-name="film" data-frames="31" data-mask="0 0 700 480">
        <rect x="-200" width="100" height="100" fill="#fff" data-keys="1: x 0; 31: x 900"/></g>)")["film"];
    film.play();
    stage.advance_to(500ms);
    EXPECT_EQ(colour_at(255, 50) + colour_at(345, 50), "111111");
    stage.advance_to(950ms);
    EXPECT_EQ(colour_at(300, 50) + colour_at(690, 50) + colour_at(710, 50), "000111000");
}

TEST_F(Baking, AGlowLiesInsideTheEdgeAndATextFieldFollowsItsText) {
    runtime::Clip& root = show(R"(<rect data-name="tile" x="100" y="100" width="100" height="100" fill="#f00"/>
        <text data-name="field" x="400" y="300" font-size="200" font-weight="700" text-anchor="middle" fill="#0f0"/>)");
    root["tile"].set_glow(true);
    root["field"].set_text("I");
    EXPECT_EQ(colour_at(101, 150) + colour_at(150, 150) + colour_at(97, 150), "111100000");
    // The text's baseline is at y 300, so the stem of the letter covers 290 but not 310.
    EXPECT_EQ(colour_at(400, 290) + colour_at(400, 310), "010000");
    root["field"].set_text("");
    EXPECT_EQ(colour_at(400, 290), "000");
}

TEST_F(Baking, AChangeRepaintsOnlyWhatUsesIt) {
    const auto scene = [](const std::string& radius) {
        return R"(<defs><circle id="ball" r=")" + radius + R"("/></defs><rect width="9" height="9"/>
                  <use data-name="a" href="#ball" x="50" y="50"/>)";
    };
    bake(scene("5"));
    const long before = sprites_in_cache();
    bake(scene("6"));
    // The unchanged rectangle is found in the cache. Only the ball with its new radius adds a
    // sprite, and the old one stays.
    EXPECT_EQ(sprites_in_cache(), before + 1);
}

} // namespace
