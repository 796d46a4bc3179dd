#include "support/SymbolFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/common/Resource.h"
#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "support/SourceDir.h"

std::vector<std::string> testsupport::startUpLibraryFiles(const std::string& language) {
    const std::string set = "assets/language/" + language + "/swf/";
    return {"assets/swf/Loading.swf",   set + "Logo.swf",          "assets/swf/AppView.swf",
            "assets/swf/UI.swf",        "assets/swf/MainUI.swf",   set + "MainUI1.swf",
            set + "LanguageImage.swf",  set + "LanguageFont.swf",  "assets/swf/GameUIView.swf"};
}

void testsupport::PrintTo(const LanguageSet& set, std::ostream* os) {
    *os << "set " << set.letter << " (" << set.folder << ")";
}

std::string testsupport::classTerms(const assets::SymbolDef& d) {
    std::string out = assets::kindName(d.kind).toUtf8() + " |";
    for (const assets::ChildDef& c : d.children)
        if (!c.art) out += " " + c.name.toUtf8() + ":" + c.type.toUtf8();
    out += " |";
    for (const auto& [frame, action] : d.scripts) out += " " + std::to_string(frame) + " " + action.describe().toUtf8();
    return out;
}

void testsupport::PrintTo(const SymbolCount& c, std::ostream* os) {
    *os << c.symbols << " symbols (";
    for (const auto& [kind, n] : c.kinds) *os << n << " " << kind.toUtf8() << " ";
    *os << "), " << c.withParts << " with " << c.parts << " parts, " << c.scriptedClips << " scripted with "
        << c.scripts << " scripts";
}

testsupport::SymbolCount testsupport::countSymbols(const assets::LibraryDef& lib,
                                                   const std::function<bool(const assets::SymbolDef&)>& in) {
    SymbolCount c;
    for (const auto& s : lib.symbols) {
        if (!in(s)) continue;
        ++c.symbols;
        ++c.kinds[assets::kindName(s.kind)];
        c.withParts += !s.children.empty();
        c.parts += s.children.size();
        c.scriptedClips += !s.scripts.empty();
        c.scripts += s.scripts.size();
    }
    return c;
}

testsupport::BundledTables::BundledTables() {
    const auto root = bundledContent();
    EXPECT_TRUE(res.load_file((root / "assets/xml/ResConfig.xml").c_str()));
    EXPECT_TRUE(en.load_file((root / "assets/language/en/xml/Language.xml").c_str()));
    EXPECT_TRUE(zh.load_file((root / "assets/language/zh_cn/xml/Language.xml").c_str()));
}

std::string testsupport::BundledTables::text(const std::string& language, const char* id) const {
    const pugi::xml_document& doc = language == "en" ? en : zh;
    return doc.document_element().find_child_by_attribute("item", "id", id).text().get();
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

void SymbolFixture::expectCensus(const ExpectedCensus& e) const {
    SCOPED_TRACE(e.library);
    const assets::SymbolRegistry::Census n = census(e.library);
    EXPECT_EQ(n.symbols, e.symbols);
    EXPECT_EQ(n.kinds, e.kinds);
    EXPECT_EQ(n.declaredChildren, e.declaredChildren);
    EXPECT_EQ(n.childrenByType, e.childrenByType);
    EXPECT_EQ(n.scriptedClips, e.scriptedClips);
    EXPECT_EQ(n.scriptsByAction, e.scriptsByAction);
    std::size_t scripts = 0;
    for (const auto& [action, count] : e.scriptsByAction) scripts += count;
    EXPECT_EQ(n.scripts, scripts);
}

bool SymbolFixture::queueLibrary(const std::string& caption, const std::string& url, const std::string& version) {
    auto queue = game::common::Resource::getInstance();
    std::string path = url;
    if (auto at = path.find("{language}"); at != std::string::npos)
        path.replace(at, 10, game::common::Resource::pathLanguage().toUtf8());
    testsupport::writeFileBytes(appRoot() / path, testsupport::readFileBytes(testsupport::bundledContent() / path));
    queue->addRes(rt::String::fromUtf8(caption), rt::String::fromUtf8(url), u"class", rt::String::fromUtf8(version));
    auto done = std::make_shared<bool>(false);
    queue->load([done] { *done = true; });
    advance(0);
    return *done;
}

void SymbolFixture::pulses(int n) { advance(n * 1000.0 / rt::EventLoop::current().frameRate()); }

std::set<int> SymbolFixture::runClip(const rt::Ref<rt::MovieClip>& clip, const rt::Ref<rt::Sprite>& parent,
                                     ClipStart start, int frame, int n) {
    if (parent) parent->addChild(clip);
    if (start == ClipStart::PlayFrom) {
        clip->stop();
        clip->gotoAndPlay(frame);
    } else if (start == ClipStart::StopAt) {
        clip->gotoAndStop(frame);
    }
    std::set<int> shown = {clip->currentFrame()};
    for (int i = 0; i < n; ++i) {
        pulses(1);
        shown.insert(clip->currentFrame());
    }
    return shown;
}

std::size_t SymbolFixture::logsContaining(const std::string& text) const {
    std::size_t n = 0;
    for (const std::string& l : logs_) n += l.find(text) != std::string::npos;
    return n;
}
