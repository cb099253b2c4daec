// Shows one drawing as the game would, without behaviour: flags and frames are set by hand.

#include "platform/render/renderer.hpp"
#include "runtime/stage.hpp"
#include "tools/bake/baker.hpp"
#include "tools/bake/values.hpp"
#include "tools/common/png.hpp"
#include "tools/common/silent_speaker.hpp"

#include <CLI/CLI.hpp>

namespace {

// What the command line asks for. A film that is not empty switches from one picture to a contact
// sheet.
struct Request {
    std::string drawing;
    std::string picture;
    std::string flags;
    std::vector<std::string> at;
    std::string film;
};

// Takes the place of a drawing's script and answers every flag question from a list that stays
// fixed for the whole run.
class GivenFlags : public runtime::Script {
public:
    explicit GivenFlags(std::string_view flags) : flags_(bake::split(flags)) {}
    bool flag(std::string_view name) const override { return std::ranges::count(flags_, name) > 0; }

private:
    std::vector<std::string> flags_;
};

// Searches depth first, testing a clip before its children, so the first of several clips with the
// same name or symbol wins. Gives null if there is none.
runtime::Clip* find_anywhere(runtime::Clip& clip, const std::string& name) {
    if (clip.name() == name || clip.symbol() == name) return &clip;
    for (const auto& child : clip.children())
        if (runtime::Clip* found = find_anywhere(*child, name)) return found;
    return nullptr;
}

void send(runtime::Stage& stage, const std::string& name, const std::string& frame) {
    runtime::Clip* clip = find_anywhere(stage.root(), name);
    if (!clip) throw std::runtime_error("no clip has the name or symbol " + name);
    // A leading digit decides: "35" is frame number 35, while "s12" is a label.
    clip->goto_and_stop(std::isdigit(frame[0]) ? runtime::Frame(std::stoi(frame)) : runtime::Frame(frame));
}

// Splits "board1=1,10,20" into board1, 1, 10 and 20. The film uses all the frames, but an --at
// entry uses only the first.
std::vector<std::string> name_and_frames(const std::string& text) {
    std::vector<std::string> words = bake::split(text, "=,");
    if (words.size() < 2) throw std::runtime_error("expected CLIP=FRAME, not " + text);
    return words;
}

// Steps one clip through its frames on a single stage and copies each rendering into its cell of a
// sheet.
void write_film(runtime::Stage& stage, platform::Renderer& renderer, const Request& request) {
    constexpr int width = 640, height = 384;
    const std::vector<std::string> words = name_and_frames(request.film);
    const int shots = static_cast<int>(words.size()) - 1;
    // Up to four shots stand in two columns, more in three. Five shots give (5 + 2) / 3 = 2 rows,
    // and the sixth cell keeps the zeros that the sheet starts with.
    const int columns = shots > 4 ? 3 : 2;
    const int rows = (shots + columns - 1) / columns;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(columns) * width * rows * height);
    // The copying below takes rows of exactly this width from the renderer, so its size has to be
    // set first.
    renderer.resize(width, height);
    for (int shot = 0; shot < shots; ++shot) {
        send(stage, words[0], words[shot + 1]);
        renderer.draw(stage.display_list());
        // Each row is copied by itself because the sheet is wider than a shot. With three columns,
        // shot 4 lies in row 1, column 1, so its line y starts at pixel ((384 + y) * 3 + 1) * 640.
        for (int y = 0; y < height; ++y)
            std::copy_n(&renderer.pixels()[y * width], width,
                        &sheet[((shot / columns * height + y) * columns + shot % columns) * width]);
    }
    tools::write_png(request.picture, sheet.data(), columns * width, rows * height);
}

void show(const Request& request) {
    tools::SilentSpeaker speaker;
    runtime::Stage stage(speaker);
    stage.root().load(std::make_shared<runtime::Drawing>(bake::bake(request.drawing, bake::default_cache())),
                      std::make_unique<GivenFlags>(request.flags));
    // Entries are applied in the order given, so the last one for a clip decides its frame.
    for (const std::string& at : request.at) send(stage, name_and_frames(at)[0], name_and_frames(at)[1]);
    for (const char* cover : {"black_mc", "pauseBg"}) // A level's code would hide these.
        if (runtime::Clip* clip = find_anywhere(stage.root(), cover)) clip->set_visible(false);
    platform::Renderer renderer(LATCHKEY_FONTS);
    // The film writes the picture file itself, so the single picture below must be skipped.
    if (!request.film.empty()) return write_film(stage, renderer, request);
    renderer.draw(stage.display_list());
    tools::write_png(request.picture, renderer.pixels(), renderer.width(), renderer.height());
}

} // namespace

int main(int count, char** arguments) {
    Request request;
    CLI::App options("Bakes one drawing and writes a picture of it.");
    options.add_option("drawing", request.drawing, "An SVG file")->required();
    options.add_option("picture", request.picture, "The PNG file to write")->required();
    options.add_option("--flags", request.flags, "The flags that are set: \"h1 t2\"");
    options.add_option("--at", request.at, "Puts clips, by name or symbol, on frames or labels: gameMc=s12 board1=35");
    options.add_option("--film", request.film, "A contact sheet of one clip's frames: board1=1,10,20");
    // Returns from main at once on bad arguments or a call for help, so show runs only with a
    // complete request.
    CLI11_PARSE(options, count, arguments);
    try {
        show(request);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
