/*
 * Sets up UI tests around the real UI manager and gives them short ways to drive it. SetUp puts a
 * FixtureConfig in place of the game's configuration and wraps the manager in a TestUI, whose
 * references and get/set pairs reach the manager's own state instead of copying it. The style and
 * text helpers fill the configuration's maps, so they need SetUp to have run. The alert and tip
 * helpers read what is on screen and move the test's clock on with advance().
 */
#include "support/UiFixture.h"

#include <fstream>
#include <sstream>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/module/IWindow.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/net/ResultManager.h"
#include "game/ui/main/LoadBar.h"
#include "game/vo/net/ResultString.h"
#include "rt/Dictionary.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/OpenerRecorder.h"
#include "support/SourceDir.h"

namespace testsupport {

RT_DEFINE_CLASS(FixtureConfig, "testsupport.FixtureConfig") {}

// A missing id still yields visible text, so "foo" reads "error id_foo", and each miss is added to
// missingTexts, repeated ones too.
rt::String FixtureConfig::getLanguage(const rt::String& id) {
    auto it = texts.find(id);
    if (it != texts.end()) return it->second;
    missingTexts.push_back(id);
    return rt::String(u"error id_") + id;
}

void FixtureConfig::setStyle(const std::string& name, const std::string& json) {
    styles[rt::String::fromUtf8(name)] = rt::JSON::parse(std::string_view(json));
}

// An unknown name answers null and, unlike a missing text, leaves no trace.
rt::Value FixtureConfig::getStyle(const rt::String& name) {
    auto it = styles.find(name);
    return it != styles.end() ? it->second : rt::null;
}

RT_DEFINE_CLASS(TestUI, "testsupport.TestUI") {}

namespace {

rt::Ref<rt::Sprite> layerOf(const game::common::UIManager& m, const char16_t* name) {
    return rt::as<rt::Sprite>(m.getChildByName(name));
}

}  // namespace

// The layers are looked up by name once, here, so the manager must already have them. The module
// slots are bound as references: assigning ui->gameUI writes into the manager itself. They stay
// valid because manager holds a Ref for as long as this object lives.
TestUI::TestUI(const rt::Ref<game::common::UIManager>& m)
    : manager(m),
      bgLayer(layerOf(*m, u"bgLayer")),
      sceneLayer(layerOf(*m, u"sceneLayer")),
      gameUILayer(layerOf(*m, u"gameUILayer")),
      featureLayer(layerOf(*m, u"uiFeatureLayer")),
      windowLayer(layerOf(*m, u"windowLayer")),
      tabLayer(layerOf(*m, u"featureLayer")),
      view3Layer(layerOf(*m, u"view3Layer")),
      topLayer(layerOf(*m, u"topLayer")),
      guideLayer(layerOf(*m, u"guideLayer")),
      rimLayer(layerOf(*m, u"rimLayer")),
      gameUI(m->modules().gameUI),
      chatWindow(m->modules().chat),
      mainHarbor(m->modules().mainHarbor),
      fight(m->modules().fight),
      navigate(m->modules().navigate),
      corps(m->modules().corps),
      assistent(m->modules().assistent),
      opened(openerCalls()),
      openWindows{m.get()} {
    recordOpenerCallsOf(*m);
    // The lambdas below capture a plain pointer; they are members of this object, whose manager
    // Ref keeps the target alive.
    auto* mp = m.get();
    showMovie = {[mp] { return mp->isShowMovie(); }, [mp](const bool& v) { mp->isShowMovie(v); }};
    loading = {[mp] { return mp->isLoading(); },
               [mp](const bool& v) {
                   // Either value makes the bar if there is none, so loading = false on a fresh
                   // manager also leaves it with one, off the top layer.
                   if (!mp->loadBar()) {
                       // A bar of a plain view when the test has no layout document of its own.
                       auto& doc = game::common::Constants::UIC_MAIN_UI();
                       // The document is shared state, so the plain one stands in only while the
                       // LoadBar is built and the former value, null included, is put back.
                       auto before = doc;
                       if (!doc) doc = rt::XML::parse(u"<MainUI><loadBar><view>flash.display.Sprite</view></loadBar></MainUI>");
                       mp->loadBar(rt::make<game::ui::main::LoadBar>());
                       doc = before;
                   }
                   auto top = layerOf(*mp, u"topLayer");
                   if (v) top->addChild(mp->loadBar());
                   else if (mp->loadBar()->parent().get() == top.get()) top->removeChild(mp->loadBar());
               }};
    // Reads as unlocked while the manager has no lock layer yet.
    locked = {[mp] { return mp->lockLayer() && mp->lockLayer()->visible(); }, [mp](const bool& v) { mp->lock(v); }};
    loadBar = {[mp] { return mp->loadBar(); }, [mp](const rt::Ref<game::ui::main::LoadBar>& v) { mp->loadBar(v); }};
    // The count belongs to the opener recorder; assigning to it here does nothing.
    hideGuideCalls = {[] { return guideHides(); }, [](const int&) {}};
}

rt::Ref<TestUI> TestUI::install() {
    const auto& m = game::common::UIManager::getInstance();
    rt::Stage::getInstance()->addChild(m);
    game::common::Common::ui(m);
    return rt::make<TestUI>(m);
}

// Matches the bare name or the name followed by a colon, so counting "showSkills" takes
// "showSkills:navigationTab|66" but no longer name that merely begins the same.
int TestUI::count(const std::string& name) const {
    int n = 0;
    for (const auto& c : opened)
        if (c == name || c.rfind(name + ":", 0) == 0) ++n;
    return n;
}

// A call recorded without arguments gives an empty string, so the result has one element per call
// and its size equals count(name).
std::vector<std::string> TestUI::calls(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& c : opened)
        if (c == name) out.push_back("");
        else if (c.rfind(name + ":", 0) == 0) out.push_back(c.substr(name.size() + 1));
    return out;
}

