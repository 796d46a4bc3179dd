/*
 * Shows the progress of a module load in a skin clip laid over a blocker. The resource loader's
 * events drive it: the handlers turn them into a bar scale or a line of text through progress and
 * text, which look their parts up by name in the skin. addListenerToRes opens and closes that
 * flow. onAdd and reset form a pair around a showing: the first may take the chat window in, the
 * second asks the HUD to reset it.
 */
#include "game/ui/Layout.h"
#include "game/ui/main/LoadBar.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/MovieManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/events/core/LoadResEvent.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/net/ResultManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "rt/TextField.h"

namespace game::ui::main {

RT_DEFINE_CLASS(LoadBar, "game.ui.main.LoadBar") {}

using common::Common;
using common::CommonNew;
using events::core::LoadResEvent;

LoadBar::LoadBar() {
    _transparency = rt::make<components::ModalTransparency>();
    _transparency->setName(u"transparency");
    addChild(_transparency);
    const rt::String view = ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"loadBar").key(u"view");
    if (!view.isEmpty()) _view = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view));
    if (!_view) throw rt::Error(rt::String(u"LoadBar: the main layout document's loadBar names no view (\"") + view + u"\")");
    _view->setName(u"view");
    addChild(_view);
    if (common::AppConfig::isApp()) {
        // Scaled before initPositionResize runs, so that the centring works with the size after
        // scaling.
        _view->setScaleX(common::AppConfig::tipScale());
        _view->setScaleY(common::AppConfig::tipScale());
    }
    reset();
    initPositionResize();
    _listeners.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &LoadBar::resizeHandler);
}

// Null when the skin is no container or has no child of that name; progress and text then do
// nothing.
rt::Ref<rt::DisplayObject> LoadBar::part(const char16_t* name) const {
    auto clip = rt::as<rt::DisplayObjectContainer>(_view);
    return clip ? clip->getChildByName(name) : nullptr;
}

void LoadBar::initPositionResize() {
    _view->setX((CommonNew::gameStageWidth() - _view->width()) / 2);
    _view->setY((CommonNew::gameStageHeight() - _view->height()) / 2);
}

void LoadBar::resizeHandler(rt::Event&) { initPositionResize(); }

void LoadBar::addListenerToRes(bool value) {
    // Dropping the old connections first means a second call with true can't make a handler run
    // twice per event.
    _resListeners.clear();
    const auto& res = CommonNew::res();
    if (!value || !res) return;
    _resListeners.on(*res, LoadResEvent::FINISH, this, &LoadBar::finishHandler);
    _resListeners.on(*res, LoadResEvent::COMPLETE, this, &LoadBar::completeHandler);
    _resListeners.on(*res, LoadResEvent::PROGRESS, this, &LoadBar::progressHandler);
    _resListeners.on(*res, LoadResEvent::ERROR, this, &LoadBar::errorHandler);
}

void LoadBar::progress(double value) {
    if (auto bar = part(u"bar")) bar->setScaleX(value);
}

void LoadBar::text(const rt::String& value) {
    if (auto field = rt::as<rt::TextField>(part(u"progressText"))) field->setText(value);
}

void LoadBar::onAdd() {
    const auto& ui = Common::ui();
    if (!ui) return;
    auto chat = ui->chat();
    auto chatView = rt::as<rt::DisplayObject>(chat);
    // A non-null chatView also proves chat non-null, so isShow can be called after it.
    if (chatView && chat->isShow() && !common::MovieManager::isGameFirst() && !common::AppConfig::isApp())
        addChild(chatView);
}

void LoadBar::reset() {
    progress(0.001);
    text(u"");
    if (const auto& ui = Common::ui())
        if (auto hud = ui->iGameUI()) hud->resetChat();
}

void LoadBar::errorHandler(LoadResEvent& e) {
    progress(0.001);
    // Kept in a local because hideLoadBar resets the bar, which empties its text before the
    // message is queued below.
    rt::String message = utils::StringUtil::substitute(common::lang(u"010104"), e.caption);
    text(message);
    // Holds a reference to the bar until the handler returns, whatever hideLoadBar lets go of.
    auto keep = self<LoadBar>();
    if (const auto& ui = Common::ui()) {
        ui->hideLoadBar();
        ui->lock(false);
    }
    net::ResultManager::getInstance()->addSingleData(rt::Value(u"2@@" + message), u"");
    utils::GoogleManager::getInstance()->sendLoadResError(e.name);
}

void LoadBar::completeHandler(LoadResEvent&) { progress(1); }

void LoadBar::finishHandler(LoadResEvent& e) { text(utils::StringUtil::substitute(common::lang(u"010103"), e.caption)); }

void LoadBar::progressHandler(LoadResEvent& e) {
    // The bar takes the fraction as it is, while the text gets a truncated per cent: 0.999 scales
    // the bar to 0.999 but reads 99, so 100 can't appear early.
    progress(e.progress);
    text(utils::StringUtil::substitute(common::lang(u"010102"), e.caption, std::trunc(e.progress * 100), e.speed, e.now,
                                       e.sum));
}

}  // namespace game::ui::main
