/*
 * Stands in for the resource queue and the configuration, so that a test decides when resources
 * arrive. addRes() notes a request and load() keeps its completion until finish() marks everything
 * queued as held and runs the completions. installOpenerStage() makes such a queue the game's own
 * and puts a loading bar, a HUD and the open tabs in place around it.
 */
#include "game/common/OpenerFakes.h"

#include <algorithm>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/module/feature/FeatureManager.h"
#include "game/ui/main/LoadBar.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "support/FakeGameUI.h"
#include "support/UiFixture.h"

namespace testsupport {

RT_DEFINE_CLASS(QueueRecorder, "testsupport.QueueRecorder") {}
RT_DEFINE_CLASS(TableConfig, "testsupport.TableConfig") {}

bool QueueRecorder::addRes(const rt::String& name, const rt::String& url, const rt::String& type,
                           const rt::String& version, const rt::String& caption) {
    // True means already held, and then nothing is recorded. A name asked for twice before
    // finish() is recorded twice.
    if (hasRes(name)) return true;
    queued.push_back(name.toUtf8() + "|" + caption.toUtf8() + "|" + url.toUtf8() + "|" + type.toUtf8() + "|" +
                     version.toUtf8());
    return false;
}

bool QueueRecorder::load(std::function<void()> fn, bool) {
    ++loads;
    if (fn) waiting.push_back(std::move(fn));
    return true;
}

void QueueRecorder::finish() {
    // An entry starts with its name, so the part before the first separator is what hasRes() looks
    // for.
    for (const auto& q : queued) held.push_back(q.substr(0, q.find('|')));
    // Taken out before they run, so a completion that calls load() again waits for the next
    // finish() instead of changing the list being walked.
    auto calls = std::move(waiting);
    waiting.clear();
    for (auto& fn : calls) fn();
}

bool QueueRecorder::hasRes(const rt::String& name) {
    return std::find(held.begin(), held.end(), name.toUtf8()) != held.end();
}

rt::Value QueueRecorder::getJson(const rt::String& name, bool) {
    auto it = json.find(name);
    return it == json.end() ? rt::Value(rt::null) : it->second;
}

TableConfig::TableConfig(const std::string& resConfig) : table(rt::XML::parseUtf8(resConfig)) {}

rt::String TableConfig::getLanguage(const rt::String& id) {
    auto it = texts.find(id.toUtf8());
    return rt::String::fromUtf8(it == texts.end() ? "[" + id.toUtf8() + "]" : it->second);
}

rt::Value TableConfig::getStyle(const rt::String& name) {
    if (auto it = styles.find(name.toUtf8()); it != styles.end()) return it->second;
    return name.startsWith(u"alert") ? rt::Value(rt::make<rt::DynObject>()) : rt::Value();
}

OpenerStage installOpenerStage(TestUI& ui, std::initializer_list<const char16_t*> openTabs) {
    OpenerStage out;
    out.queue = rt::make<QueueRecorder>();
    game::common::CommonNew::res() = out.queue;
    game::common::Constants::UIC_MAIN_UI() =
        rt::XML::parse(u"<MainUI><loadBar><view>mainUI.LoadBar</view></loadBar></MainUI>");
    ui.loadBar = rt::make<game::ui::main::LoadBar>();
    // The HUD the scene switch lays out.
    out.hud = rt::make<FakeGameUI>();
    out.hud->makeParts();
    ui.gameUI = out.hud;
    ui.chatWindow = out.hud->chat;
    using game::module::feature::FeatureManager;
    auto features = FeatureManager::getInstance();
    // An existing table is kept, so tabs opened earlier stay open.
    if (!features->stateDict) features->stateDict = rt::make<rt::Dictionary>();
    for (const char16_t* t : openTabs) features->stateDict->set(rt::Value(rt::String(t)), rt::Value(FeatureManager::SHOW));
    return out;
}

}  // namespace testsupport