bool TestUI::closeWindow(const rt::Ref<rt::DisplayObject>& obj) { return manager->closeWindow(obj); }
void TestUI::closeAllWindow() { manager->closeAllWindow(); }
void TestUI::lock(bool value) { manager->lock(value); }
void TestUI::showLoadBar(bool value) { manager->showLoadBar(value); }
void TestUI::hideLoadBar() { manager->hideLoadBar(); }
rt::Ref<game::components::ModalTransparency> TestUI::panelModalTransparency() {
    return manager->panelModalTransparency();
}
rt::Ref<rt::Sprite> TestUI::uiFeatureLayer() const { return manager->uiFeatureLayer(); }
rt::Ref<rt::Sprite> TestUI::tabFeatureLayer() const { return manager->tabFeatureLayer(); }
rt::String TestUI::name() const { return manager->name(); }
void TestUI::addChild(const rt::Ref<rt::DisplayObject>& obj) { manager->addChild(obj); }

std::size_t TestUI::OpenWindows::size() const { return m->windows().size(); }

std::vector<TestUI::OpenWindow> TestUI::OpenWindows::list() const {
    std::vector<OpenWindow> out;
    for (const auto& e : m->windows()) {
        rt::String tab;
        // For the window in front the manager knows the tab; any other window is asked for its own
        // panelName. One that is not an IWindow gets an empty tab.
        if (auto front = m->nowWindow(); front && rt::as<rt::DisplayObject>(front).get() == e.window.get()) tab = m->nowWindowPanel();
        else if (auto w = rt::as<game::module::IWindow>(e.window)) tab = w->panelName();
        out.push_back({e.window, tab});
    }
    return out;
}

void TestUI::openWindow(const rt::Ref<rt::DisplayObject>& window, const rt::String& panelName) {
    auto w = rt::as<game::module::IWindow>(window);
    // A plain display object has no tabs, so panelName is dropped.
    if (!w) {
        manager->openWindow(window);
        return;
    }
    // Without any feature state of the test's own the tab counts as unlocked.
    auto features = game::module::feature::FeatureManager::getInstance();
    if (!features->stateDict) features->stateDict = rt::make<rt::Dictionary>();
    // Equal sizes mean the dictionary holds nothing beyond the tabs this method added. The first
    // tab finds 0 and 0 and is added, the second finds 1 and 1. If the test has put in two states
    // of its own, 2 against 0 differs and its states are left alone.
    if (!panelName.isEmpty() && features->stateDict->size() == unlockedTabs_.size() && !unlockedTabs_.count(panelName)) {
        features->stateDict->set(panelName, rt::Value(game::module::feature::FeatureManager::SHOW));
        unlockedTabs_.insert(panelName);
    }
    manager->openOrCloseWindow(game::common::UIManager::WINDOW_TYPE, w, panelName, false);
}

}  // namespace testsupport

