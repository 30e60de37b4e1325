#include "frontend/headless/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mm::headless {

namespace {
template <class T>
std::string shortest(T value) {
    if (value == 0) return "0";  // also folds -0
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string formatNumber(double value) { return shortest(value); }
std::string formatNumber(float value) { return shortest(value); }
std::string formatVec(Vec2 v) { return formatNumber(v.x) + " " + formatNumber(v.y); }
std::string formatColor(const Color& c) {
    return formatNumber(c.r) + " " + formatNumber(c.g) + " " + formatNumber(c.b) + " " + formatNumber(c.a);
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (ch < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    return out + "\"";
}

bool parseJsonString(const std::string& text, std::string& out) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    out.clear();
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char ch = text[i];
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i + 1 > text.size() - 1) return false;
        switch (text[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'u': {
            if (i + 4 >= text.size()) return false;
            unsigned code = 0;
            auto r = std::from_chars(text.data() + i + 1, text.data() + i + 5, code, 16);
            if (r.ptr != text.data() + i + 5 || code > 0x7F) return false;
            out += static_cast<char>(code);
            i += 4;
            break;
        }
        default: out += text[i];
        }
    }
    return true;
}

}  // namespace mm::headless
