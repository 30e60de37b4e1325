// The driver's numbers in text: its own printing and reading, which the browser
// build also uses, against the standard library's shortest round trip.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "frontend/headless/format.h"

namespace mm {
namespace {

template <class T>
std::string standard(T value) {
    if (value == 0) return "0";
    char text[64];
    auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

// Every value, its neighbours and their negatives print as std::to_chars prints them.
template <class T>
void expectStandardPrinting(const std::vector<T>& values) {
    const T inf = std::numeric_limits<T>::infinity();
    int wrong = 0;
    for (T v : values) {
        for (T x : {v, std::nextafter(v, inf), std::nextafter(v, -inf)}) {
            for (T signed_ : {x, -x}) {
                const std::string ours = headless::formatNumber(signed_), theirs = standard(signed_);
                if (ours != theirs && wrong++ < 10)
                    ADD_FAILURE() << std::hexfloat << signed_ << ": " << ours << " instead of " << theirs;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

template <class T>
std::vector<T> trickyValues() {
    using limits = std::numeric_limits<T>;
    std::vector<T> values{1, 0.5, 0.1f, 0.32f, T(1) / 3, T(2) / 3, 100, 1000, 10000, 1e5, 123456, 1e-3, 1e-4,
                          1.5e-4, 1.2e-4, 1e-7, 4.35f, 16777217.0, 123456789.0, limits::min(), limits::max(),
                          limits::denorm_min(), limits::infinity(), limits::quiet_NaN()};
    // Below a power of two the values lie twice as close; powers of ten switch notations.
    for (int e = limits::min_exponent - limits::digits; e < limits::max_exponent; ++e) values.push_back(std::ldexp(T(1), e));
    for (int e = limits::min_exponent10 - limits::digits10; e <= limits::max_exponent10; ++e)
        values.push_back(static_cast<T>(std::pow(10.0L, e)));
    // What scenes hold: thousandths, and whole numbers up to a few thousand.
    for (int k = 0; k < 5000; ++k) values.push_back(static_cast<T>(k / 1000.0L));
    return values;
}

// Any bit pattern of the type (most are far from the simple numbers above).
template <class T, class Bits>
std::vector<T> randomValues(int count) {
    std::mt19937_64 random(7);
    std::vector<T> values;
    while (static_cast<int>(values.size()) < count) {
        const T v = std::bit_cast<T>(static_cast<Bits>(random()));
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

TEST(FormatNumber, PrintsDoublesAsTheStandardShortestForm) {
    expectStandardPrinting(trickyValues<double>());
    expectStandardPrinting(randomValues<double, std::uint64_t>(3000));
    // Large whole numbers in fixed notation show their exact digits.
    EXPECT_EQ(headless::formatNumber(std::ldexp(1.0, 60)), "1152921504606846976");
    EXPECT_EQ(headless::formatNumber(1e5), "1e+05");
    EXPECT_EQ(headless::formatNumber(-0.0), "0");
}

TEST(FormatNumber, PrintsFloatsAsTheStandardShortestForm) {
    expectStandardPrinting(trickyValues<float>());
    expectStandardPrinting(randomValues<float, std::uint32_t>(3000));
    EXPECT_EQ(headless::formatNumber(0.1f), "0.1");
    EXPECT_EQ(headless::formatNumber(123456789.f), "123456792");
}

TEST(ParseNumber, ReadsWhatTheStandardReadsWhole) {
    for (std::string_view text :
         {"0", "-0", "1", "-1", "1.", ".5", "-.5", "00012", "1e5", "1E+05", "2.5e-3", "123456789012345678901234567890",
          "0.1000000000000000055511151231257827", "1e-310", "2.4703282292062328e-324", "2.4703282292062327e-324",
          "1e-400", "1e400", "1.7976931348623158e308", "1.797693134862316e308", "0e999", "inf", "-Infinity", "INF",
          "nan", "-nan", "nan(x_1)", "infinit", "nan(", "+1", " 1", "1 ", "", "-", ".", "-.", "e5", "1e", "1e+",
          "0x10", "1,5", "1..2", "--1", "1e5.5", "1e-"}) {
        double ours = -7, theirs = -7;
        const bool ok = headless::parseNumber(text, ours);
        auto r = std::from_chars(text.data(), text.data() + text.size(), theirs);
        const bool standardOk = r.ec == std::errc() && r.ptr == text.data() + text.size();
        EXPECT_EQ(ok, standardOk) << '"' << text << '"';
        if (ok && standardOk && !(std::isnan(ours) && std::isnan(theirs))) {
            EXPECT_EQ(std::signbit(ours) ? -ours : ours, std::signbit(theirs) ? -theirs : theirs) << text;
        }
    }
}

}  // namespace
}  // namespace mm
