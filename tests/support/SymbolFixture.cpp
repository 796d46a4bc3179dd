#include "support/SymbolFixture.h"

#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "support/SourceDir.h"

std::vector<std::string> testsupport::startUpLibraryFiles(const std::string& language) {
    const std::string set = "assets/language/" + language + "/swf/";
    return {"assets/swf/Loading.swf",   set + "Logo.swf",          "assets/swf/AppView.swf",
            "assets/swf/UI.swf",        "assets/swf/MainUI.swf",   set + "MainUI1.swf",
            set + "LanguageImage.swf",  set + "LanguageFont.swf",  "assets/swf/GameUIView.swf"};
}

void SymbolFixture::SetUp() {
    StorageFixture::SetUp();
    assets::SymbolRegistry::install();
    game::utils::Log::setTraceSink([this](const rt::String& line) { logs_.push_back(line.toUtf8()); });
}

void SymbolFixture::TearDown() {
    game::utils::Log::setTraceSink(nullptr);
    StorageFixture::TearDown();
}

std::string SymbolFixture::catalogue(const std::string& symbols, const std::string& library, const std::string& root) {
    return R"({"format": "symbol-catalogue/1", "library": ")" + library + R"(", "root": )" +
           (root.empty() ? std::string("null") : "\"" + root + "\"") + R"(, "symbols": )" + symbols + "}";
}

const assets::SymbolRegistry::Library& SymbolFixture::define(const std::string& document, const std::string& name,
                                                             const std::string& url) {
    return registry()->defineLibrary(rt::String::fromUtf8(name), rt::String::fromUtf8(url), document);
}

const assets::SymbolRegistry::Library& SymbolFixture::defineSymbols(const std::string& symbols, const std::string& name) {
    return define(catalogue(symbols, name), name, name + ".swf");
}

const assets::SymbolRegistry::Library& SymbolFixture::defineFile(const std::filesystem::path& file,
                                                                 const std::string& name) {
    return define(testsupport::readFileBytes(file), name, file.string());
}

void SymbolFixture::defineStartUpLibraries(const std::string& language) {
    for (const std::string& file : testsupport::startUpLibraryFiles(language))
        defineFile(testsupport::bundledContent() / file, file);
}

assets::SymbolRegistry::Census SymbolFixture::census(const std::string& library) const {
    return registry()->census(rt::String::fromUtf8(library));
}

void SymbolFixture::pulses(int n) { advance(n * 1000.0 / rt::EventLoop::current().frameRate()); }

std::size_t SymbolFixture::logsContaining(const std::string& text) const {
    std::size_t n = 0;
    for (const std::string& l : logs_) n += l.find(text) != std::string::npos;
    return n;
}
