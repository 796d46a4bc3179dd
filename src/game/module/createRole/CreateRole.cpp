/*
 * Lets a new player choose one of six portraits and a name, then creates the role. A draw shuffles
 * names on screen while the server is asked whether one fixed candidate is taken; both buttons
 * stay locked until a free name, the repeat limit or the time limit ends it. A submit is checked
 * locally, then sent, and success stops the timers and moves on after a delay. sieveName_ records
 * that the player typed a name, and portrait clicks then leave it alone. The portrait's header and
 * gender travel together through all of this.
 */
#include "game/module/createRole/CreateRole.h"

#include <cmath>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/controls/CreateRoleController.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/createRole/CreateRoleEvent.h"
#include "game/events/createRole/RepeatNameEvent.h"
#include "game/model/CreateRoleModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/DataEvent.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/FocusEvent.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::createRole {

using common::AppConfig;
using common::CommonNew;
using rt::Ref;
using rt::String;

RT_DEFINE_CLASS(CreateRole, "game.module.createRole.CreateRole") {
    c.implements<ICreateRole>()
        .accessor(u"inputName", &CreateRole::inputName, &CreateRole::setInputName)
        .staticInstance();
}

namespace {

// header goes to the server with the new role; gender chooses the name lists.
struct Portrait {
    const char16_t* header;
    const char16_t* gender;
};
// The order is that of the clips roleId1 to roleId6. The two women's headers are repeated in
// transName, so a change here has to be made there too.
constexpr Portrait kPortraits[6] = {{u"ch_majormale1", u"man"},   {u"ch_majormale4", u"man"},
                                    {u"ch_majorfemale1", u"woman"}, {u"ch_majorfemale2", u"woman"},
                                    {u"ch_majormale2", u"man"},   {u"ch_majormale3", u"man"}};

template <class T>
Ref<T> part(const Ref<rt::DisplayObjectContainer>& in, const char16_t* name) {
    // Throws instead of giving null, because callers use the result at once. A child of the wrong
    // type counts as missing.
    if (!in) throw rt::Error(String(u"CreateRole: no container for ") + name);
    auto found = rt::as<T>(in->getChildByName(name));
    if (!found) throw rt::Error(String(u"CreateRole: the name-input panel lacks ") + name);
    return found;
}

String text(const Ref<rt::Array>& list, std::size_t i) {
    // A missing list or an index past its end gives an empty text, which is what makes pick's 0
    // for an empty list usable.
    return list && i < list->length() ? rt::toString(list->get(i)) : String(u"");
}

std::size_t pick(const Ref<rt::Array>& list) {
    const std::size_t n = list ? list->length() : 0;
    // The random number is below 1, so the index stays below n: with five names, 0.99 gives 4.
    return static_cast<std::size_t>(std::floor(com::norrik::utils::MyRandom::random() * static_cast<double>(n)));
}

}  // namespace

CreateRole::CreateRole(Token) {}

void CreateRole::onCreated(Token) { init(); }

