/*
 * Reads sizes straight out of an SVG document's text, without an XML parser, and rewrites its
 * opening tag. rootTag() gives the root element's opening tag as a pair of offsets, find() looks
 * an attribute up within it, and length() and box() turn the values into numbers. Both public
 * functions go through these helpers and give nullopt when no usable size comes out. svgBand()
 * also uses the offsets to splice its changed tag between the untouched parts of the document.
 */
#include "frontend/sdl/svg_size.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace mm::sdl {
namespace {

struct Attribute {
    std::size_t begin = 0, end = 0;  // the whole name="value" within the tag
    std::string value;
};

// Attribute `name` inside the tag text, if present.
std::optional<Attribute> find(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, so width is not found inside stroke-width; the loop
        // then goes on to the next match.
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const std::size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // The range runs from the name through the closing quote, so svgBand() can erase the
        // attribute whole.
        return Attribute{at, end + 1, std::string(tag.substr(p + 1, end - p - 1))};
    }
    return std::nullopt;
}

std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    if (auto found = find(tag, name)) return std::move(found->value);
    return std::nullopt;
}

// The root element's opening tag, from "<svg" up to (not including) its '>'.
std::optional<std::pair<std::size_t, std::size_t>> rootTag(std::string_view document) {
    const std::size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // In a self-closing tag the slash stays out too, so text added at the tag's end lands before
    // it.
    if (close > open && document[close - 1] == '/') --close;
    return std::pair{open, close};
}

// The four numbers of a viewBox.
std::optional<std::array<float, 4>> box(const std::string& text) {
    std::array<float, 4> v{};
    const char* p = text.c_str();
    for (float& value : v) {
        char* end = nullptr;
        value = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
        while (*p == ' ' || *p == ',') ++p;
    }
    return v;
}

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// A length in user units: a bare number or one in px.
std::optional<float> length(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    const std::string unit(end);
    // A value such as 100% leaves the unit % and is refused, as are zero, negative numbers and
    // NaN, which fails value > 0.
    if (end == text->c_str() || !(unit.empty() || unit == "px") || !(value > 0 && std::isfinite(value))) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view document) {
    const auto root = rootTag(document);
    if (!root) return std::nullopt;
    const std::string_view tag = document.substr(root->first, root->second - root->first);

    const auto width = length(attribute(tag, "width"));
    const auto height = length(attribute(tag, "height"));
    if (width && height) return Vec2{*width, *height};

    // Reached when either length is missing or refused: width 100% with the viewBox 0 0 640 360
    // gives 640 x 360.
    if (const auto text = attribute(tag, "viewBox")) {
        const auto v = box(*text);
        if (v && std::isfinite((*v)[0]) && std::isfinite((*v)[1]) && (*v)[2] > 0 && (*v)[3] > 0 &&
            std::isfinite((*v)[2]) && std::isfinite((*v)[3]))
            return Vec2{(*v)[2], (*v)[3]};
    }
    return std::nullopt;
}

std::optional<std::string> svgBand(std::string_view document, float top, float height) {
    const auto root = rootTag(document);
    if (!root || height <= 0) return std::nullopt;
    std::string tag(document.substr(root->first, root->second - root->first));
    const auto width = length(attribute(tag, "width"));
    const auto fullHeight = length(attribute(tag, "height"));
    if (!width || !fullHeight) return std::nullopt;
    if (const auto text = attribute(tag, "viewBox")) {
        const auto v = box(*text);
        // A viewBox must be exactly 0 0 width height; with an offset or a scale, top and height
        // would no longer count rows of the declared size.
        if (!v || (*v)[0] != 0 || (*v)[1] != 0 || (*v)[2] != *width || (*v)[3] != *fullHeight) return std::nullopt;
    }
    for (const char* name : {"width", "height", "viewBox"}) {
        // An erase shifts what follows it, so the next name is looked up afresh in the shortened
        // tag.
        if (const auto found = find(tag, name)) tag.erase(found->begin, found->end - found->begin);
    }
    // With width 800, top 100 and height 50 the tag gains width 800, height 50 and the viewBox 0
    // 100 800 50.
    tag += " width=\"" + number(*width) + "\" height=\"" + number(height) + "\" viewBox=\"0 " + number(top) + " " +
           number(*width) + " " + number(height) + "\"";
    return std::string(document.substr(0, root->first)) + tag + std::string(document.substr(root->second));
}

}  // namespace mm::sdl
