// Symbol catalogues (the asset libraries' files): read, checked and defined as the resource
// queue does, then every symbol of the library (up to a bound) created and played a few frames.
// A library that defines must give symbols that make and play without a fault.
#include <algorithm>

#include "assets/SymbolRegistry.h"
#include "fuzz/FuzzSupport.h"
#include "game/utils/Log.h"
#include "rt/MovieClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    game::utils::Log::setTraceSink([](const rt::String&) {});
    assets::SymbolRegistry::install();
    fuzzsupport::refusalsAllowed([&] {
        const auto& registry = assets::SymbolRegistry::getInstance();
        const auto& lib = registry->defineLibrary(u"fuzz", u"assets/swf/Fuzz.swf", fuzzsupport::bytes(data, size));
        const auto& symbols = lib.def->symbols;
        for (std::size_t i = 0; i < std::min<std::size_t>(symbols.size(), 64); ++i) {
            rt::Ref<rt::Object> made = registry->create(symbols[i].name);
            if (auto clip = rt::as<rt::MovieClip>(made)) clip->gotoAndPlay(1);
        }
        for (int i = 0; i < 8; ++i) loop.advance(1000 / 20.0);
    });
    rt::Singletons::reset();
    return 0;
}
