/*
 * Turns a drawing tree into one string of bytes and back. Writing walks the tree once, gathers its
 * sprites by id in a map, and puts their strips behind the JSON in the order of that map. Reading
 * takes the same parts off the front of a view, in the same order, and builds the sprites before
 * the tree, since drawings refer to them by id. One list of plain fields serves both directions,
 * so the two cannot drift apart.
 */
#include "runtime/pack.hpp"

#include <nlohmann/json.hpp>

#include <cstring>
#include <map>

namespace runtime {

// The member names are the stored keys. Reading throws when one is absent, so a member added here
// makes earlier packs that hold such a value unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keyframe, frame, value, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Track, property, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Label, name, frame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FrameRange, first, last)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextStyle, face, size, colour, anchor, wrap)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Matrix, a, b, c, d, e, f)

namespace {

using nlohmann::json;

// The file: the signature, a digest of all that follows it, the description's size, the description, the strips.
constexpr std::string_view signature = "LatchPk1";
constexpr std::size_t word = sizeof(std::uint64_t);

// The bytes are in the machine's own order, and take_word reads them likewise, so the writer and
// the reader must share it.
std::string as_bytes(std::uint64_t value) {
    std::string bytes(word, '\0');
    std::memcpy(bytes.data(), &value, word);
    return bytes;
}

// Moves the caller's view past what it returns. Nothing is copied, so the result lives as long as
// the bytes beneath it. Without the test, substr would quietly return less than was asked for.
std::string_view take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size()) throw PackError("the pack is cut short");
    const std::string_view front = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return front;
}

std::uint64_t take_word(std::string_view& bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, take(bytes, word).data(), word);
    return value;
}

/// The one list of a drawing's plain fields, for writing and for reading.
void visit_fields(auto& drawing, auto&& visit) {
    visit("name", drawing.name);
    visit("symbol", drawing.symbol);
    visit("matrix", drawing.matrix);
    visit("tracks", drawing.motion.tracks);
    visit("pivot", drawing.motion.pivot);
    visit("on", drawing.on);
    visit("when", drawing.when);
    visit("frames", drawing.frames);
    visit("labels", drawing.labels);
    visit("loops", drawing.loops);
    visit("hit", drawing.hit);
    visit("mask", drawing.mask);
    visit("button", drawing.button);
    visit("blocks", drawing.blocks);
    visit("box", drawing.sprite_box);
    visit("style", drawing.style);
    visit("text", drawing.text);
}

template <class T>
void write_field(json& body, const char* key, const T& value) {
    // A value equal to its type's default is left out, and reading then leaves the field as a new
    // Drawing has it. So a field listed above must start out as T{}.
    if (json written = value; written != json(T{})) body[key] = std::move(written);
}

template <class T>
void write_field(json& body, const char* key, const std::optional<T>& value) {
    // A value that is present is written even if it equals T{}, because being present means
    // something in itself.
    if (value) body[key] = *value;
}

template <class T>
void read_field(const json& stored, T& value) {
    stored.get_to(value);
}

template <class T>
void read_field(const json& stored, std::optional<T>& value) {
    value = stored.get<T>();
}

using Sprites = std::map<std::uint64_t, std::shared_ptr<const Sprite>>;

json describe(const Drawing& drawing, Sprites& sprites) {
    json body = json::object();
    visit_fields(drawing, [&](const char* key, const auto& value) { write_field(body, key, value); });
    // Kept out of the list because its default is 1. write_field would leave out an alpha of 0,
    // and it would come back as 1.
    if (drawing.alpha != 1) body["alpha"] = drawing.alpha;
    if (drawing.sprite) {
        body["sprite"] = drawing.sprite->id;
        // A sprite used by many drawings is stored once. The first one with an id wins, so
        // different sprites need different ids.
        sprites.emplace(drawing.sprite->id, drawing.sprite);
    }
    for (const Drawing& child : drawing.children) body["children"].push_back(describe(child, sprites));
    return body;
}

// The checksum finds accidents. These refuse what a faulty baker could write and the game would crash on.

