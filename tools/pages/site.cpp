/*
 * Turns stage pictures and HTML templates into the files of a page folder. A caller adds the
 * pictures of a page first and gathers the elements it gets back, then passes them as a field to
 * the page's template. Pictures share one renderer of a fixed size, and both kinds of file go
 * through the same writer. Fields and alternative texts are inserted as they are, so plain text
 * has to be escaped before it comes here.
 */
#include "tools/pages/site.hpp"

#include "platform/files.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <webp/encode.h>

#include <fstream>

namespace pages {
namespace {

constexpr int picture_width = 800;
constexpr int picture_height = 480;
constexpr float picture_quality = 75;

} // namespace

std::string escaped(std::string_view text) {
    std::string html;
    // One pass over the source means that the ampersand brought in by a replacement is not escaped
    // again.
    for (const char letter : text) {
        switch (letter) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += letter;
        }
    }
    return html;
}

std::string filled(std::string_view form, const std::map<std::string, std::string>& fields) {
    std::string page;
    // The form is eaten from the front: with x standing for 1, "a{x}b" puts "a1" on the page and
    // leaves "b". Inserted values are not searched, so they may hold braces, but an opening brace
    // in the template itself starts a key.
    for (auto open = form.find('{'); open != form.npos; open = form.find('{')) {
        const auto close = form.find('}', open);
        const auto field = fields.find(std::string(form.substr(open + 1, close - open - 1)));
        // Without a closing brace the key runs to the end of the form, since substr cuts the
        // length short. This test must come before remove_prefix, which needs a real position.
        if (close == form.npos || field == fields.end()) throw std::runtime_error("a template has an unknown field");
        page.append(form.substr(0, open)).append(field->second);
        form.remove_prefix(close + 1);
    }
    return page.append(form);
}

Site::Site(std::filesystem::path assets, std::filesystem::path out, std::filesystem::path fonts)
    : assets_(std::move(assets)), out_(std::move(out)), renderer_(std::move(fonts)) {
    // add_picture copies as many pixels as these two constants give, so the renderer must keep
    // this size.
    renderer_.resize(picture_width, picture_height);
}

std::string Site::name_of(const std::string& package) const {
    const std::filesystem::path file = folder_of(package) / "name.svg";
    pugi::xml_document drawing;
    if (!drawing.load_file(file.c_str())) throw std::runtime_error("cannot read " + file.string());
    // A drawing without a text directly under its root gives an empty name, not an error.
    return escaped(drawing.child("svg").child_value("text"));
}

std::string Site::add_picture(const std::string& name, const runtime::DisplayList& stage, const std::string& alt_html) {
    renderer_.draw(stage);
    // The canvas leaves its fourth byte undefined, which the encoder would take for alpha.
    std::vector<std::uint32_t> pixels(renderer_.pixels(), renderer_.pixels() + picture_width * picture_height);
    // This sets the top byte, which is the alpha of a BGRA pixel on a little-endian machine:
    // 0x00123456 becomes 0xff123456, fully opaque.
    for (std::uint32_t& pixel : pixels) pixel |= 0xff000000;
    std::uint8_t* bytes = nullptr;
    const std::size_t size = WebPEncodeBGRA(reinterpret_cast<const std::uint8_t*>(pixels.data()), picture_width,
                                            picture_height, picture_width * 4, picture_quality, &bytes);
    // The encoder allocates the buffer, and WebPFree must release it. Ownership is taken before
    // the size is tested, so a throw from there on still frees it.
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owned(bytes, WebPFree);
    if (size == 0) throw std::runtime_error("cannot encode " + name);
    write(name + ".webp", {reinterpret_cast<const char*>(bytes), size});
    return fmt::format(R"(<img src="{}.webp" width="{}" height="{}" alt="{}">)", escaped(name), picture_width,
                       picture_height, alt_html);
}

void Site::add_page(const std::string& name, const std::string& from_template,
                    const std::map<std::string, std::string>& fields) const {
    const std::filesystem::path file = assets_ / "pages" / from_template;
    const std::optional<std::string> form = platform::read_file(file);
    if (!form) throw std::runtime_error("cannot read " + file.string());
    write(name + ".html", filled(*form, fields));
}

void Site::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = out_ / name;
    // Names may hold folders, as in "about/NAME.webp", and a stream does not create them.
    create_directories(file.parent_path());
    // The flush belongs to the tested expression: without it, a full disk might show only when the
    // stream closes, where the error would be lost.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace pages