void CreateRole::init() {
    rt::DisplayObject::setName(u"createRole");
    _controller = rt::make<controls::CreateRoleController>();
    // Fires once per start; it ends a draw whose check gets no answer.
    _drawLimit = rt::make<rt::Timer>(DRAW_LIMIT_MS, 1);
    _drawLimit->on(rt::TimerEvent::TIMER, this, &CreateRole::onDrawLimit);
    const ui::Layout layout(common::Constants::UIC_CREATE_ROLE());  // the whole document
    layout.dress(*this);
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    auto* data = common::StaticData::getInstance().get();
    _manSurname = data->maleSurnames();
    _womanSurname = data->femaleSurnames();
    _manName = data->maleNames();
    _womanName = data->femaleNames();

    // The parts can be fetched only now, as the layout build above provides the name-input panel
    // they sit in.
    roleName = part<rt::TextField>(_inputName, u"inputText");
    roleName->on(rt::FocusEvent::FOCUS_IN, this, &CreateRole::onFocusIn);
    roleName->on(rt::FocusEvent::FOCUS_OUT, this, &CreateRole::onFocusOut);
    roleName->on(rt::MouseEvent::CLICK, this, &CreateRole::roleNameClickHandler);
    changeName = part<rt::SimpleButton>(_inputName, u"changeNameBtn");
    changeName->on(rt::MouseEvent::CLICK, this, &CreateRole::changeNameHandler);

    auto kkk = part<rt::MovieClip>(_inputName, u"kkk");
    for (int i = 0; i < 6; ++i) {
        static constexpr const char16_t* kIds[6] = {u"roleId1", u"roleId2", u"roleId3", u"roleId4", u"roleId5", u"roleId6"};
        auto clip = part<rt::MovieClip>(kkk, kIds[i]);
        clip->setButtonMode(true);
        // Kept on the clip itself, so that headrClick can read them from whichever portrait was
        // clicked.
        rt::setProperty(*clip, u"header", String(kPortraits[i].header));
        rt::setProperty(*clip, u"Gender", String(kPortraits[i].gender));
        _roleArr.push_back(clip);
    }
    // 1 + 5r rounded: portraits 1 and 6 a tenth of the time each, the others a fifth.
    const auto n = static_cast<std::size_t>(std::round(1 + 5 * com::norrik::utils::MyRandom::random()));
    // n runs from 1 to 6, hence the - 1. A random 0.5 gives 3.5, rounded to 4, which is the second
    // woman's portrait.
    const Ref<rt::MovieClip>& first = _roleArr[n - 1];
    // buttonMode doubles as the selection mark: false means chosen. setBtnColor and the hover
    // handlers read it, so it has to be set before the loop below colours the clips.
    first->setButtonMode(false);
    _header = kPortraits[n - 1].header;
    _nameFOrM = String(kPortraits[n - 1].gender) == u"woman";
    for (const auto& clip : _roleArr) {
        setBtnColor(*clip);
        clip->setMouseChildren(false);
        clip->on(rt::MouseEvent::CLICK, this, &CreateRole::headrClick);
        clip->on(rt::MouseEvent::MOUSE_OVER, this, &CreateRole::headrOver);
        clip->on(rt::MouseEvent::MOUSE_OUT, this, &CreateRole::headrOut);
    }
    // The submit arrives as the panel's DATA event; no click handler is set on submitBtn here.
    _inputName->on(rt::DataEvent::DATA, this, &CreateRole::inputNameEventHandler);

    // Scaled before the first positioning, which in the app reads the scaled width and height.
    _inputName->setScaleX(AppConfig::APP_LOADING_SCALE());
    _inputName->setScaleY(AppConfig::APP_LOADING_SCALE());
    initPositionResize();
    on(rt::Event::ADDED_TO_STAGE, this, &CreateRole::onAddedToStage);
    on(rt::Event::REMOVED_FROM_STAGE, this, &CreateRole::onRemovedFromStage);
    // If the screen is already on the stage, ADDED_TO_STAGE will not come for this showing, so the
    // resize listener is set here.
    if (stage()) listeners_.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this,
                               &CreateRole::onResize);
}

void CreateRole::onResize(rt::Event& e) { initPositionResize(&e); }

void CreateRole::onAddedToStage(rt::Event&) {
    listeners_.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &CreateRole::onResize);
    // The stage may have changed size while the screen was off it and not listening.
    initPositionResize();
}

void CreateRole::onRemovedFromStage(rt::Event&) {
    listeners_.off(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &CreateRole::onResize);
}

Ref<rt::SimpleButton> CreateRole::submitBtn() const { return part<rt::SimpleButton>(_inputName, u"submitBtn"); }

void CreateRole::show() {
    // A repeated show of an open screen must neither replace the running ticker nor draw another
    // name.
    if (!isShow()) {
        // A repeat count of 0 means no end: it ticks every 100 ms until stopped.
        _timer = rt::make<rt::Timer>(100, 0);
        _timer->on(rt::TimerEvent::TIMER, this, &CreateRole::onTimer);
        // A sent click runs changeNameHandler, so the first name is drawn and checked like later
        // ones. The ticker has to exist by then, as startDraw starts it only if it is there.
        changeName->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
    }
    Module::show();
}

void CreateRole::startup() {
    Module::startup();
    _inputName->gotoAndPlay(u"startup");
}

void CreateRole::reset() {
    Module::reset();
    _inputName->gotoAndPlay(u"reset");
}

void CreateRole::initPositionResize(rt::Event*) {
    // The app centres the panel by its measured size and shifts it by fixed amounts that grow with
    // the scale; elsewhere a 1000 x 600 area is centred.
    if (AppConfig::isApp()) {
        const double scale = AppConfig::APP_LOADING_SCALE();
        const double w = _inputName ? _inputName->width() : 0;
        const double h = _inputName ? _inputName->height() : 0;
        setX((AppConfig::APP_STAGE_WIDTH() - w) / 2 - 300 * scale);
        setY((AppConfig::APP_STAGE_HEIGHT() - h) / 2 - 38 * scale);
    } else {
        // A 1400 x 800 stage gives x = 200 and y = 100 + 18 = 118.
        setX((CommonNew::gameStageWidth() - 1000) / 2);
        setY((CommonNew::gameStageHeight() - 600) / 2 + 18);
    }
}

// ---- portraits -------------------------------------------------------------------------------

