#pragma once
// What the fuzz targets share. A target feeds the bytes to one parser that meets outside data;
// the parser must return or throw an rt::Error (its documented failure). Anything else, a
// crash, a hang or a sanitizer report, is a fault that libFuzzer reports with the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"

namespace fuzzsupport {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs f; an rt::Error is the parser's documented refusal and ends the input quietly.
template <class F>
void refusalsAllowed(F&& f) {
    try {
        f();
    } catch (const rt::Error&) {
    }
}

// A fresh client state on a manual clock, for targets that go through singletons.
inline rt::EventLoop& freshClient() {
    rt::Singletons::reset();
    rt::EventLoop& loop = rt::EventLoop::installManual();
    loop.setLogSink([](const std::string&) {});
    return loop;
}

// Splits the input in two at a position its first byte chooses (for targets that take a
// choice and a document, or the cut points of a stream).
struct Reader {
    std::string_view rest;
    std::uint8_t byte() {
        if (rest.empty()) return 0;
        auto b = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return b;
    }
    // Two bytes, the first the low one: a choice among more than 256.
    std::uint16_t word() {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
};

}  // namespace fuzzsupport
