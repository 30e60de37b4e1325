#include "frontend/headless/format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace mm::headless {

namespace {

// A positive number as its significant digits and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string scientific(const Decimal& d) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + a string at -O3.
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + power;
}

// An integer prints all its digits, as they are; anything else its significant digits.
std::string fixed(const Decimal& d, double value) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= n - 1) {
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent) + 1;
        return d.digits.substr(0, point).append(".").append(d.digits, point);
    }
    return std::string("0.").append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
}

// Whether fixed notation is as short as scientific, measured without writing either.
bool fixedIsShorter(const Decimal& d) {
    const int n = static_cast<int>(d.digits.size()), e = d.exponent;
    const int fixedLength = e >= n - 1 ? e + 1 : e >= 0 ? n + 1
                                                        : n + 1 - e;
    const int powerDigits = std::abs(e) >= 100 ? 3 : 2;
    return fixedLength <= n + (n > 1 ? 1 : 0) + 2 + powerDigits;
}

// `value` correctly rounded to `precision` significant digits (printf rounds exactly).
Decimal rounded(double value, int precision) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    Decimal d;
    const char* at = text;
    for (; *at != 'e'; ++at)
        if (*at != '.') d.digits += *at;
    d.exponent = std::atoi(at + 1);
    return d;
}

// The decimal with as many digits one unit in the last place above or below.
Decimal neighbour(Decimal d, bool above) {
    std::string& s = d.digits;
    std::size_t i = s.size();
    if (above) {
        while (i > 0 && s[i - 1] == '9') s[--i] = '0';
        if (i > 0) {
            ++s[i - 1];
        } else {  // 9.9 -> 10
            s.insert(0, 1, '1');
            s.pop_back();
            ++d.exponent;
        }
    } else {
        while (s[i - 1] == '0') s[--i] = '9';  // the first digit is never 0
        --s[i - 1];
        if (s[0] == '0') {  // 1.0 -> 0.99
            s.erase(0, 1);
            s.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

template <class T>
bool readsBack(const Decimal& d, T value) {
    const std::string text = scientific(d);
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text.c_str(), nullptr) == value;
    else
        return std::strtod(text.c_str(), nullptr) == value;
}

// The nearest decimal of `precision` digits that reads back as `value`, if any. The
// nearest of all may miss where the next one up or down reads back (below a power
// of two the values lie twice as close), so both are tried.
template <class T>
bool roundTrip(T value, int precision, Decimal& out) {
    out = rounded(value, precision);
    if (readsBack(out, value)) return true;
    const bool below = std::strtod(scientific(out).c_str(), nullptr) < value;
    out = neighbour(out, below);
    return readsBack(out, value);
}

// The fewest digits that read back as `value` (finite, above 0), and of those the
// nearest to it. A length that reads back makes every longer one read back too, so
// the least is found by halving.
template <class T>
Decimal shortestDigits(T value) {
    int low = 1, high = std::numeric_limits<T>::max_digits10;
    Decimal d;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (roundTrip(value, middle, d))
            high = middle;
        else
            low = middle + 1;
    }
    roundTrip(value, low, d);
    return d;
}

template <class T>
std::string shortest(T value) {
    if (value == 0) return "0";  // also folds -0
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    const T magnitude = std::fabs(value);
    const Decimal d = shortestDigits(magnitude);
    return sign + (fixedIsShorter(d) ? fixed(d, magnitude) : scientific(d));
}

std::string lowered(std::string_view text) {
    std::string out;
    for (char ch : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// inf, infinity, nan or nan(WORD), any case.
bool named(std::string_view text) {
    const std::string word = lowered(text);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    if (word.size() < 5 || word.compare(0, 4, "nan(") != 0 || word.back() != ')') return false;
    for (std::size_t i = 4; i + 1 < word.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(word[i])) && word[i] != '_') return false;
    return true;
}

// DIGITS[.DIGITS] or .DIGITS, then an optional e[+-]DIGITS; `nonzero` says whether
// a digit before the exponent is not 0.
bool decimal(std::string_view text, bool& nonzero) {
    std::size_t i = 0, digits = 0;
    auto run = [&] {
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) nonzero |= text[i] != '0';
    };
    run();
    if (i < text.size() && text[i] == '.') {
        ++i;
        run();
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}
}  // namespace

std::string formatNumber(double value) { return shortest(value); }
std::string formatNumber(float value) { return shortest(value); }

bool parseNumber(std::string_view text, double& out) {
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    bool nonzero = false;
    const bool isNamed = named(magnitude);
    if (!isNamed && !decimal(magnitude, nonzero)) return false;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Too large for a double, or too small for any but zero.
    if (!isNamed && (std::isinf(value) || (value == 0 && nonzero))) return false;
    out = value;
    return true;
}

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