void CreateRole::setBtnColor(rt::MovieClip& clip) {
    auto head = rt::as<rt::DisplayObject>(clip.getChildByName(u"head"));
    // A null filter makes an empty list, so no null entry ends up among the filters.
    auto list = [](const auto& filter) {
        auto a = rt::make<rt::Array>();
        if (filter) a->push(rt::Value(filter));
        return a;
    };
    // A portrait's art may come without a separate head.
    if (clip.buttonMode()) {
        // Not chosen: the whole clip is grey and the head loses its glow. The chosen one gets the
        // reverse, and both filters are written each time so that nothing of the former state
        // remains.
        clip.setFilters(list(effects::ASStyle::GRAY_FILTER()));
        if (head) head->setFilters(rt::make<rt::Array>());
    } else {
        clip.setFilters(rt::make<rt::Array>());
        if (head) head->setFilters(list(effects::ASStyle::GLOW_FILTER()));
    }
}

void CreateRole::headrOver(rt::MouseEvent& e) {
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTarget());
    // Only portraits not yet chosen light up; the chosen one has no grey to lift.
    if (clip && clip->buttonMode()) clip->setFilters(rt::make<rt::Array>());
}

void CreateRole::headrOut(rt::MouseEvent& e) {
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTarget());
    // Leaving the chosen portrait must not turn it grey, which matters right after a click, when
    // the pointer is still on it.
    if (!clip || !clip->buttonMode()) return;
    auto gray = rt::make<rt::Array>();
    gray->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    clip->setFilters(gray);
}

void CreateRole::headrClick(rt::MouseEvent& e) {
    auto* clip = dynamic_cast<rt::MovieClip*>(e.currentTarget());
    if (!clip) return;
    // All six go back to unchosen before the clicked one is marked, so exactly one is chosen
    // afterwards, even when the same portrait is clicked twice.
    for (const auto& each : _roleArr) {
        each->setButtonMode(true);
        setBtnColor(*each);
    }
    clip->setButtonMode(false);
    setBtnColor(*clip);
    if (rt::toString(rt::getProperty(*clip, u"Gender")) == u"woman") {
        // With a typed name the second argument is true and the text stays; otherwise a name of
        // the new gender appears at once.
        setName(vo::main::RoleVO::FEMALE, sieveName_);
        _nameFOrM = true;
    } else {
        setName(vo::main::RoleVO::MALE, sieveName_);
        _nameFOrM = false;
    }
    // Has to precede the click sent below: that draw takes its gender from _header through
    // transName.
    _header = rt::toString(rt::getProperty(*clip, u"header"));
    // The name set above has not been checked, so a full draw follows unless the player typed
    // their own.
    if (!sieveName_) changeName->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true));
}

// ---- name draws ------------------------------------------------------------------------------

void CreateRole::setName(const String& gender, bool keep) {
    if (keep) return;
    const bool male = gender == vo::main::RoleVO::MALE;
    const Ref<rt::Array>& names = male ? _manName : _womanName;
    const Ref<rt::Array>& surnames = male ? _manSurname : _womanSurname;
    // Two independent picks, so a given name can meet any surname of the same gender.
    const std::size_t i = pick(names);
    const std::size_t j = pick(surnames);
    roleName->setText(text(names, i) + text(surnames, j));
}

void CreateRole::transName() {
    const bool female = _header == u"ch_majorfemale1" || _header == u"ch_majorfemale2";
    // The false forces a new name; startDraw has cleared sieveName_ by then anyway.
    setName(female ? vo::main::RoleVO::FEMALE : vo::main::RoleVO::MALE, false);
}

void CreateRole::changeNameHandler(rt::MouseEvent&) { startDraw(); }

void CreateRole::startDraw() {
    // From here the name counts as drawn, so a later portrait click may replace it.
    sieveName_ = false;
    // Both buttons are locked so that no second draw or submit starts during the check. endDraw is
    // what unlocks them, so each way out of a draw has to lead there.
    changeName->setMouseEnabled(false);
    submitBtn()->setMouseEnabled(false);
    _bRepeat = true;
    _count = 0;
    if (_timer) _timer->start();  // made by show(), gone after a creation
    setTmpName();
}

void CreateRole::setTmpName() {
    transName();
    // The ticker goes on overwriting the field, so the name under check is kept apart and put back
    // by endDraw.
    _tmpName = roleName->text();
    // Reset before start gives each request the full time, not what the previous one left over.
    _drawLimit->reset();
    _drawLimit->start();
    // Sent last, so that name and time limit are already in place should the answer come back
    // during the dispatch.
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_CREATE_ROLE,
        rt::make<events::createRole::RepeatNameEvent>(replyTo(&CreateRole::onRepeatNameResponse), _tmpName));
}

CreateRole::ReplyFun CreateRole::replyTo(void (CreateRole::*handler)(bool, const Ref<rt::DynObject>&)) {
    // The screen held weakly: a reply after it has gone is dropped.
    return rt::weakly(this, handler);
}