void check(const Drawing& drawing) {
    // Enums are stored as plain numbers, and a number read back may lie outside the names, hence
    // the range tests.
    for (const Track& track : drawing.motion.tracks)
        if (track.keys.empty() || track.property < Property::x || track.property > Property::alpha)
            throw PackError("a track has no keys, or an unknown property");
    if (drawing.style && (drawing.style->face < Face::lato || drawing.style->face > Face::vollkorn_bold))
        throw PackError("a text has an unknown font");
}

void check(const Sprite& sprite) {
    constexpr int longest_side = 16383; // WebP's own limit.
    // The count of strips is the height divided by strip_rows, rounded up: exactly strip_rows rows
    // need 1 strip, and one row more needs 2. The height is tested first, since the division alone
    // could let a height of 0 pass with one strip.
    if (sprite.width < 1 || sprite.width > longest_side || sprite.height < 1 ||
        std::ssize(sprite.strips) != (sprite.height - 1) / Sprite::strip_rows + 1)
        throw PackError("a sprite's size does not fit its strips");
}

Drawing rebuild(const json& body, const Sprites& sprites) {
    Drawing drawing;
    visit_fields(drawing, [&](const char* key, auto& value) {
        if (const auto stored = body.find(key); stored != body.end()) read_field(*stored, value);
    });
    check(drawing);
    drawing.alpha = body.value("alpha", 1.0);
    // An unknown id makes `at` throw, which decode_pack turns into a PackError.
    if (body.contains("sprite")) drawing.sprite = sprites.at(body["sprite"].get<std::uint64_t>());
    if (const auto children = body.find("children"); children != body.end())
        for (const json& child : *children) drawing.children.push_back(rebuild(child, sprites));
    return drawing;
}

} // namespace

std::uint64_t digest(std::string_view bytes) {
    // Starting from the size tells apart inputs that differ only in zero bytes at the end: "a" and
    // "a" with a zero byte after it fill the same piece, but start from 1 and 2.
    std::uint64_t state = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += word) {
        std::uint64_t piece = 0;
        // The last piece may be short, and its other bytes stay zero.
        std::memcpy(&piece, bytes.data() + at, std::min(word, bytes.size() - at));
        state = (state ^ piece) * 0x9e3779b97f4a7c15U;
        state ^= state >> 29U;
    }
    return state;
}

std::string encode_pack(const Drawing& root) {
    Sprites sprites;
    // describe fills `sprites`, so it has to run before the loop below.
    json description{{"root", describe(root, sprites)}, {"sprites", json::array()}};
    std::string strips;
    for (const auto& [id, sprite] : sprites) {
        json entry{{"id", id}, {"width", sprite->width}, {"height", sprite->height}, {"opaque", sprite->opaque}};
        for (const std::string& strip : sprite->strips) {
            // The JSON holds just the sizes. The strips are cut apart again by these, so both must
            // be added in the same order.
            entry["strips"].push_back(strip.size());
            strips += strip;
        }
        description["sprites"].push_back(entry);
    }
    const std::string text = description.dump();
    const std::string body = as_bytes(text.size()) + text + strips;
    return std::string(signature) + as_bytes(digest(body)) + body;
}

std::shared_ptr<const Drawing> decode_pack(std::string_view bytes) {
    if (take(bytes, signature.size()) != signature) throw PackError("not a pack of this version");
    // take_word has already moved `bytes` past the digest, so the sum covers exactly what
    // encode_pack summed: the size, the description and the strips.
    if (const std::uint64_t expected = take_word(bytes); expected != digest(bytes))
        throw PackError("the pack is damaged");
    // Errors of the JSON library and of the map leave as PackError too, so a caller has one type
    // to catch.
    try {
        const std::uint64_t size = take_word(bytes);
        const json description = json::parse(take(bytes, size));
        Sprites sprites;
        for (const json& entry : description.at("sprites")) {
            Sprite sprite{entry.at("id"), entry.at("width"), entry.at("height"), entry.at("opaque"), {}};
            // Each take moves on to the next strip, so the entries must be read in their stored
            // order.
            for (const json& strip : entry.at("strips")) sprite.strips.emplace_back(take(bytes, strip));
            check(sprite);
            sprites[entry.at("id")] = std::make_shared<Sprite>(std::move(sprite));
        }
        return std::make_shared<Drawing>(rebuild(description.at("root"), sprites));
    } catch (const std::exception& error) {
        throw PackError(std::string("the pack's description is unsound: ") + error.what());
    }
}

} // namespace runtime
