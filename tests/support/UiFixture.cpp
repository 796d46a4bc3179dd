#include "support/UiFixture.h"

#include <fstream>
#include <sstream>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "rt/Event.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"

namespace testsupport {

RT_DEFINE_CLASS(FixtureConfig, "testsupport.FixtureConfig") {}

rt::String FixtureConfig::getLanguage(const rt::String& id) {
    auto it = texts.find(id);
    if (it != texts.end()) return it->second;
    missingTexts.push_back(id);
    return rt::String(u"error id_") + id;
}

rt::Value FixtureConfig::getStyle(const rt::String& name) {
    auto it = styles.find(name);
    return it != styles.end() ? it->second : rt::null;
}

}  // namespace testsupport

namespace {

// The game area for the stage and the build, announced as on a resize.
void gameStageResize() {
    game::common::CommonNew::onStageResize(rt::Stage::getInstance());
    game::common::CommonNew::onStageResizeDispatchEvent();
}

}  // namespace

void UiFixture::SetUp() {
    SymbolFixture::SetUp();
    config = rt::make<testsupport::FixtureConfig>();
    game::common::CommonNew::config() = config;
    auto s = rt::Stage::getInstance();
    listeners_.add(*s, rt::Event::RESIZE, [](rt::Event&) { gameStageResize(); });
    game::common::CommonNew::onStageResize(s);
    ui = testsupport::UIManagerStandIn::install();
}

void UiFixture::TearDown() {
    listeners_.clear();
    SymbolFixture::TearDown();
}

void UiFixture::setStageSize(double w, double h) { rt::Stage::getInstance()->setStageSize(w, h); }

rt::Ref<rt::Stage> UiFixture::stage() const { return rt::Stage::getInstance(); }

rt::InputDriver& UiFixture::input() const { return rt::Stage::getInstance()->input(); }

void UiFixture::web() {
    game::common::AppConfig::isApp() = false;
    gameStageResize();
}

void UiFixture::app() {
    game::common::AppConfig::isApp() = true;
    gameStageResize();
}

void UiFixture::setStyle(const std::string& name, const std::string& json) {
    config->styles[rt::String::fromUtf8(name)] = rt::JSON::parse(std::string_view(json));
}

void UiFixture::setText(const std::string& id, const std::string& text) {
    config->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(text);
}

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

std::map<rt::String, rt::Value> testsupport::contentStyles() {
    std::map<rt::String, rt::Value> styles;
    auto doc = rt::XML::parseUtf8(readFile(testsupport::bundledContent() / "assets/xml/UIConfigs/Component.xml"));
    auto components = doc->elements(u"component");
    for (std::size_t i = 0; i < components->length(); ++i) {
        auto c = components->at(i);
        styles[c->attribute(u"id")] = rt::JSON::parse(c->attribute(u"style"));
    }
    return styles;
}

void UiFixture::loadContentStyles() {
    for (auto& [id, style] : testsupport::contentStyles()) config->styles[id] = style;
}

void UiFixture::defineContentLibrary(const std::string& url, const std::string& name) {
    defineFile(testsupport::bundledContent() / url, name);
}
