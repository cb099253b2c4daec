/*
 * Encodes one sample drawing with encode_pack and checks what decode_pack makes of it. An intact
 * pack must play like the original, which film measures by sampling the stage's display list.
 * Damage is tried at three depths: raw bytes that no longer match the checksum, well-formed packs
 * with impossible content, and mutated bodies given a matching checksum. Refusal has to come as
 * PackError.
 */
#include "runtime/pack.hpp"
#include "tests/runtime/stage_fixture.hpp"
#include "tests/support/mutation.hpp"

namespace runtime {
namespace {

class PackFile : public StageFixture {
protected:
    /// All that the drawing shows as it plays.
    std::vector<DisplayList> film(const Drawing& drawing) {
        Clip& clip = stage.root().load(std::make_shared<Drawing>(drawing), std::make_unique<Script>());
        clip.play();
        std::vector<DisplayList> frames;
        for (int count = 0; count < 3; ++count) {
            wait(100ms);
            // Decoding makes a sprite object of its own, so the pointers would differ even for
            // equal drawings. The loop edits the list just stored in frames.
            for (DisplayItem& item : frames.emplace_back(stage.display_list())) item.sprite = nullptr;
        }
        // Leaves the stage empty for the next film, whose display lists would otherwise include
        // this clip.
        clip.remove();
        return frames;
    }

    // Declared before the sample, whose initializer copies this pointer.
    const std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>(Sprite{7, 20, 130, true, {"upper", "lower"}});
    // One child carries a sprite, a mask and motion; the other is unnamed text with a non-ASCII
    // letter, shown on frames 3 to 5 only.
    Drawing sample{.frames = 9,
                   .labels = {{"end", 9}},
                   .children = {{.name = "lid",
                                 .matrix = {1, 0, 0, 1, 30, 40},
                                 .alpha = 0.5,
                                 .motion = {{{Property::rotate, {{1, 0}, {9, 70, Ease::out}}}}, {5, 5}},
                                 .when = {{"!open"}},
                                 .mask = Rect{0, 0, 8, 8},
                                 .sprite = sprite,
                                 .sprite_box = {0, 0, 10, 65}},
                                {.on = {{3, 5}}, .style = TextStyle{Face::vollkorn, 20}, .text = "Élan"}}};
};

TEST_F(PackFile, PlaysAsTheDrawingItWasMadeFrom) {
    const auto copy = decode_pack(encode_pack(sample));
    const auto expected = film(sample);
    // At thirty frames a second, 100 ms leads from frame 1 to frame 4, where both children are
    // present. This rules out two empty films passing as equal.
    ASSERT_EQ(expected.front().size(), 2U);
    EXPECT_EQ(film(*copy), expected);
    EXPECT_EQ(copy->frame_of("end"), 9);
    // Film blanks the sprites, so their strips are compared here.
    EXPECT_EQ(copy->children[0].sprite->strips, sprite->strips);
}

TEST_F(PackFile, IsRefusedWhenCutShortOrChangedAnywhere) {
    const std::string whole = encode_pack(sample);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Cuts to each length from 0 up to one byte short of the whole.
        EXPECT_THROW(decode_pack(whole.substr(0, at)), PackError) << at;
        std::string changed = whole;
        // Flips the lowest bit of a single byte, header and checksum included.
        changed[at] ^= 1;
        EXPECT_THROW(decode_pack(changed), PackError) << at;
    }
}

TEST_F(PackFile, IsRefusedWhenItDescribesWhatCannotBeDrawn) {
    // Each entry spoils one thing in a good drawing, such as a track without keys or an enum value
    // out of range. The sprite entries put in a new sprite, because the old one is shared with the
    // sample.
    const std::function<void(Drawing&)> faults[] = {
        [](Drawing& root) { root.children[0].motion.tracks[0].keys.clear(); },
        [](Drawing& root) { root.children[0].motion.tracks[0].property = Property{8}; },
        [](Drawing& root) { root.children[1].style->face = Face{-1}; },
        [](Drawing& root) {
            root.children[0].sprite = std::make_shared<Sprite>(Sprite{7, 0, 10, true, {"strip"}});
        },
        [](Drawing& root) {
            root.children[0].sprite = std::make_shared<Sprite>(Sprite{7, 9, 900, true, {"strip"}});
        },
    };
    for (const auto& fault : faults) {
        Drawing faulty = sample;
        fault(faulty);
        // The encoder writes the faulty drawing without complaint and with a matching checksum, so
        // the refusal must come from a check of the content.
        EXPECT_THROW(decode_pack(encode_pack(faulty)), PackError) << &fault - faults;
    }
}

TEST_F(PackFile, IsRefusedOrPlaysWhenMutatedBehindASoundChecksum) {
    const std::string whole = encode_pack(sample);
    std::mt19937 random;
    int played = 0;
    for (int round = 0; round < 5000; ++round) {
        const std::string body = testing_support::mutated(whole.substr(16), random);
        const std::uint64_t sum = digest(body);
        try {
            // Rebuilds the pack as 8 untouched bytes, the new digest as 8 bytes in memory order,
            // then the mutated body. What decodes is also played, and an exception other than
            // PackError fails the test.
            film(*decode_pack(whole.substr(0, 8) + std::string(reinterpret_cast<const char*>(&sum), 8) + body));
            ++played;
        } catch (const PackError&) {
        }
    }
    // Without one accepted pack, the loop would have tested refusals alone.
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace runtime
