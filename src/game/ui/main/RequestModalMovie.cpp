/*
 * Keeps a list of pending requests and shows how long the oldest has waited. show adds an entry
 * and starts a per-frame check, hide removes one, and the check compares the oldest entry's age
 * with two limits to choose between the invisible, waiting and failed looks. Past the second limit
 * the check stops itself and the failure notice stays until a button click or a new show. reset is
 * the common way out: it stops the check, takes the overlay off the top layer and empties the
 * list.
 */
#include "game/ui/Layout.h"
#include "game/ui/main/RequestModalMovie.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/ServiceList.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/net/Service.h"
#include "game/ui/main/RequestModalVO.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/JSManager.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/Timing.h"

namespace game::ui::main {

RT_DEFINE_CLASS(RequestModalMovie, "game.ui.main.RequestModalMovie") { c.implements<IRequestModalMovie>(); }

using common::Common;
using common::CommonNew;

namespace {

// requestMovie/<name> of the main layout document ("" when absent).
rt::String layoutText(const char16_t* name) {
    return ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"requestMovie").key(name);
}

// The frame check can't rely on the overlay's own stage, since without a UI manager show doesn't
// attach the overlay at all.
rt::Ref<rt::Stage> uiStage() {
    if (const auto& ui = Common::ui())
        if (auto s = ui->stage()) return s;
    return rt::Stage::getInstance();
}

}  // namespace

const std::vector<rt::String>& RequestModalMovie::EXCLUDE_LIST() {
    using common::ServiceList;
    // Filled on the first call, so it doesn't depend on the order in which static objects of
    // different source files are initialised.
    static const std::vector<rt::String> list{ServiceList::LOGIN_KEEP_ALIVE.actionText(),
                                              ServiceList::LOGIN_TIME.actionText(),
                                              ServiceList::HARBOR_GET_NEARBY.actionText(),
                                              ServiceList::GET_CD_LIST.actionText()};
    return list;
}

RequestModalMovie::RequestModalMovie() {
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &RequestModalMovie::onAddtoStage);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &RequestModalMovie::onRemovedFromStage);
    _transparency = rt::make<components::ModalTransparency>();
    _transparency->setName(u"transparency");
    addChild(_transparency);
    rt::String view = layoutText(u"view");
    if (!view.isEmpty()) _view = rt::as<rt::MovieClip>(utils::Initialization::getInstance(view));
    if (_view) {
        addChild(_view);
        _view->setName(u"requestView");
        // Has no effect yet, because position needs a stage; onAddtoStage calls it again.
        position();
        setVisible(part(u"bg"), false);
        setVisible(part(u"ing"), false);
        if (auto cancel = rt::as<rt::Sprite>(cancelBtn())) {
            cancel->setVisible(false);
            cancel->setButtonMode(true);
            _listeners.on(*cancel, rt::MouseEvent::CLICK, this, &RequestModalMovie::onClick);
            _listeners.on(*cancel, rt::MouseEvent::MOUSE_OVER, this, &RequestModalMovie::onMouseOver);
            _listeners.on(*cancel, rt::MouseEvent::MOUSE_OUT, this, &RequestModalMovie::onMouseOut);
            // Above the veil's background, which the skin draws over it.
            _view->addChild(cancel);
        }
        // Made only together with the skin, so code that uses _closeBtn must first know that _view
        // exists, as show does by returning early.
        _closeBtn = rt::make<components::Button>(CommonNew::config()->getStyle(layoutText(u"closeBtnStyle")),
                                                 common::lang(u"010506"));
        _closeBtn->setName(u"closeBtn");
        _closeBtn->setVisible(false);
        _view->addChild(_closeBtn);
        // Worked out in the skin's own coordinates and therefore before the skin is scaled below:
        // a skin 400 wide and a button 100 wide give x = 150.
        _closeBtn->setX((_view->width() - _closeBtn->width()) / 2);
        _closeBtn->setY(85);
        _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &RequestModalMovie::click_closeBtn);
        if (common::AppConfig::isApp()) {
            _view->setScaleX(common::AppConfig::tipScale());
            _view->setScaleY(common::AppConfig::tipScale());
        }
    }
    _transparency->setAlpha(0.01);
    _serviceList = rt::make<utils::HashMap>();
    setName(u"RequestModalMovie");
}

rt::Ref<rt::DisplayObject> RequestModalMovie::part(const char16_t* name) const {
    return _view ? _view->getChildByName(name) : nullptr;
}

void RequestModalMovie::setVisible(const rt::Ref<rt::DisplayObject>& obj, bool value) {
    if (obj) obj->setVisible(value);
}

void RequestModalMovie::onAddtoStage(rt::Event&) {
    // Keeps a single RESIZE connection even if the overlay is added again.
    _stageListeners.clear();
    if (auto s = stage()) _stageListeners.on(*s, rt::Event::RESIZE, this, &RequestModalMovie::onResize);
    position();
}

void RequestModalMovie::onRemovedFromStage(rt::Event&) { _stageListeners.clear(); }

void RequestModalMovie::onResize(rt::Event&) { position(); }