void CreateRole::onTimer(rt::Event&) { transName(); }

// Without this an unanswered request would leave both buttons locked. The name stays unconfirmed;
// if it turns out to be taken, the server's reply to the creation starts a new draw.
void CreateRole::onDrawLimit(rt::Event&) {
    utils::Log::print(this, u"the name check did not answer; the draw ends with", _tmpName);
    endDraw();
}

void CreateRole::onRepeatNameResponse(bool, const Ref<rt::DynObject>& data) {
    // Only is_exists counts; a reply without data is treated as a free name.
    _bRepeat = data && rt::toBoolean(data->get(u"is_exists"));
    // The first name plus MAX_REPEAT further ones are tried. After that the last name stays even
    // if it is taken.
    if (_bRepeat && _count < MAX_REPEAT) {
        ++_count;
        setTmpName();
        return;
    }
    endDraw();
}

void CreateRole::endDraw() {
    // Stopped first, or the time limit could fire after the draw has already ended.
    _drawLimit->stop();
    if (_timer) _timer->stop();  // the name ticker runs only from a show until a creation
    // Written after the ticker has stopped, so the field ends on the checked name and not on a
    // shuffled one.
    roleName->setText(_tmpName);
    changeName->setMouseEnabled(true);
    submitBtn()->setMouseEnabled(true);
}

// ---- typed names and the submit ----------------------------------------------------------------

void CreateRole::onFocusIn(rt::Event&) {
    // The reference is taken only while the name counts as drawn. Drawn "Anna" changed to "Ann"
    // sets sieveName_; a second visit still compares with "Anna", so typing that again clears it.
    if (!sieveName_) oldName = roleName->text();
}

void CreateRole::onFocusOut(rt::Event&) {
    newChangeName = roleName->text();
    // Visiting the field without changing it leaves the name a drawn one.
    sieveName_ = newChangeName != oldName;
}

void CreateRole::roleNameClickHandler(rt::MouseEvent&) {
    // The whole name is selected, so typing replaces it.
    roleName->setSelection(0, static_cast<std::int32_t>(roleName->text().length()));
}

void CreateRole::inputNameEventHandler(rt::Event&) {
    const String name = roleName->text();
    // An empty text means the name is accepted; anything else is the message to show, and nothing
    // is sent.
    const String refusal = model::CreateRoleModelLocator::getInstance()->checkOK(name);
    if (refusal.length() != 0) {
        // The alert's own OK label, without relabelling Alert::OK() for everyone.
        components::Alert::show(refusal, components::Alert::Flags{{common::lang(u"010301")}},
                                [](events::core::CloseEvent&) { components::Alert::resetLabel(); }, true, 0,
                                u"alert3", u"");
        return;
    }
    // The portrait's own gender (not "female" for all six): the server keeps what it is sent.
    const String gender = _nameFOrM ? vo::main::RoleVO::FEMALE : vo::main::RoleVO::MALE;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_CREATE_ROLE,
        rt::make<events::createRole::CreateRoleEvent>(replyTo(&CreateRole::onCreateRoleResponse), name, _header, gender));
}

void CreateRole::onCreateRoleResponse(bool isSuccess, const Ref<rt::DynObject>& data) {
    if (isSuccess) {
        if (_timer) {
            // Taken apart completely: startDraw and endDraw test _timer for null, and the next
            // show of a closed screen makes a new one.
            _timer->off(rt::TimerEvent::TIMER, this, &CreateRole::onTimer);
            _timer->reset();
            _timer.reset();
        }
        _drawLimit->stop();
        _inputName->gotoAndPlay(u"hide");
        // Held in a member, so the timer outlives this call; doNext follows NEXT_DELAY_MS after
        // the "hide" label starts playing.
        _nextTimer = rt::make<rt::Timer>(NEXT_DELAY_MS, 1);
        _nextTimer->addEventListener(rt::TimerEvent::TIMER, this, u"next", [this](rt::Event&) { doNext(); });
        _nextTimer->start();
        return;
    }
    // Missing data, or an error that is not an object, gives null here, and the screen stays as it
    // is.
    auto error = data ? rt::as<rt::DynObject>(data->get(u"error").isObject() ? data->get(u"error").asObject() : nullptr)
                      : nullptr;
    // Only a taken name is handled here: the draw replaces it, even a typed one, and the player
    // has to submit again.
    if (error && rt::toString(error->get(u"type")) == u"ERROR_ROLE_NAME_ALREADY_EXISTS") {
        // A new name of the portrait's gender, checked like any drawn name.
        startDraw();
    }
}

void CreateRole::doNext() {
    // Sent before the login info is requested, while this screen's work is still the current step.
    utils::JSManager::getInstance()->sendBmgCreateRole();
    common::Common::ui()->getLoginInfo();
}

}  // namespace game::module::createRole
