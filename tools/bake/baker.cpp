/*
 * Turns an SVG file into a drawing with painted sprites. The outliner first yields a drawing whose
 * sprites are only numbers, along with a list of paint orders. Several threads then work through
 * the orders, taking each result from the cache or painting and storing it, and hang_sprites puts
 * the results into the drawing by number.
 */
#include "tools/bake/baker.hpp"

#include "runtime/pack.hpp"
#include "tools/bake/outliner.hpp"

#include <fmt/core.h>
#include <glib.h>
#include <malloc.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>

namespace bake {
namespace {

using runtime::Drawing;

Drawing paint_through_cache(const Order& order, const std::filesystem::path& cache) {
    const std::filesystem::path file = cache / fmt::format("{:016x}", order.key);
    try {
        std::ostringstream bytes;
        // A missing file gives no bytes here rather than an error, which leaves the verdict to
        // decode_pack. On a PackError the sprite is painted anew and its cache file overwritten.
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return *runtime::decode_pack(bytes.str());
    } catch (const runtime::PackError&) {
        Drawing painted = paint(order);
        write_pack(painted, file);
        return painted;
    }
}

std::vector<Drawing> paint_all(const std::vector<Order>& orders, const std::filesystem::path& cache) {
    // The renderer makes and drops thousands of large sheets; fetching each from the system anew would double the time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    std::vector<Drawing> painted(orders.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one painter only, so the threads write to
        // separate elements of painted and need no lock.
        for (std::size_t index = next++; index < orders.size(); index = next++) {
            painted[index] = paint_through_cache(orders[index], cache);
            if (!painted[index].sprite && !orders[index].required_at.empty())
                throw Refusal(orders[index].required_at, "this clip draws nothing within sight (is it data-loose?)");
        }
    };
    // Declared after painted and next, so it is destroyed before them. If get throws below, the
    // remaining futures still wait for their threads, which use both.
    std::vector<std::future<void>> painters;
    // hardware_concurrency may return 0 when the count is unknown, hence at least one painter.
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core)
        painters.push_back(std::async(std::launch::async, work));
    for (auto& painter : painters) painter.get();
    return painted;
}

bool is_idle(const Drawing& drawing) {
    return drawing.name.empty() && drawing.symbol.empty() && !drawing.sprite && !drawing.style && !drawing.hit &&
           drawing.frames == 0 && drawing.children.empty();
}

/// Puts the painted sprites in place of their stand-ins, and drops whatever turned out to show nothing.
void hang_sprites(Drawing& drawing, const std::vector<Drawing>& painted) {
    if (drawing.sprite) {
        // Until now the id is an index into the orders, so painted must keep their order.
        drawing = painted[drawing.sprite->id];
        return;
    }
    // Asked before the loop, because a child clip can take on a sprite of its own there and would
    // then pass for a layer.
    const bool starts_with_layer = !drawing.children.empty() && drawing.children.front().sprite;
    for (Drawing& child : drawing.children) hang_sprites(child, painted);
    if (starts_with_layer) { // A clip can carry its backmost layer itself.
        drawing.sprite = std::move(drawing.children.front().sprite);
        drawing.sprite_box = drawing.children.front().sprite_box;
    }
    // The children have been through this step themselves, so a group that lost all its contents
    // can now count as idle and go too.
    std::erase_if(drawing.children, is_idle);
}

} // namespace

std::filesystem::path default_cache() {
    return std::filesystem::path(g_get_user_cache_dir()) / "latchkey" / "sprites";
}

Drawing bake(const std::filesystem::path& file, const std::filesystem::path& cache) {
    Outliner outliner;
    Drawing drawing = outliner.outline(file);
    hang_sprites(drawing, paint_all(outliner.orders(), cache));
    return drawing;
}

void write_pack(const Drawing& drawing, const std::filesystem::path& file) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder to
    // create.
    create_directories(absolute(file).parent_path());
    const std::string bytes = runtime::encode_pack(drawing);
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0644,
                                  nullptr))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
