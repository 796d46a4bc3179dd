#pragma once
// Deterministic mutations of byte strings for hostile-input tests, and the harness that feeds
// them to a parser: each call must return or throw an rt::Error; anything else fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rt/Error.h"

namespace testsupport {

// Deterministic mutations of byte strings.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed, std::vector<std::string> tokens = {})
        : rng_(seed), tokens_(std::move(tokens)) {}

    std::size_t below(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0; }

    std::string mutate(std::string s) {
        const int ops = 1 + static_cast<int>(below(4));
        for (int i = 0; i < ops; ++i) step(s);
        return s;
    }

private:
    void step(std::string& s) {
        const std::size_t n = s.size();
        switch (below(tokens_.empty() ? 8 : 9)) {
        case 0:  // flip one bit
            if (n) s[below(n)] ^= static_cast<char>(1u << below(8));
            break;
        case 1:  // replace a byte
            if (n) s[below(n)] = static_cast<char>(below(256));
            break;
        case 2:  // truncate
            s.resize(below(n + 1));
            break;
        case 3: {  // insert random bytes
            std::string ins(1 + below(8), '\0');
            for (char& c : ins) c = static_cast<char>(below(256));
            s.insert(below(n + 1), ins);
            break;
        }
        case 4: {  // duplicate a chunk
            if (!n) break;
            std::size_t at = below(n), len = 1 + below(std::min<std::size_t>(n - at, 64));
            s.insert(below(n + 1), s.substr(at, len));
            break;
        }
        case 5: {  // delete a chunk
            if (!n) break;
            std::size_t at = below(n);
            s.erase(at, 1 + below(std::min<std::size_t>(n - at, 16)));
            break;
        }
        case 6: {  // a huge length field, either byte order
            if (n < 4) break;
            static const std::uint32_t kHuge[] = {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFu, 0x10000u};
            std::uint32_t v = kHuge[below(5)];
            std::size_t at = below(n - 3);
            for (int k = 0; k < 4; ++k)
                s[at + k] = static_cast<char>(below(2) ? v >> (8 * k) : v >> (24 - 8 * k));
            break;
        }
        case 7: {  // swap two bytes
            if (n < 2) break;
            std::swap(s[below(n)], s[below(n)]);
            break;
        }
        default:  // a token of the format
            s.insert(below(n + 1), tokens_[below(tokens_.size())]);
            break;
        }
    }

    std::mt19937 rng_;
    std::vector<std::string> tokens_;
};

// Runs fn on each seed and on `rounds` mutations of the seeds; fn may throw rt::Error only.
// Runs fn on each seed and on `rounds` mutations of the seeds (tokens: pieces of the format to
// insert); fn may throw rt::Error only.
template <class Fn>
void fuzz(const char* what, std::uint32_t seed, const std::vector<std::string>& seeds,
          const std::vector<std::string>& tokens, int rounds, Fn fn) {
    Mutator m(seed, tokens);
    auto one = [&](const std::string& input) {
        try {
            fn(input, m);
        } catch (const rt::Error&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": undocumented exception " << e.what() << " for input of "
                          << input.size() << " bytes";
        }
    };
    for (const std::string& s : seeds) one(s);
    for (int i = 0; i < rounds; ++i) one(m.mutate(seeds[m.below(seeds.size())]));
}

template <class Fn>
void fuzz(const char* what, std::uint32_t seed, const std::vector<std::string>& seeds, int rounds, Fn fn) {
    fuzz(what, seed, seeds, {}, rounds, std::move(fn));
}

}  // namespace testsupport
