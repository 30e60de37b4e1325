#include "frontend/sdl/svg_size.h"

#include <cstdlib>
#include <string>

namespace mm::sdl {
namespace {

// The value of attribute `name` inside the tag text, if present.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const std::size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(tag.substr(p + 1, end - p - 1));
    }
    return std::nullopt;
}

// A length in user units: a bare number or one in px.
std::optional<float> length(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    const std::string unit(end);
    if (end == text->c_str() || !(unit.empty() || unit == "px") || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);

    const auto width = length(attribute(tag, "width"));
    const auto height = length(attribute(tag, "height"));
    if (width && height) return Vec2{*width, *height};

    if (const auto box = attribute(tag, "viewBox")) {
        float v[4];
        const char* p = box->c_str();
        for (float& value : v) {
            char* end = nullptr;
            value = std::strtof(p, &end);
            if (end == p) return std::nullopt;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
        if (v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
    }
    return std::nullopt;
}

}  // namespace mm::sdl