void RequestModalMovie::position() {
    if (!_view || !stage()) return;
    // The blocker's offset is added so that the skin stays centred relative to it: a game area of
    // 1000 and a skin of 300 give 350 plus the blocker's x.
    _view->setX((CommonNew::gameStageWidth() - _view->width()) / 2 + _transparency->x());
    _view->setY((CommonNew::gameStageHeight() - _view->height()) / 2 + _transparency->y());
}

void RequestModalMovie::show(const rt::String& action) {
    if (!_view) return;
    position();
    for (const auto& excluded : EXCLUDE_LIST())
        if (excluded == action) return;
    // Clears what an earlier time-out left standing, since reset doesn't hide the notice or its
    // buttons.
    setVisible(part(u"failed"), false);
    _closeBtn->setVisible(false);
    setVisible(cancelBtn(), false);
    if (const auto& ui = Common::ui()) ui->addToTopLayer(self<rt::Sprite>());
    auto vo = rt::make<RequestModalVO>();
    vo->action = action;
    vo->time = rt::getTimer();
    _serviceList->add(rt::Value(vo));
    // The flag keeps further requests from adding a second frame listener while one is running.
    if (!_frameCheck) {
        _frameCheck = true;
        _frameListener.on(*uiStage(), rt::Event::ENTER_FRAME, this, &RequestModalMovie::enterFrameHandler);
    }
}

void RequestModalMovie::hide(const rt::String& action) {
    if (!_view) return;
    _serviceList->removeByKey(rt::Value(action));
    // Other requests are still waiting, so the overlay and its check go on.
    if (_serviceList->length() > 0) return;
    auto failed = part(u"failed");
    // After a time-out the list is empty too, but the visible notice must wait for the player's
    // click, so late replies don't take it down.
    if (!failed || !failed->visible()) reset();
}

void RequestModalMovie::stopFrameCheck() {
    // Flag and connection change together; if the flag stayed true, the next show would not start
    // the check again.
    _frameCheck = false;
    _frameListener.clear();
}

void RequestModalMovie::enterFrameHandler(rt::Event&) {
    if (_serviceList->length() == 0) return;
    // Only the oldest entry counts, so new requests don't restart the wait; once it is removed,
    // the next oldest sets the age, and the waiting look may disappear again.
    auto oldest = _serviceList->getValueByIndex(0).as<RequestModalVO>();
    const double elapsed = std::trunc(rt::getTimer() - (oldest ? oldest->time : 0));
    const double ing = CommonNew::netIngTime();
    const double fail = CommonNew::netFailTime();
    // Both looks are switched off and then on again as the age demands. With limits of 1000 and
    // 10000 ms, an age of 500 shows neither, 1000 shows both, and 10000 keeps "bg" but swaps "ing"
    // for the failure notice.
    setVisible(part(u"bg"), false);
    setVisible(part(u"ing"), false);
    if (elapsed >= ing) {
        if (const auto& ui = Common::ui()) ui->addToTopLayer(self<rt::Sprite>());
        setVisible(part(u"bg"), true);
    }
    if (elapsed >= ing && elapsed < fail) setVisible(part(u"ing"), true);
    _transparency->setAlpha(elapsed >= ing ? 0.2 : 0.01);
    if (elapsed < fail) return;

    // Time-out: the pending list is forgotten before the channels close, so the hides their
    // closing makes find nothing and leave the notice standing.
    stopFrameCheck();
    setVisible(part(u"failed"), true);
    // The label has to be chosen before the list is cleared, as hasGetLoginInfo searches it;
    // afterwards the label is the sole record that the login request was pending.
    _closeBtn->setLabel(common::lang(hasGetLoginInfo() ? u"010507" : u"010506"));
    _serviceList->clear();
    net::Service::closeAllChannel();
    setVisible(cancelBtn(), true);
    _closeBtn->setVisible(true);
}

bool RequestModalMovie::hasGetLoginInfo() const {
    const rt::String login = common::ServiceList::LOGIN_GET_LOGIN_INFO.actionText();
    for (int i = 0; i < _serviceList->length(); ++i) {
        auto vo = _serviceList->getValueByIndex(i).as<RequestModalVO>();
        if (vo && vo->action == login) return true;
    }
    return false;
}

// Closes no channel, so requests already sent go on without the overlay.
void RequestModalMovie::reset() {
    stopFrameCheck();
    if (const auto& ui = Common::ui()) ui->removeToTopLayer(self<rt::Sprite>());
    _serviceList->clear();
}

void RequestModalMovie::onClick(rt::MouseEvent&) { reset(); }

void RequestModalMovie::click_closeBtn(rt::MouseEvent&) {
    reset();
    // The label survives reset, so it can still tell here whether the page should reload.
    if (_closeBtn->label() == common::lang(u"010507")) utils::JSManager::getInstance()->reload();
}

void RequestModalMovie::onMouseOver(rt::MouseEvent&) {
    if (auto cancel = cancelBtn()) cancel->setFilterList({utils::glow::rimFilter(0xFFCC00)});
}

void RequestModalMovie::onMouseOut(rt::MouseEvent&) {
    // An empty array removes the rim that onMouseOver put on.
    if (auto cancel = cancelBtn()) cancel->setFilters(rt::make<rt::Array>());
}

}  // namespace game::ui::main
