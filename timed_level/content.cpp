#include "timed_level/content.hpp"

namespace timed_level {
namespace {

std::vector<DetailScene> detail_scenes() {
    return {
        {.label = "p3", .main_scene = "p1", .hot_spot = 1, .pickup = Item{"piece1"}},  // log basket
        {.label = "p5", .main_scene = "p1", .hot_spot = 2, .pickup = Item{"paper"}},   // armchair
        {.label = "p8", .main_scene = "p1", .hot_spot = 3, .seen = "check3"},          // cups
        {.label = "p10", .main_scene = "p1", .hot_spot = 4, .seen = "check5"},         // geese
        {.label = "p11", .main_scene = "p1", .hot_spot = 5, .seen = "check6"},         // skiers
        {.label = "p14", .main_scene = "p1", .hot_spot = 6, .pickup = Item{"pot1"}},   // shelf
        {.label = "p18", .main_scene = "p1", .hot_spot = 7, .pickup = Item{"icon1"}},  // bobble hat
        {.label = "p19", .main_scene = "p1", .hot_spot = 8, .pickup = Item{"icon2"}},  // rucksack
        {.label = "p21", .main_scene = "p1", .hot_spot = 9, .pickup = Item{"icon4"}},  // antlers
        {.label = "p22", .main_scene = "p1", .hot_spot = 10},                          // badge case
        {.label = "p23", .main_scene = "p1", .hot_spot = 11, .pickup = Item{"dice1"}}, // low table
        {.label = "p27", .main_scene = "p1", .hot_spot = 12},                          // games chest
        {.label = "p28", .main_scene = "p1", .hot_spot = 13, .pickup = Item{"pig"}},   // sideboard
        {.label = "p30", .main_scene = "p1", .hot_spot = 14},                          // rescue cabinet
        {.label = "p4", .main_scene = "p2", .hot_spot = 15, .pickup = Item{"piece2"}}, // sledge
        {.label = "p7", .main_scene = "p2", .hot_spot = 16},                           // map case
        {.label = "p9", .main_scene = "p2", .hot_spot = 17},                           // trunk
        {.label = "p12", .main_scene = "p2", .hot_spot = 18, .seen = "check7"},        // hares
        {.label = "p13", .main_scene = "p2", .hot_spot = 19},                          // cupboard
        {.label = "p15", .main_scene = "p2", .hot_spot = 20, .pickup = Item{"pot2"}},  // window sill
        {.label = "p17", .main_scene = "p2", .hot_spot = 21},                          // caddy
        {.label = "p20", .main_scene = "p2", .hot_spot = 22},                          // cuckoo clock
        {.label = "p24", .main_scene = "p2", .hot_spot = 23, .pickup = Item{"dice2"}}, // window seat
        {.label = "p25", .main_scene = "p2", .hot_spot = 24, .pickup = Item{"dice3"}}, // boots
    };
}

} // namespace

Content lodge() {
    const Items pieces = numbered("piece", 9), dice = numbered("dice", 3), pots = numbered("pot", 2);
    const Items icons = numbered("icon", 4); // the badges
    const Items paper{{"paper"}}, pig{{"pig"}}, mobile{{"mobile"}};

    Content content;
    for (const Items& family : {pieces, paper, dice, pig, pots, icons, mobile})
        content.invArray.insert(content.invArray.end(), family.begin(), family.end());
    content.details = detail_scenes();
    content.close_ups = {
        {.label = "p6", .items = paper, .seen = "check1"},
        {.label = "p16", .items = pots, .kind = CloseUp::Kind::board},
        {.label = "p26", .items = dice, .kind = CloseUp::Kind::board},
        {.label = "p29", .items = pig, .spent = "piece9_taken"},
        {.label = "p31", .items = mobile, .kind = CloseUp::Kind::film},
    };
    content.boards = {
        {.symbol = "Symbol159_102", .hit_area = "mchit1", .items = pots},
        {.symbol = "Symbol162_107", .hit_area = "mchit4", .items = dice},
        {.symbol = "xfcfdfd_15", .hit_area = "mchit2", .items = icons, .prize = Board::Prize{{"piece7"}, 2}},
        {.symbol = "XFG_35", .hit_area = "mchit10", .items = pieces, .prize = Board::Prize{{"mobile"}, 10}},
    };
    content.locks = {
        // The map case: the landmarks along the map's red trail.
        {.symbol = "cgdgg_86",
         .targets = {4, 8, 10},
         .gate = {"check1"},
         .solved = "check2",
         .piece = {"piece3"},
         .uses_up = paper},
        // The trunk: the letters on the cups, from the largest cup to the smallest.
        {.symbol = "xdcvsdfdf_72",
         .targets = {10, 7, 2, 6},
         .gate = {"check3"},
         .solved = "check4",
         .piece = {"piece4"}},
        // The cupboard: how many geese, skiers and hares the paintings show. Its wheels start at 0.
        {.symbol = "zsdgfdsg_77",
         .targets = {10, 8, 6},
         .gate = {"check5", "check6", "check7"},
         .solved = "check8",
         .piece = {"piece5"}},
        // The caddy: the lights that the pots throw.
        {.symbol = "xdfgdgdgdggd_81",
         .targets = {9, 10, 3, 8},
         .gate = hitted(pots),
         .solved = "check9",
         .piece = {"piece6"},
         .uses_up = pots},
        // The games chest: the charms that the dice tray's lid gives for the three throws.
        {.symbol = "xdfgdg_9",
         .targets = {7, 9, 10},
         .gate = hitted(dice),
         .solved = "check10",
         .piece = {"piece8"},
         .uses_up = dice},
    };
    return content;
}

} // namespace timed_level
