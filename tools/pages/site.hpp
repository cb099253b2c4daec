#pragma once

#include "platform/render/renderer.hpp"

#include <map>

namespace pages {

/// Makes text safe to stand in HTML, also within an attribute.
std::string escaped(std::string_view text);

/// A template with HTML in place of each `{key}`. Throws for a key that is not among the fields.
std::string filled(std::string_view form, const std::map<std::string, std::string>& fields);

/// The folder of bundled pages, and the drawings and templates that they are made from.
class Site {
public:
    Site(std::filesystem::path assets, std::filesystem::path out, std::filesystem::path fonts);

    std::filesystem::path folder_of(const std::string& package) const { return assets_ / package; }
    /// The room's name, as HTML.
    std::string name_of(const std::string& package) const;

    /// Writes a picture of the stage as NAME.webp, and gives the element that shows it.
    std::string add_picture(const std::string& name, const runtime::DisplayList& stage, const std::string& alt_html);
    /// Writes NAME.html from a template.
    void add_page(const std::string& name, const std::string& from_template,
                  const std::map<std::string, std::string>& fields) const;

private:
    void write(const std::string& name, std::string_view bytes) const;

    std::filesystem::path assets_;
    std::filesystem::path out_;
    platform::Renderer renderer_;
};

} // namespace pages
