// Numbers decode to the nearest double, as the C library's conversion gives it, on every road
// of the reader: plain integers, short decimals and exponents, and long or far ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rt/JSON.h"

namespace {

// Each text goes through expectNearest, which reads it with both JSON::parse and strtod and
// compares the bits of the two results, because == would take -0.0 for 0.0. A table of chosen
// texts comes first, then 20000 generated ones from a fixed seed, so a failing text comes up again
// on the next run.
std::uint64_t bitsOf(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

void expectNearest(const std::string& text) {
    const double want = std::strtod(text.c_str(), nullptr);
    const double got = rt::JSON::parse(std::string_view(text)).asNumber();
    EXPECT_EQ(bitsOf(got), bitsOf(want)) << text << ": " << got << " against " << want;
}

TEST(JSONNumber, EachTextDecodesToTheNearestDouble) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles; the tie goes to the even one,
    // 9007199254740992.
    const char* cases[] = {
        "0.1", "0.2", "0.3", "2.675", "4.35", "1.0000000000000002", "0.000001", "12.5e-3", "-0.0", "-0",
        "0.0", "3.25", "123456789012345.5", "12345678901234.5", "999999999999999", "9999999999999999",
        "1e22", "1e23", "1e-22", "1e-23", "9007199254740993", "9007199254740993e-5", "1.7976931348623157e308",
        "5e-324", "2.2250738585072014e-308", "123.456e2", "123.456E-2", "1E+5", "-98.76e+10", "0.30000000000000004",
        "100000000000000000000000e-2", "0.00000000000000000000001",
    };
    for (const char* c : cases) expectNearest(c);
}

TEST(JSONNumber, ShortDecimalsAndExponentsMatchOverARandomSweep) {
    std::mt19937_64 gen(141);
    for (int i = 0; i < 20000; ++i) {
        // One to nine digits before the point and none to eight after it: at most 17 in all.
        const int intDigits = 1 + static_cast<int>(gen() % 9), fracDigits = static_cast<int>(gen() % 9);
        std::string t = gen() % 4 == 0 ? "-" : "";
        // The first digit is never 0, since JSON refuses a number such as 01.
        t += std::to_string(1 + gen() % 9);
        for (int k = 1; k < intDigits; ++k) t += static_cast<char>('0' + gen() % 10);
        if (fracDigits) {
            t += '.';
            for (int k = 0; k < fracDigits; ++k) t += static_cast<char>('0' + gen() % 10);
        }
        // About one text in three gets an exponent, from -30 to 30.
        if (gen() % 3 == 0) t += "e" + std::to_string(static_cast<int>(gen() % 61) - 30);
        expectNearest(t);
    }
}

}  // namespace
