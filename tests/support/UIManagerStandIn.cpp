/*
 * Plays the UI manager with real sprite layers and plain public fields that a test sets and reads.
 * Calls that would open something append a text to a list, while the layer calls really move
 * display objects and show them through showOnLayer. openWindow, closeWindow and
 * nowWindowPanelName keep openWindows in step with the current-window record in the main VO. The
 * loading bar calls are recorded even without a loadBar, but act only when one is set.
 */
#include "support/UIManagerStandIn.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/components/ModalTransparency.h"
#include "game/display/IGameSprite.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/navigate/INavigate.h"
#include "game/ui/main/LoadBar.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Stage.h"

namespace testsupport {

RT_DEFINE_CLASS(UIManagerStandIn, "testsupport.UIManagerStandIn") {
    c.implements<game::common::interfaces::IUIManager>();
}

namespace {

rt::Ref<rt::Sprite> layer(rt::Sprite& ui, const char16_t* name) {
    auto l = rt::make<rt::Sprite>();
    l->setName(name);
    ui.addChild(l);
    return l;
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order written here,
// and each call to layer() adds a child. The declaration order of the five layers is therefore
// their stacking order, so reordering the fields would restack the screen.
UIManagerStandIn::UIManagerStandIn()
    : featureLayer(layer(*this, u"uiFeatureLayer")),
      windowLayer(layer(*this, u"windowLayer")),
      view3Layer(layer(*this, u"view3Layer")),
      tabLayer(layer(*this, u"tabFeatureLayer")),
      topLayer(layer(*this, u"topLayer")) {
    featureLayer->setVisible(false);
    featureLayer->setMouseEnabled(false);
}

rt::Ref<UIManagerStandIn> UIManagerStandIn::install() {
    auto ui = rt::make<UIManagerStandIn>();
    rt::Stage::getInstance()->addChild(ui);
    game::common::Common::ui() = ui;
    return ui;
}

void UIManagerStandIn::showAssistent(const rt::String& panelName, const rt::String& category) {
    assistentOpened.push_back(panelName.toUtf8() + "|" + category.toUtf8());
}

void UIManagerStandIn::showOnLayer(const rt::Ref<rt::DisplayObject>& obj) {
    if (auto view = rt::as<game::display::IGameSprite>(obj)) {
        // The duration is set first so that it already holds when show() runs.
        view->showEffDuration(0.3);
        view->show();
    } else {
        obj->setVisible(true);
    }
}

void UIManagerStandIn::addToTopLayer(const rt::Ref<rt::DisplayObject>& obj) {
    if (!obj) return;
    topLayer->addChild(obj);
    showOnLayer(obj);
}

void UIManagerStandIn::addToView3Layer(const rt::Ref<rt::DisplayObject>& obj) {
    if (!obj) return;
    view3Layer->addChild(obj);
    showOnLayer(obj);
}

void UIManagerStandIn::addToView3LayerAt(const rt::Ref<rt::DisplayObject>& obj, std::int32_t index) {
    if (!obj) return;
    view3Layer->addChildAt(obj, index);
    showOnLayer(obj);
}

void UIManagerStandIn::removeToTopLayer(const rt::Ref<rt::DisplayObject>& obj) {
    // Only a direct child of the top layer is touched; null, or an object on another layer, is
    // left as it is.
    if (!obj || obj->parent().get() != topLayer.get()) return;
    if (auto view = rt::as<game::display::IGameSprite>(obj)) {
        // A game sprite is only told to hide and is not removed here; a plain display object is
        // hidden and taken off at once.
        view->hide();
    } else {
        obj->setVisible(false);
        topLayer->removeChild(obj);
    }
}

void UIManagerStandIn::showFight(const rt::Value& battleReport, const rt::String& fid) {
    fightsShown.push_back(rt::toString(battleReport).toUtf8() + "|" + fid.toUtf8());
}

void UIManagerStandIn::lock(bool value) {
    locked = value;
    opened.push_back(value ? "lock:true" : "lock:false");
}

void UIManagerStandIn::hideLoadBar() {
    opened.push_back("hideLoadBar");
    // The call is in the record by now, so a test without a bar still sees it.
    if (!loadBar) return;
    // The bar may never have been shown or may sit elsewhere, and removeChild is meant for a child
    // of this layer.
    if (loadBar->parent().get() == topLayer.get()) topLayer->removeChild(loadBar);
    loadBar->addListenerToRes(false);
    loadBar->reset();
    game::common::Common::IS_SHOW_LOAD_BAR() = false;
}

void UIManagerStandIn::showLoadBar(bool value) {
    opened.push_back(value ? "showLoadBar:true" : "showLoadBar:false");
    if (!loadBar) return;
    // value decides only this call; the bar goes on the top layer and the flag is set for false as
    // well.
    loadBar->addListenerToRes(value);
    addToTopLayer(loadBar);
    loadBar->onAdd();
    game::common::Common::IS_SHOW_LOAD_BAR() = true;
}

void UIManagerStandIn::showGovernor(const rt::String& panelName) { opened.push_back("showGovernor:" + panelName.toUtf8()); }

void UIManagerStandIn::showSkills(const rt::String& panelName, const rt::Ref<game::vo::skills::SkillVO>& skillVO) {
    opened.push_back("showSkills:" + panelName.toUtf8() + "|" + (skillVO ? std::to_string(skillVO->skill_id) : ""));
}

rt::Ref<game::components::ModalTransparency> UIManagerStandIn::panelModalTransparency() {
    // Made on first use and kept, so later calls return the same object, with whatever a caller
    // changed on it.
    if (!modal_) {
        modal_ = rt::make<game::components::ModalTransparency>();
        modal_->setAlpha(0.4);
    }
    return modal_;
}

void UIManagerStandIn::centerToStage(const rt::Ref<rt::DisplayObject>& display, double w, double h) {
    using game::common::CommonNew;
    // A width of 0 asks for the display's own size scaled by tipScale, and the h passed in is then
    // overwritten. With any other width both values are used as given.
    if (w == 0) {
        w = display->width() * game::common::AppConfig::tipScale();
        h = display->height() * game::common::AppConfig::tipScale();
    }
    // Rounded down to whole pixels: a stage 1136 wide and a w of 301 give 835 / 2 = 417.5, so x is
    // 417.
    display->setX(std::floor((CommonNew::gameStageWidth() - w) / 2));
    display->setY(std::floor((CommonNew::gameStageHeight() - h) / 2));
}

namespace {

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

}  // namespace

void UIManagerStandIn::openWindow(const rt::Ref<rt::DisplayObject>& window, const rt::String& panelName) {
    if (!window) return;
    // A window opened again keeps its place in the list and only takes the new panel name, so it
    // has one entry at most.
    auto it = std::find_if(openWindows.begin(), openWindows.end(), [&](const OpenWindow& w) { return w.window == window; });
    if (it == openWindows.end()) openWindows.push_back({window, panelName});
    else it->panelName = panelName;
    windowLayer->addChild(window);
    showOnLayer(window);
    // The parameter is any display object, so the name is written only where the object has such a
    // property.
    if (rt::hasProperty(*window, u"panelName")) rt::setProperty(*window, u"panelName", rt::Value(panelName));
    auto record = rt::make<rt::DynObject>();
    record->set(u"type", rt::Value(1));
    // closeWindow and nowWindowPanelName read this key back to tell which window is the current
    // one.
    record->set(u"instance", rt::Value(rt::Ref<rt::Object>(window)));
    record->set(u"panelName", rt::Value(panelName));
    mainVO()->nowPanelName(panelName);
    mainVO()->nowWindow(rt::Value(record));
}

bool UIManagerStandIn::closeWindow(const rt::Ref<rt::DisplayObject>& obj) {
    auto it = std::find_if(openWindows.begin(), openWindows.end(), [&](const OpenWindow& w) { return w.window == obj; });
    // Null, or a window openWindow never listed, changes nothing and answers false.
    if (!obj || it == openWindows.end()) return false;
    // The current-window record is cleared only if it names this window; closing another one
    // leaves it standing.
    if (auto record = mainVO()->nowWindow().as<rt::DynObject>();
        record && record->get(u"instance").as<rt::Object>().get() == obj.get()) {
        mainVO()->nowWindow(rt::null);
        mainVO()->nowPanelName(u"");
    }
    // Erased before the hiding below, so code that runs during it already finds the window gone
    // from the list.
    openWindows.erase(it);
    if (auto view = rt::as<game::display::IGameSprite>(obj)) {
        view->hideMovie();
    } else {
        obj->setVisible(false);
        if (auto p = obj->parent()) p->removeChild(obj);
    }
    return true;
}

void UIManagerStandIn::nowWindowPanelName(const rt::String& name) {
    // Without a current-window record no list entry is renamed, and only the main VO's panel name
    // changes.
    if (auto record = mainVO()->nowWindow().as<rt::DynObject>()) {
        auto instance = record->get(u"instance").as<rt::DisplayObject>();
        for (auto& w : openWindows)
            if (w.window == instance) w.panelName = name;
    }
    mainVO()->nowPanelName(name);
}

}  // namespace testsupport