namespace {

// The game area for the stage and the build, announced as on a resize.
void gameStageResize() {
    // The area is recomputed before the event goes out, so listeners read the new size.
    game::common::CommonNew::onStageResize(rt::Stage::getInstance());
    game::common::CommonNew::onStageResizeDispatchEvent();
}

}  // namespace

// The configuration and a first game area are in place before install() fetches the manager, so
// code that runs there can already read both. That first area is computed without announcing it;
// later resizes go through the listener and are announced.
void UiFixture::SetUp() {
    SymbolFixture::SetUp();
    config = rt::make<testsupport::FixtureConfig>();
    game::common::CommonNew::config() = config;
    auto s = rt::Stage::getInstance();
    listeners_.add(*s, rt::Event::RESIZE, [](rt::Event&) { gameStageResize(); });
    game::common::CommonNew::onStageResize(s);
    ui = testsupport::TestUI::install();
}

void UiFixture::TearDown() {
    // The stage listener and the held tip are let go before the base fixture tears down what lies
    // beneath them.
    listeners_.clear();
    lastTip_ = nullptr;
    SymbolFixture::TearDown();
}

// Tips are told apart by object, not by text: one that stays up over several turns is read once,
// and two with equal words are both read. lastTip_ holds a Ref, so a new tip cannot reuse the
// address of the last one. The clock moves on 12 x 600 = 7200 ms in every case, even if no tip or
// result manager exists.
std::vector<std::string> UiFixture::tips() {
    std::vector<std::string> out;
    for (int i = 0; i < 12; ++i) {
        auto rm = game::net::ResultManager::existing();
        auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
        if (line && line.get() != lastTip_.get()) {
            lastTip_ = line;
            out.push_back(line->value.toUtf8());
        }
        advance(600);
    }
    return out;
}

void UiFixture::setStageSize(double w, double h) { rt::Stage::getInstance()->setStageSize(w, h); }

rt::Ref<rt::Stage> UiFixture::stage() const { return rt::Stage::getInstance(); }

rt::InputDriver& UiFixture::input() const { return rt::Stage::getInstance()->input(); }

void UiFixture::web() {
    // Set before the recompute, which has to see the new build.
    game::common::AppConfig::isApp() = false;
    gameStageResize();
}

void UiFixture::app() {
    game::common::AppConfig::isApp() = true;
    gameStageResize();
}

void UiFixture::setStyle(const std::string& name, const std::string& json) { config->setStyle(name, json); }

void UiFixture::setText(const std::string& id, const std::string& text) {
    config->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(text);
}

namespace {

// A file that cannot be opened reads as an empty string, with no error raised here.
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
        // The style attribute is itself JSON text. If two components share an id, the later one
        // wins.
        styles[c->attribute(u"id")] = rt::JSON::parse(c->attribute(u"style"));
    }
    return styles;
}

// Replaces styles of the same id and keeps the others, so a test that wants its own version calls
// setStyle after this.
void UiFixture::loadContentStyles() {
    for (auto& [id, style] : testsupport::contentStyles()) config->styles[id] = style;
}

std::vector<rt::Ref<game::components::Button>> UiFixture::alertButtons() const {
    std::vector<rt::Ref<game::components::Button>> buttons;
    // Walks from the topmost child down, since a newer alert lies above an older one. An empty
    // layer starts at -1 and skips the loop.
    for (auto i = ui->topLayer->numChildren() - 1; i >= 0; --i) {
        auto alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i));
        if (!alert) continue;
        for (std::int32_t b = 0; b < alert->flagCont()->numChildren(); ++b)
            if (auto button = rt::as<game::components::Button>(alert->flagCont()->getChildAt(b))) buttons.push_back(button);
        // Stops at the first alert found, even if it has no buttons, so buttons of alerts
        // underneath are not mixed in.
        break;
    }
    return buttons;
}

// Only the first button with the label is clicked. Without a match the test is marked failed but
// runs on, and the clock has not moved.
void UiFixture::answerAlert(const rt::String& label) {
    for (const auto& button : alertButtons())
        if (button->label() == label) {
            input().clickOn(*button);
            advance(1000);
            return;
        }
    ADD_FAILURE() << "no alert button " << label.toUtf8();
}

// Goes through setText, so a bundled text replaces one the test set earlier under the same id.
void UiFixture::loadContentTexts(const std::string& language) {
    for (const auto& [id, text] : testsupport::bundledTexts(language)) setText(id, text);
}

void UiFixture::defineContentLibrary(const std::string& url, const std::string& name) {
    defineFile(testsupport::bundledContent() / url, name);
}
