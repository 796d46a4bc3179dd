/*
 * Runs the corps battle scene: an outer and an inner map, the player's own ship, up to ten other
 * ships, and the props used on them. _inner says which map shows. Battle notices enter as text
 * through addCorpsText, are parsed, announced and queued, and updateNearbyRoleShip then applies
 * the queue to ships and model. A change of the nearby players' map takes another path: load the
 * pictures, then rebuild the layer in addOtherShip. The model's selected prop steers glow, pointer
 * picture and clicks. startup binds the model and adds listeners; reset undoes both.
 */
#include "game/module/corps/Corps.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/corps/CorpsAttackRoleEvent.h"
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/module/corps/CorpsPropItem.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/fight/FightNumberText.h"
#include "game/module/gameUI/MouseTipPanel.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/navigate/RoleInfoToolTip.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "com/norrik/utils/MyDrawUtil.h"
#include "com/norrik/utils/MyRandom.h"
#include "rt/Graphics.h"
#include "rt/XML.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIPositionManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/events/corps/CorpsQuitEvent.h"
#include "game/model/CorpsModelLocator.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corps/CorpsPropsInfo.h"
#include "game/module/corps/CorpsRankInfo.h"
#include "game/module/corps/InnerCorps.h"
#include "game/module/corps/InnerCorpsFortBar.h"
#include "game/module/corps/OutCorps.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/net/ResultManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/corps/CorpsAttackRoleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

RT_DEFINE_CLASS(Corps, "game.module.corps.Corps") {
    c.implements<ICorps>()
        .staticInstance()
        .var(u"corpsTopBar", &Corps::corpsTopBar)
        .var(u"innerBtn", &Corps::innerBtn)
        .var(u"outterBtn", &Corps::outterBtn)
        .var(u"quitBtn", &Corps::quitBtn);
}

using common::Common;
using common::lang;

namespace {

rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }

// Names a part and adds it to the parent. With an entry name that the layout knows, the layout
// places it; with a null or unknown entry it is simply added as the topmost child so far.
template <class T>
rt::Ref<T> part(const ui::Layout& layout, rt::Ref<T> view, const char16_t* name, const char16_t* entry, rt::Sprite& parent) {
    view->setName(name);
    if (entry && !layout.entry(entry).empty()) return layout.place(view, entry, parent, name);
    parent.addChild(view);
    return view;
}

void setShown(const rt::Ref<rt::DisplayObject>& d, bool on) { d->setVisible(on); }

// Moves a child to the last index of its parent, where it draws above its siblings. A null object
// or one without a parent is left alone.
void toTop(const rt::Ref<rt::DisplayObject>& d) {
    if (!d) return;
    if (auto p = d->parent()) p->setChildIndex(d, p->numChildren() - 1);
}

}  // namespace

Corps::Corps(Token) { setName(u"corps"); }

// Builds the parts once; startup and reset then only show and hide them. The order sets the
// drawing order: the layout's children come first, so the maps added afterwards lie above them,
// which is why the buttons are raised with toTop later.
void Corps::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText, Layout::Kind::Button});
    nameTextField = rt::as<rt::TextField>(corpsTopBar->getChildByName(u"nameTextField"));
    _outCorps = part(layout, rt::make<OutCorps>(), u"_outCorps", nullptr, *this);
    _innerCorps = part(layout, rt::make<InnerCorps>(), u"_innerCorps", nullptr, *this);
    _corpsArenaInfo = part(layout, rt::make<CorpsRankInfo>(), u"_corpsArenaInfo", u"corpsArena", *this);
    _corpsInfo = part(layout, rt::make<CorpsInfo>(), u"_corpsInfo", u"corpsInfo", *this);
    _corpsProps = part(layout, rt::make<CorpsPropsInfo>(), u"_corpsProps", u"corpsPropsInfo", *this);
    _corpsProps->hide();
    _outCorps->hide();
    _innerCorps->hide();
    otherShipLayer = rt::make<rt::Sprite>();
    otherShipLayer->setName(u"otherShipLayer");
    otherShipLayer->setMouseEnabled(false);
    // The layer is a child of the inner map, so the other ships move with that map when it is
    // dragged and vanish when it is hidden.
    _innerCorps->addChild(otherShipLayer);
    const auto& main = mainVO();
    _nearbyHashMapChangeBind = _bindings.setter(main, u"guildBattleNearbyHashMap", this, &Corps::nearbyHashMapChange);
    // The binding is made once and switched off again at once; startup binds it and reset unbinds
    // it, so nearby players are followed only while the scene is open.
    _nearbyHashMapChangeBind->unbind();
    // The own ship: its picture layer and its text layer (drawn with the battle's ships).
    _roleShipSprite = rt::make<mainHarbor::ShipSprite>();
    _roleShipSprite->setName(u"_roleShipSprite");
    _innerCorps->addChild(_roleShipSprite);
    // Unlike the other two bindings this one is not unbound in reset, so clearing the selection
    // there still reaches selectChangePropsHandler, which removes the picture at the pointer.
    _bindings.setter(corpsVO(), u"selectCorpsPropVO", this, &Corps::selectChangePropsHandler);
    setTween();
    _propsImg = part(layout, rt::make<rt::Sprite>(), u"_propsImg", u"propsImg", *this);
    _innerCorpsFortBar = part(layout, rt::make<InnerCorpsFortBar>(), u"_innerCorpsFortBar", u"innerCorpsFortBar", *this);
    roleDataChangeBind = _bindings.setter(corpsVO(), u"effectRoleVO", this, &Corps::roleDataChange);
    roleDataChangeBind->unbind();
    // Runs after the parts exist, since it places them as a group and skips the placing when one
    // is missing.
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _resize.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Corps::onStageResize);
}

void Corps::setFortImgVisible(bool value) { _innerCorps->setFortImgVisible(value); }

rt::Ref<rt::tween::TweenMax> Corps::bossTweenMax() const { return _innerCorps->bossTweenMax(); }

rt::Point Corps::roleShipSpritePoint() const {
    return rt::Point(_roleShipSprite->x(), _roleShipSprite->y());
}

// Puts the own ship at its fixed place and makes it sway: the picture layer drifts from (0, 0) to
// (5, 5) in 1.2 seconds and back, without end. Only shipLayer moves, so the texts and the hit box
// stay still under the pointer.
void Corps::setTween() {
    _roleShipSprite->setX(Common::APP_WIDTH_DISTANCE + 540);
    _roleShipSprite->setY(Common::APP_HEIGHT_DISTANCE + 270);
    // Killed with the own ship's picture on every entry: a killed tween plays no more.
    if (!_shipTween || _shipTween->killed())
        _shipTween = rt::tween::TweenMax::fromTo(_roleShipSprite->shipLayer, 1.2, {{u"x", 0}, {u"y", 0}},
                                                 {{u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1},
                                                  {u"ease", rt::tween::Sine::easeInOut}});
    _shipTween->play();
}

// Strips the own ship down to an empty sprite. The sprite itself and its role stay; the tween is
// killed here and made anew by setTween. It needs the tween to exist, which onCreated ensures
// through setTween.
void Corps::clearRoleShip() {
    _shipTween->kill();
    _roleShipSprite->shipLayer->removeChildren();
    _roleShipSprite->textSprit->removeChildren();
    _roleShipSprite->listeners.clear();
    if (const auto hit = _roleShipSprite->getChildByName(u"hit")) _roleShipSprite->removeChild(hit);
}

// Sets the opposite of the wanted map because changeSceneHandler flips the flag: in the corps
// scene true becomes false and the outer map shows.
void Corps::enterOutFort() {
    _inner = true;
    changeSceneHandler();
}

// The mirror case of enterOutFort: in the corps scene false is flipped to true and the inner map
// shows.
void Corps::enterInnerFort() {
    _inner = false;
    changeSceneHandler();
}

// Shows one map and hides the other, together with what belongs to the inner map. The own ship is
// loaded only for the inner map and only if the sprite holds none, so a repeated call does not
// load it twice.
void Corps::showMaps(bool inner) {
    setShown(outterBtn, inner);
    if (inner) {
        _outCorps->hide();
        _innerCorps->show();
    } else {
        _outCorps->show();
        _innerCorps->hide();
    }
    setShown(otherShipLayer, inner);
    setShown(_roleShipSprite, inner);
    if (inner && !_roleShipSprite->hasShip()) updataFlagShip(mainVO() ? mainVO()->role() : nullptr);
}

// Switches between the two maps. The prop selection goes first, since its glow and pointer picture
// refer to the ships of the map being left; the own ship is emptied so that showMaps loads it
// afresh. Outside the corps scene no map is switched.
void Corps::changeSceneHandler() {
    corpsVO()->selectCorpsPropVO(nullptr);
    clearRoleShip();
    const auto& main = mainVO();
    if (!main || main->nowScene() != common::SceneName::CORPS) return;
    _inner = !_inner;
    showMaps(_inner);
    // The maps lie above the buttons in the drawing order unless the buttons are raised.
    toTop(innerBtn);
    toTop(outterBtn);
    toTop(quitBtn);
}

void Corps::onInnerBtn(rt::MouseEvent&) { changeSceneHandler(); }

rt::Ref<rt::DisplayObject> Corps::shownMap() const {
    return _inner ? rt::Ref<rt::DisplayObject>(_innerCorps) : rt::Ref<rt::DisplayObject>(_outCorps);
}

// Places the parts for the current stage size and makes the visible map draggable and scalable. It
// runs once at creation and again on each stage resize.
void Corps::initPositionResize() {
    auto list = rt::make<rt::Array>();
    // The parts are passed as a plain list without names, so their order is all that tells them
    // apart; keep it when adding one.
    for (const rt::Ref<rt::DisplayObject>& d :
         std::initializer_list<rt::Ref<rt::DisplayObject>>{_outCorps, _innerCorps, _corpsInfo, _corpsArenaInfo, corpsTopBar,
                                                           outterBtn, _corpsProps, otherShipLayer, _innerCorpsFortBar})
        list->push(rt::Value(d));
    // Without every part (an incomplete layout) there is nothing to place.
    bool complete = true;
    // A missing part gives null here and turns the flag false for good.
    for (const rt::Value& v : list->items()) complete = complete && v.as<rt::DisplayObject>();
    if (complete) common::UIPositionManager::getInstance()->initCoprsHandler(list);
    const auto map = shownMap();
    Common::ui()->startMapDrag(map);
    common::AppManager::getInstance()->initSceneIncreaseHandler(map);
}

void Corps::onStageResize(rt::Event&) { initPositionResize(); }

// Opens the scene: bind the model, settle which map may show, draw it, then add the listeners.
// reset is the counterpart.
void Corps::startup() {
    Module::startup();
    roleDataChangeBind->bind();
    // The top bar's picture may lack the name field.
    if (nameTextField) nameTextField->setHtmlText(lang(u"3000006"));
    _nearbyHashMapChangeBind->bind();
    // A requested inner map needs the player's fort with a boss.
    const auto vo = corpsVO();
    // Checked only when the corps data has arrived; until then the requested map stands. With data
    // present, a missing fort, a missing boss or boss id 0 falls back to the outer map.
    if (vo && vo->corpsInfoVO() && vo->fortsHashMap()) {
        auto fort = vo->currentFort();
        if (!fort || !fort->boss || fort->boss->boss_id == 0) _inner = false;
    }
    // Emptied before showMaps, which loads the own ship only into an empty sprite; this way each
    // opening fetches the current flagship.
    clearRoleShip();
    showMaps(_inner);

    Common::ui()->startMapDrag(_innerCorps);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_innerCorps);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_outCorps);
    // Dropping old listeners first keeps a second startup without a reset from handling each click
    // twice.
    _listeners.clear();
    _listeners.on(*innerBtn, rt::MouseEvent::CLICK, this, &Corps::onInnerBtn);
    _listeners.on(*outterBtn, rt::MouseEvent::CLICK, this, &Corps::outterBtnClickHandler);
    _listeners.on(*quitBtn, rt::MouseEvent::CLICK, this, &Corps::quitBtnClickHandler);
    model::CorpsModelLocator::getInstance()->initEnterData();
    _corpsInfo->show();
    _corpsArenaInfo->show();
    toTop(otherShipLayer);
    _corpsProps->show();
    toTop(innerBtn);
    toTop(outterBtn);
    // Clicks and moves are heard on the stage, not on this module, because the picture at the
    // pointer must follow everywhere and a click anywhere may drop the selected prop.
    if (auto stage = Common::ui()->stage()) {
        _listeners.on(*stage, rt::MouseEvent::CLICK, this, &Corps::stageClickHandler);
        _listeners.on(*stage, rt::MouseEvent::MOUSE_MOVE, this, &Corps::stageMouseMoveHandler);
    }
}

// Closes the scene. Parts and the two model bindings are switched off but kept for the next
// startup, and the stage listeners go, so the hidden module no longer reacts to the pointer.
void Corps::reset() {
    Module::reset();
    _corpsInfo->hide();
    _outCorps->hide();
    _innerCorps->hide();
    _corpsProps->hide();
    // The button and stage handlers go together.
    _listeners.clear();
    _nearbyHashMapChangeBind->unbind();
    // Clears the shared selection while its binding still works, so that glow and pointer picture
    // do not survive into the next opening.
    corpsVO()->selectCorpsPropVO(nullptr);
    roleDataChangeBind->unbind();
    const auto& ui = Common::ui();
    ui->stopMapDrag(_innerCorps);
    ui->stopMapDrag(_outCorps);
    _corpsArenaInfo->setVisible(false);
}

// Does not switch the map itself but asks for it through an event. updateNearbyRoleShip sends the
// same event when the own ship is sunk as defender.
void Corps::outterBtnClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsEnterEvent>(0u, false));
}

// Leaving takes two steps: this only asks, and closeHandler sends the quit event if the answer is
// OK.
void Corps::quitBtnClickHandler(rt::MouseEvent&) {
    components::Alert::show(vo::item::ItemBasicVO::getColor(lang(u"3000035"), u"ff1e00"),
                            std::vector<rt::String>{components::Alert::OK(), components::Alert::CANCEL()},
                            rt::weakly(this, &Corps::closeHandler), true, 0, u"alert3", u"");
}

// Closing the question without an answer, or with Cancel, leaves the player in the battle.
void Corps::closeHandler(events::core::CloseEvent& e) {
    if (e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsQuitEvent>());
}

// Splits the text into notices and each notice into fields, whose meaning depends on their
// position. A short notice fills only what it has, fields after index 12 are ignored, and an empty
// text gives an empty list.
std::vector<Corps::NoticeRecord> Corps::parseCorpsText(const rt::String& value) {
    using vo::corps::CorpsAttackRoleVO;
    using vo::corps::CorpsAttackSimpleVO;
    std::vector<NoticeRecord> out;
    if (value.isEmpty()) return out;
    const auto number = [](const rt::String& t) { return rt::toNumber(rt::Value(t)); };
    for (const rt::String& text : value.split(utils::SystemManager::SYSTME_PARAM_SPLIT)) {
        auto vo = rt::make<CorpsAttackSimpleVO>();
        NoticeRecord record{vo, false};
        const auto fields = text.split(utils::SystemManager::SYSTEM_SPLIT);
        bool role = false;
        const auto& att = vo->attackRole;
        const auto& def = vo->defenceRole;
        for (std::size_t i = 0; i < fields.size() && i <= 12; ++i) {
            const rt::String& f = fields[i];
            switch (i) {
                case 0:
                    vo->category = f;
                    // Field 0 decides how the rest is read, so it must be handled before the
                    // others, as the loop's order ensures.
                    role = f == CorpsAttackSimpleVO::ROLE;
                    if (role) {
                        att->category = CorpsAttackSimpleVO::ATTACK;
                        def->category = CorpsAttackSimpleVO::DEFENCE;
                    }
                    break;
                case 1:
                    vo->id = f;
                    if (role) att->id = f;
                    break;
                case 2:
                    // In a role notice field 2 is the attacker's name and field 3 the type, so the
                    // numbers read from them here mean nothing; addCorpsText uses these two
                    // numbers only for boss notices.
                    vo->bloods = number(f);
                    if (role) att->name = f;
                    break;
                case 3:
                    vo->life = number(f);
                    if (role) att->type = f;
                    break;
                default:
                    // Notices of other categories end with field 3; the fields from 4 on exist for
                    // fights between two players.
                    if (!role) break;
                    switch (i) {
                        case 4: att->bloods = number(f); break;
                        case 5: att->life = number(f); break;
                        case 6: def->id = f; break;
                        case 7: def->name = f; break;
                        case 8: def->type = f; break;
                        case 9: def->bloods = number(f); break;
                        case 10: def->life = number(f); break;
                        case 11: vo->battle_id = f; break;
                        case 12:
                            vo->winTimes = rt::toUint32(rt::Value(f));
                            // The streak mark depends on the field being present, not on its
                            // value: a role notice of 12 fields has none, one of 13 fields has it.
                            record.streak = true;
                            break;
                    }
            }
        }
        out.push_back(std::move(record));
    }
    return out;
}

// Handles each notice in three independent steps: announce a winning streak, update a boss, report
// and queue a fight between players. The ships change only after the loop, when the whole queue is
// applied at once.
void Corps::addCorpsText(const rt::String& value) {
    using vo::corps::CorpsAttackSimpleVO;
    if (value.isEmpty()) return;
    const auto records = parseCorpsText(value);
    if (records.empty()) return;
    auto system = utils::SystemManager::getInstance();
    auto esc = com::norrik::utils::MyStringUtils::getInstance();
    // Player names go into HTML text, so they are escaped before the colour tag is put around
    // them.
    const auto colour = [&](const rt::String& t) { return vo::item::ItemBasicVO::getColor(esc->escapeHtml(t), u"00ffff"); };
    const auto main = mainVO();
    const auto corps = corpsVO();
    for (const auto& [vo, streak] : records) {
        const auto& att = vo->attackRole;
        const auto& def = vo->defenceRole;
        if (streak) {
            rt::String text;
            // The side with life 0 lost, and the winner is named first: attacker at 0 with
            // winTimes 3 gives the defender, the attacker, then 3.
            if (att->life == 0)
                text = utils::StringUtil::substitute(lang(u"3000139"), colour(def->name), colour(att->name),
                                                     colour(rt::toString(rt::Value(vo->winTimes))));
            else if (def->life == 0)
                text = utils::StringUtil::substitute(lang(u"3000139"), colour(att->name), colour(def->name),
                                                     colour(rt::toString(rt::Value(vo->winTimes))));
            // Neither side sunk: there is no streak to announce.
            if (!text.isEmpty()) system->addChatDisplay(text);
        }
        // A boss notice without damage changes nothing. A defeat is handled in whatever scene the
        // player is, while the map is redrawn only in the corps scene.
        if (vo->category == CorpsAttackSimpleVO::BOSS && vo->bloods != 0) {
            if (vo->life <= 0) notifyGameStop(vo);
            if (main && main->nowScene() == common::SceneName::CORPS) {
                if (_inner) {
                    const auto fort = corps->currentFort();
                    // The inner map shows a single boss, so notices about bosses of other forts
                    // are passed over. The id arrives as text and is compared as a number: "12"
                    // matches boss 12, and text that is no number matches none.
                    if (fort && fort->boss && rt::parseInt(vo->id, 10) == static_cast<double>(fort->boss->boss_id))
                        _innerCorps->updateBossInfo(vo);
                } else {
                    _outCorps->updateFortInfo(vo);
                }
            }
        }
        if (vo->category == CorpsAttackSimpleVO::ROLE) {
            // The battle id travels inside the link as the event text after the "@", so a click on
            // the chat line can name the battle.
            const rt::String link = com::norrik::utils::MyString::getEventHtmlString(
                vo::item::ItemBasicVO::getColor(u"<u>" + lang(u"3000084") + u"</u>", u"00ffff"),
                rt::String(gameUI::chatnew::ChatItem::SHOW_SHARE_BATTLE) + u"@" + esc->escapeHtml(vo->battle_id));
            const rt::String& uid = Common::uid();
            if (att->id == uid) {
                const rt::String text = utils::StringUtil::substitute(lang(u"3000101"), esc->escapeHtml(def->name), esc->escapeHtml(att->type));
                // The attacker's own report is not sent to the chat here but stored in
                // corpsAttackString, and only if there is a battle to link to. The defender's
                // report below goes out at once, with the link only if a battle id came.
                if (!vo->battle_id.isEmpty()) system->corpsAttackString = text + link;
            }
            if (def->id == uid) {
                const rt::String text = utils::StringUtil::substitute(lang(u"3000072"), esc->escapeHtml(att->name), esc->escapeHtml(def->type));
                system->addChatDisplay(vo->battle_id.isEmpty() ? text : text + link);
            }
            // Both sides are queued, whoever they are; updateNearbyRoleShip sorts out which of
            // them have a ship on the map.
            roleHashMap.push_back(att);
            roleHashMap.push_back(def);
        }
    }
    updateNearbyRoleShip();
}

void Corps::updateNearbyRoleShip() {
    // Taken as a whole, so that a notice handled from inside one leaves nothing behind.
    auto queue = std::move(roleHashMap);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before new notices can be added.
    roleHashMap.clear();
    const auto corps = corpsVO();
    const auto main = mainVO();
    for (const auto& r : queue) {
        // The update comes before the removal: the number showing the loss is placed at the ship,
        // which must still be on the layer to be found.
        updateRoleInfo(r);
        if (r->life == 0) removeRoleById(r->id);
        if (r->id == Common::uid()) {
            // The own strength is kept in the corps data as well; onMouseOver copies it from there
            // into the tooltip.
            if (corps->corpsInfoVO()) corps->corpsInfoVO()->left_sailors = r->life;
            // Only a defeat as defender inside the inner map sends the player out, with a message
            // and the enter event. A defeat as attacker just updates the strength.
            if (r->life == 0 && main && main->nowScene() == common::SceneName::CORPS && _inner &&
                r->category == vo::corps::CorpsAttackSimpleVO::DEFENCE) {
                net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000060")), u"");
                mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                                rt::make<events::corps::CorpsEnterEvent>(0u, false));
            }
        }
    }
}

// Writes the remaining strength of one fighter into the nearby map and onto the ship, and shows
// the loss. A player who is neither nearby nor the own one is ignored.
void Corps::updateRoleInfo(const rt::Ref<vo::corps::CorpsAttackRoleVO>& r) {
    if (!r) return;
    const auto main = mainVO();
    if (const auto nearby = main ? main->guildBattleNearbyHashMap() : nullptr)
        for (int i = 0; i < nearby->length(); ++i) {
            auto role = nearby->getValueByIndex(i).as<vo::main::RoleVO>();
            if (!role || role->uid != r->id) continue;
            role->left_sailors = r->life;
            if (const auto ship = getOtherShipById(r->id)) {
                // The ship may hold another role object than the nearby map does, so both are set.
                if (ship->role) ship->role->left_sailors = r->life;
                addTextFieldMc(r, false);
            }
            break;
        }
    if (r->id == Common::uid()) addTextFieldMc(r, true);
}

// Takes a sunk player out of the model and off the screen. The two searches are separate because a
// player can be in the nearby map without a ship: only ten are drawn.
void Corps::removeRoleById(const rt::String& id) {
    const auto main = mainVO();
    const auto nearby = main ? main->guildBattleNearbyHashMap() : nullptr;
    for (int i = 0; nearby && i < nearby->length(); ++i) {
        auto role = nearby->getValueByIndex(i).as<vo::main::RoleVO>();
        if (role && role->uid == id) {
            // Removing shifts the later indices, so the loop ends right after it.
            nearby->removeByIndex(i);
            break;
        }
    }
    if (const auto ship = getOtherShipById(id)) {
        // Killed before the removal, since the ship's sway repeats without end and would not stop
        // by itself.
        ship->kill();
        if (auto p = ship->parent()) p->removeChild(ship);
    }
}

// Ends the corps activity on the client when a boss falls. This applies only if the boss stands in
// a fort of the FORT_INTER_DEFENCE category; the fall of any other boss returns without effect.
void Corps::notifyGameStop(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    const auto forts = corpsVO()->fortsHashMap();
    const auto main = mainVO();
    if (!forts || forts->length() == 0 || vo->life > 0 || !main || !main->worldGameHashMap() ||
        main->worldGameHashMap()->length() == 0)
        return;
    bool found = false;
    for (int i = 0; i < forts->length() && !found; ++i) {
        auto fort = forts->getValueByIndex(i).as<vo::corps::CorpsFortVO>();
        // The boss id is turned into text here because the notice carries its id as text.
        found = fort && fort->boss && rt::toString(rt::Value(fort->boss->boss_id)) == vo->id &&
                fort->category == vo::corps::CorpsFortVO::FORT_INTER_DEFENCE;
    }
    if (!found) return;
    auto game = utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(utils::WorldGameActivityManager::GAME_CATEGORY_CORPS);
    if (!game) return;
    // With both remaining times at zero the activity counts as run out; the bid record and its
    // display are removed along with it.
    game->left = 0;
    game->left_seconds = 0;
    main->guildBidWorldGameSimpleVO(nullptr);
    const auto& ui = Common::ui();
    if (auto gameUI = ui->iGameUI())
        if (gameUI->getRoleInfo()) gameUI->hideGuildBattleBid();
}

// ---- the ships ----

namespace {

// Gives null both when the ship table is not loaded and when it lacks the id, so callers need one
// test for the two cases.
rt::Ref<vo::shipyard::ShipSimpleVO> shipRecord(std::uint32_t flagshipId) {
    const auto table = common::StaticData::getInstance()->shipsStaticData();
    return table ? table->getValueByKey(rt::Value(flagshipId)).as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

rt::String fightUnitsVersion() {
    const auto& config = common::CommonNew::config();
    auto entry = config ? config->getResConfig(u"fightUnits") : nullptr;
    return entry ? entry->attribute(u"version") : rt::String(u"");
}

// Only queues the picture; nothing is fetched until the caller runs load on the same resource
// object. A missing queue or record is skipped.
void queueShip(const rt::Ref<common::interfaces::IResource>& res, const rt::Ref<vo::shipyard::ShipSimpleVO>& ship) {
    if (res && ship)
        res->addRes(ship->name, utils::ImgUrlUtil::getFightShip(ship->name), common::Constants::RES_TYPE_CLA, fightUnitsVersion());
}

// The invisible hit box of a ship: 75 x 85 from (20, 20), in a holder at (100, 70).
rt::Ref<rt::Sprite> hitBox() {
    auto hit = rt::make<rt::Sprite>();
    hit->setName(u"hit");
    // Alpha 0 draws nothing visible, yet the filled area is what takes the pointer. With the
    // holder's position the box covers x from 120 to 195 and y from 90 to 175 within the ship.
    hit->graphicsRef().beginFill(0x00FF00, 0);
    hit->graphicsRef().drawRect(20, 20, 150 / 2, 170 / 2);
    hit->graphicsRef().endFill();
    hit->setX(100);
    hit->setY(70);
    return hit;
}

// Creates one text line on the ship's text layer, styled by the layout entry of the same name. The
// text layer does not sway with the picture.
rt::Ref<display::GameTextField> shipText(mainHarbor::ShipSprite& ship, const ui::Layout& block, const char16_t* name) {
    auto text = rt::make<display::GameTextField>(0, false, false, u"left");
    text->setName(name);
    utils::Initialization::init(text, ship.textSprit.get(), rt::null, block.entry(name).property());
    return text;
}

// Distances of the three text lines from the wake marker; negative values lie to the left or
// above.
struct Offsets {
    double nameX, nameY, titleX, titleY, effectX, effectY;
};

// The name, title-and-level and effects lines of a ship, placed from the picture's wake marker.
void shipTexts(mainHarbor::ShipSprite& ship, const ui::Layout& block, const rt::Ref<rt::DisplayObject>& picture,
               const rt::Ref<vo::main::RoleVO>& role, const Offsets& at, bool other) {
    const auto name = shipText(ship, block, u"name");
    const auto title = shipText(ship, block, u"peerage");
    ship.effect = shipText(ship, block, u"effect");
    const auto container = rt::as<rt::DisplayObjectContainer>(picture);
    // A picture without a "tailing" child counts as having its marker at (0, 0), so the offsets
    // alone then place the lines.
    const auto marker = container ? container->getChildByName(u"tailing") : nullptr;
    const double tx = marker ? marker->x() : 0, ty = marker ? marker->y() : 0;
    if (role) {
        // Another player's name is coloured through HTML and must be escaped; the own name is set
        // as plain text and needs neither.
        if (other)
            name->setHtmlText(vo::item::ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(role->nickname), u"ff1e00"));
        else
            name->setText(role->nickname);
        title->setHtmlText(mainHarbor::MainHarbor::getTitleStr(role->tag_id) + u" <font color='#ffffff'>Lv" +
                           rt::toString(rt::Value(role->level)) + u"</font>");
        ship.effect->setHtmlText(role->effectString());
    }
    // With the marker at (30, 40) and the offsets of an own attacking ship, the name lands at (30,
    // 100), the title at (30, 120) and the effects at (30, 0).
    name->setX(tx + at.nameX);
    name->setY(ty + at.nameY);
    title->setX(tx + at.titleX);
    title->setY(ty + at.titleY);
    ship.effect->setX(tx + at.effectX);
    ship.effect->setY(ty + at.effectY);
}

bool ownRole(const rt::Ref<vo::main::RoleVO>& role) { return role && role->uid == Common::uid(); }

// The listeners sit on the hit box, whose parent is the ship. Gives null if the target is no
// display object or lies in something other than a ship.
rt::Ref<mainHarbor::ShipSprite> shipOfHit(rt::Object* target) {
    const auto hit = target ? target->self<rt::DisplayObject>() : nullptr;
    return hit ? rt::as<mainHarbor::ShipSprite>(hit->parent()) : nullptr;
}

void mouseTip(const rt::String& text) { gameUI::MouseTipPanel::getInstance()->setString(text); }
void hideMouseTip() { gameUI::MouseTipPanel::getInstance()->removeEvent(rt::null); }

}  // namespace

// Remembers role and ship record, then loads the picture; the drawing follows in addShip once the
// load reports back. Without a record there is nothing to load and the ship stays empty.
void Corps::updataFlagShip(const rt::Ref<vo::main::RoleVO>& value) {
    if (!value) return;
    _shipSimpleVO = shipRecord(value->flagship_id);
    _roleVO = value;
    if (!_shipSimpleVO) {
        utils::debug::Debug::clear();
        utils::debug::Debug::trace(u"没有船？updataFlagShipID:", value->flagship_id);
        return;
    }
    const auto& res = common::CommonNew::res();
    if (!res) return;
    queueShip(res, _shipSimpleVO);
    res->load(rt::weakly(this, &Corps::addShip));
}

void Corps::addShip() {
    // The load ends later, and by then the player may have changed to the outer map, where no own
    // ship is drawn.
    if (!_inner) return;
    auto& ship = *_roleShipSprite;
    // Emptied again although clearRoleShip has done so, because two loads may finish one after the
    // other and would otherwise leave two pictures, doubled texts and two hit boxes.
    ship.shipLayer->removeChildren();
    ship.textSprit->removeChildren();
    ship.listeners.clear();
    if (const auto old = ship.getChildByName(u"hit")) ship.removeChild(old);
    const auto layout = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/roleShip");
    const auto info = corpsVO()->corpsInfoVO();
    if (!info || !_shipSimpleVO) return;
    const bool attacker = info->corps_type == vo::corps::CorpsInfoVO::ATTACK;
    const double scale = common::AppConfig::APP_GOLBA_SCALE();
    ship.setX(layout.integer(attacker ? u"attX" : u"defX") + (common::CommonNew::gameStageWidth() - 1000 * scale) / 2);
    ship.setY(layout.integer(attacker ? u"attY" : u"defY") + (common::CommonNew::gameStageHeight() - 600 * scale) / 2);
    // The side picks the picture: an attacker with a ship named "abc" uses "battle.ships.abc_R", a
    // defender "battle.ships.abc_L".
    const rt::String className = u"battle.ships." + _shipSimpleVO->name + (attacker ? u"_R" : u"_L");
    const auto picture = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
    if (!picture) {
        utils::Log::print(this, u"没有自己的船", _shipSimpleVO->name);
        return;
    }
    ship.shipLayer->addChild(picture);
    if (!_roleVO) _roleVO = mainVO()->role();
    // The two pictures are drawn for opposite sides, so each has its own text offsets from the
    // marker.
    const Offsets at = attacker ? Offsets{0, 60, 0, 80, 0, -40} : Offsets{-50, -20, -50, 0, -50, -120};
    shipTexts(ship, layout, picture, _roleVO, at, false);
    const auto tailing = ui::Layout::of(common::Constants::UIC_FIGHT(), u"rightTailing");
    const auto container = rt::as<rt::DisplayObjectContainer>(picture);
    const auto marker = container ? rt::as<rt::DisplayObjectContainer>(container->getChildByName(u"tailing")) : nullptr;
    // The wake hangs on the picture's marker, so it sways with the ship; it starts invisible and
    // is kept in shipTailing.
    if (auto wake = rt::as<rt::MovieClip>(utils::Initialization::getInstance(tailing.key(u"view")))) {
        wake->setName(u"shipTailing");
        utils::Initialization::init(wake, marker.get(), rt::null, tailing.property());
        wake->setVisible(false);
        ship.shipTailing = wake;
    }
    // With the picture deaf to the pointer, the hit box alone decides when the ship counts as
    // hovered.
    ship.shipLayer->setMouseChildren(false);
    ship.shipLayer->setMouseEnabled(false);
    auto hit = hitBox();
    ship.addChild(hit);
    ship.listeners.on(*hit, rt::MouseEvent::MOUSE_OVER, this, &Corps::onMouseOver);
    ship.listeners.on(*hit, rt::MouseEvent::MOUSE_OUT, this, &Corps::onMouseOut);
    ship.role = mainVO()->role();
    // clearRoleShip killed the sway together with the earlier picture, so it has to be started
    // again for this one.
    setTween();
    if (ship.hasShip())
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<mvc::control::MvcEvent>(u"MainHarborShowComplete"));
}

// Keeps the new map and redraws. A value that is no map becomes null and empties the layer.
void Corps::nearbyHashMapChange(const rt::Value& value) {
    ++_nearbyChanges;
    _newNearbyHashMap = value.as<utils::HashMap>();
    showNearbyShips();
}

// Collects the roles and queues their pictures; addOtherShip draws them after the load.
// otherRoleVOArr carries the roles across that wait and is refilled on each change, so the
// callback draws the latest list.
void Corps::showNearbyShips() {
    if (!_newNearbyHashMap || _newNearbyHashMap->length() == 0) {
        clearOtherShipLayer();
        return;
    }
    otherRoleVOArr.clear();
    const auto& res = common::CommonNew::res2();
    for (int i = 0; i < _newNearbyHashMap->length(); ++i) {
        const auto role = _newNearbyHashMap->getValueByIndex(i).as<vo::main::RoleVO>();
        if (!role) continue;
        otherRoleVOArr.push_back(role);
        if (const auto ship = shipRecord(role->flagship_id)) {
            queueShip(res, ship);
        } else {
            utils::debug::Debug::clear();
            utils::debug::Debug::trace(u"showNearbyShips 没有船？updataFlagShip", role->flagship_id, u"role Id:", role->uid);
        }
    }
    // No queue when no ship needed loading.
    if (res) res->load(rt::weakly(this, &Corps::addOtherShip));
}

// Kills each ship before the layer is emptied, since a sway with repeat -1 has no end of its own.
void Corps::clearOtherShipLayer() {
    for (int i = 0; i < otherShipLayer->numChildren(); ++i)
        if (auto ship = rt::as<mainHarbor::ShipSprite>(otherShipLayer->getChildAt(i))) ship->kill();
    otherShipLayer->removeChildren();
}

// Rebuilds the whole layer from otherRoleVOArr. No ship is carried over, so a change of a single
// player redraws them all, in new places.
void Corps::addOtherShip() {
    clearOtherShipLayer();
    auto roles = rt::make<rt::Array>();
    for (const auto& r : otherRoleVOArr) roles->push(rt::Value(r));
    // Shuffled before the cut to ten, so that in a crowded battle the ships shown are a random
    // choice and not the first ones of the map.
    const auto list = com::norrik::utils::MyRandom::randomArray(roles);
    const auto fort = corpsVO()->currentFort();
    // The boss's picture name tells the kind of fort, and this together with the player's side
    // selects the set of ship places in the layout.
    const bool innerFort = fort && fort->boss && fort->boss->bossSimpleVO() && fort->boss->bossSimpleVO()->name == u"T_0002";
    const auto info = corpsVO()->corpsInfoVO();
    const bool attacker = info && info->corps_type == vo::corps::CorpsInfoVO::ATTACK;
    const auto slots = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps")
                           .entry(innerFort ? u"corpsInnershipsLayer" : u"corpsshipsLayer")
                           .entry(attacker ? u"attack" : u"defence");
    const auto labels = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/otherShip");
    const auto& own = mainVO()->role();
    // A role skipped below is not replaced by an eleventh: with 12 players, if the own one is
    // among the ten drawn, nine ships at most appear and that place stays free.
    const std::size_t count = std::min<std::size_t>(10, list ? list->length() : 0);
    for (std::size_t o = 0; o < count; ++o) {
        const auto role = list->get(o).as<vo::main::RoleVO>();
        if (!role || (own && role->uid == own->uid)) continue;
        const auto record = shipRecord(role->flagship_id);
        if (!record) continue;
        const auto picture = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"battle.ships." + record->name + u"_R"));
        if (!picture) continue;
        // The place follows the position in the shuffled list: o = 3 takes the layout entry
        // "ship3".
        const rt::String slotName = u"ship" + rt::toString(rt::Value(static_cast<double>(o)));
        auto ship = rt::make<mainHarbor::ShipSprite>();
        ship->setName(slotName);
        utils::Initialization::init(ship, otherShipLayer.get(), rt::null, slots.entry(slotName).property());
        // The texts are placed from the marker inside the original picture, so that is passed here
        // rather than the bitmap made from it below.
        shipTexts(*ship, labels, picture, role, Offsets{0, 60, 0, 80, 0, -10}, true);
        ship->shipLayer->addChild(com::norrik::utils::MyDrawUtil::getBitmapSprite(picture));
        ship->shipLayer->setMouseChildren(false);
        ship->shipLayer->setMouseEnabled(false);
        // Switches off the ship itself but not its children, so the hit box still receives the
        // pointer.
        ship->setMouseEnabled(false);
        auto hit = hitBox();
        hit->setButtonMode(true);
        ship->addChild(hit);
        ship->listeners.on(*hit, rt::MouseEvent::CLICK, this, &Corps::shipClick);
        ship->listeners.on(*hit, rt::MouseEvent::MOUSE_OVER, this, &Corps::onMouseOver);
        ship->listeners.on(*hit, rt::MouseEvent::MOUSE_OUT, this, &Corps::onMouseOut);
        ship->role = role;
        const double duration = com::norrik::utils::MyRandom::randBetween(1, 1.2);
        // In the app build the other ships stand still. Elsewhere the tween is kept on the ship so
        // that it can be ended with it.
        if (!common::AppConfig::isApp())
            ship->tweenMax = rt::tween::TweenMax::to(ship->shipLayer, duration,
                                                     {{u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1},
                                                      {u"ease", rt::tween::Sine::easeInOut}});
    }
    toTop(innerBtn);
    toTop(outterBtn);
}

// Finds another player's ship by user id, or null. The own ship is never found here, because
// addOtherShip leaves it out; use _roleShipSprite for it.
rt::Ref<mainHarbor::ShipSprite> Corps::getOtherShipById(const rt::String& uid) const {
    for (int i = 0; i < otherShipLayer->numChildren(); ++i) {
        auto ship = rt::as<mainHarbor::ShipSprite>(otherShipLayer->getChildAt(i));
        if (ship && ship->role && ship->role->uid == uid) return ship;
    }
    return nullptr;
}

bool Corps::isOwnShip(const rt::Ref<mainHarbor::ShipSprite>& ship) const { return ship && ship == _roleShipSprite; }

// Shows the player tip and a glow. With a prop selected the glow is cyan and only for ships the
// prop can be aimed at, which leaves out the own one; without a prop any ship glows in the default
// colour.
void Corps::onMouseOver(rt::MouseEvent& e) {
    if (!_inner) return;
    const auto ship = shipOfHit(e.currentTarget());
    if (!ship) return;
    if (const auto& role = ship->role) {
        if (ownRole(role))
            if (const auto info = corpsVO()->corpsInfoVO()) {
                // The corps data holds the current strength of the own fleet, so it is copied into
                // the role before the tip reads it.
                role->total_sailors = info->total_sailors;
                role->left_sailors = info->left_sailors;
            }
        navigate::RoleInfoToolTip::getInstance()->setData(role);
    }
    if (corpsVO()->selectCorpsPropVO()) {
        hideMouseTip();
        if (!ship->role || ownRole(ship->role) || isOwnShip(ship)) return;
        tweenCanUseProps(ship, true, 0x00FFFF);
    } else {
        tweenCanUseProps(ship, true);
    }
}

// While a prop is selected, leaving a ship does not end its glow but returns it from cyan to the
// default colour, since all possible targets stay lit. Without a prop the glow ends.
void Corps::onMouseOut(rt::MouseEvent& e) {
    navigate::RoleInfoToolTip::getInstance()->removeEvent(rt::null);
    const auto ship = shipOfHit(e.currentTarget());
    if (const auto prop = corpsVO()->selectCorpsPropVO()) {
        if (!prop->direct_use) mouseTip(vo::item::ItemBasicVO::getColor(lang(u"3000114"), u"ff1e00"));
        if (ship && ship->role && !ownRole(ship->role) && !isOwnShip(ship)) tweenCanUseProps(ship, true);
    } else {
        tweenCanUseProps(ship, false);
    }
}

// With a prop selected, a click uses it on the ship; otherwise it attacks on the inner map or
// opens the player's info. _currentShip is kept because the attack is sent later, from requestFun.
void Corps::shipClick(rt::MouseEvent& e) {
    _currentShip = shipOfHit(e.currentTarget());
    if (!_currentShip || !_currentShip->role) return;
    if (const auto prop = corpsVO()->selectCorpsPropVO()) {
        currentProps = prop;
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::corps::CorpsUsePropsEvent>(prop->role_item_id, _currentShip->role->uid));
        return;
    }
    hideMouseTip();
    // While this time is running no attack is possible; the player gets a message and no request
    // is sent.
    if (CorpsInfo::NO_CLEAR_TIME_LEFT > 0) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000132")), u"");
        return;
    }
    if (_inner) {
        CorpsInfo::checkCoolDown(true, rt::weakly(this, &Corps::requestFun));
    } else {
        rank::RankUserInfoWindow::show(rt::Value(_currentShip->role));
    }
}

// Called back by the cooldown check, possibly after a wait, so the ship is tested again before the
// attack is sent.
void Corps::requestFun(bool autoCD) {
    if (!_currentShip || !_currentShip->role) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::corps::CorpsAttackRoleEvent>(_currentShip->role->uid, autoCD));
}

void Corps::tweenCanUseProps(const rt::Ref<rt::DisplayObject>& ship, bool flag, std::uint32_t color) {
    const auto sprite = rt::as<mainHarbor::ShipSprite>(ship);
    // On a ship only the picture layer glows, so its texts stay readable; any other object glows
    // as a whole.
    const auto target = sprite ? rt::Ref<rt::DisplayObject>(sprite->shipLayer) : ship;
    if (!target) return;
    utils::glow::hover(target, flag ? 1 : 0, color);
}

void Corps::clearShipsStatus() {
    hideMouseTip();
    for (int i = 0; i < otherShipLayer->numChildren(); ++i) tweenCanUseProps(otherShipLayer->getChildAt(i), false);
    tweenCanUseProps(_roleShipSprite, false);
}

// Reacts to each change of the selected prop. The marks of the previous selection go first, then
// there are three cases: nothing selected, a prop for oneself, which lights the own ship, and a
// prop for others, which follows the pointer and lights the other ships.
void Corps::selectChangePropsHandler(const rt::Value& value) {
    ++_selectedPropChanges;
    clearShipsStatus();
    const auto prop = value.as<vo::corps::ItemCorpsVO>();
    if (!prop) {
        _propsImg->removeChildren();
        _propsImg->setVisible(false);
        _corpsProps->setStatus(true);
        return;
    }
    _corpsProps->setStatus(false);
    if (prop->direct_use) {
        tweenCanUseProps(_roleShipSprite, true);
        return;
    }
    _propsImg->removeChildren();
    _propsImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(prop->name), 50, 50, true, false));
    modifyPosition();
    // The picture lies right under the pointer and would take the clicks meant for the ships if it
    // accepted the mouse.
    _propsImg->setMouseEnabled(false);
    _propsImg->setMouseChildren(false);
    _propsImg->setVisible(true);
    toTop(_propsImg);
    for (int i = 0; i < otherShipLayer->numChildren(); ++i) tweenCanUseProps(otherShipLayer->getChildAt(i), true);
    mouseTip(vo::item::ItemBasicVO::getColor(lang(u"3000114"), u"ff1e00"));
}

// Centres the 50 by 50 picture on the pointer: at (300, 200) it goes to (275, 175). Near the lower
// or right edge it is held back inside the stage instead.
void Corps::modifyPosition() {
    const auto p = parent();
    const auto s = stage();
    if (!_propsImg || !p || !s) return;
    const double w = 50, h = 50;
    double x = p->mouseX() - w / 2, y = p->mouseY() - h / 2;
    // The difference of the two mouse positions converts from stage to parent coordinates. With a
    // stage height of 600 and both mouse positions at 560, 630 exceeds 600, so y becomes 600 - 0 -
    // 50 - 25 = 525.
    if (common::CommonNew::gameStageHeight() < s->mouseY() + h + 20)
        y = common::CommonNew::gameStageHeight() - (s->mouseY() - p->mouseY()) - h - w / 2;
    if (common::CommonNew::gameStageWidth() < s->mouseX() + 20 + w)
        x = common::CommonNew::gameStageWidth() - (s->mouseX() - p->mouseX()) - w - h / 2;
    _propsImg->setX(x);
    _propsImg->setY(y);
}

void Corps::stageMouseMoveHandler(rt::MouseEvent&) {
    if (_propsImg && _propsImg->visible()) modifyPosition();
}

// Drops the selected prop when the player clicks elsewhere. Clicks reach the stage after the
// object that was hit, so the exceptions below must leave alone what that object has just done.
void Corps::stageClickHandler(rt::MouseEvent& e) {
    const auto target = e.target() ? e.target()->self<rt::DisplayObject>() : nullptr;
    const auto holder = target ? target->parent() : nullptr;
    // Aiming a prop at the own ship gives a message and keeps the selection, so the player can
    // pick another target.
    if (holder && holder.get() == _roleShipSprite.get() && corpsVO()->selectCorpsPropVO()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000129")), u"");
        return;
    }
    // A click on a ship's hit box belongs to shipClick, which still needs the selection.
    if (rt::as<mainHarbor::ShipSprite>(holder)) return;
    // The click may have hit something inside a prop item, so the parents are searched too;
    // otherwise the click that selects a prop would clear it again.
    for (auto d = target; d; d = d->parent())
        if (rt::as<CorpsPropItem>(d)) return;
    corpsVO()->selectCorpsPropVO(nullptr);
}

void Corps::roleDataChange(const rt::Value& value) {
    ++_roleDataChanges;
    if (const auto role = value.as<vo::main::RoleVO>()) updateEffectRoleInfo(role);
}

// Brings a changed role to its ship: effects, force and strength. The own ship is compared with
// the corps data, another ship with the strength its role held before.
void Corps::updateEffectRoleInfo(const rt::Ref<vo::main::RoleVO>& vo) {
    if (ownRole(vo)) {
        if (!_roleShipSprite || !_roleShipSprite->role) return;
        const auto& role = _roleShipSprite->role;
        role->effects = vo->effects;
        role->force = vo->force;
        if (_roleShipSprite->effect) _roleShipSprite->effect->setHtmlText(role->effectString());
        const auto info = corpsVO()->corpsInfoVO();
        // With 500 in the corps data and 420 in the new role, d is -80: the ship shows -80 and the
        // rolling number 80. For a gain only the rolling number appears.
        const double d = vo->left_sailors - (info ? info->left_sailors : 0);
        const double amount = std::abs(d);
        if (d < 0) {
            auto loss = rt::make<vo::corps::CorpsAttackRoleVO>();
            loss->id = vo->uid;
            loss->bloods = amount;
            addTextFieldMc(loss, true);
        }
        // A loss or a gain: the rolling number of the amount.
        if (amount > 0) {
            const auto config = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/config");
            fight::AttackNumberText::getInstance()->show(
                rt::toInt32(amount), rt::toInt32(_roleShipSprite->x() - config.integer(u"textFieldMcX")),
                rt::toInt32(_roleShipSprite->y() - config.integer(u"textFieldMcY")), {}, 0.5, 30);
        }
        return;
    }
    const auto ship = getOtherShipById(vo->uid);
    if (!ship || !ship->role) return;
    const auto& role = ship->role;
    role->effects = vo->effects;
    role->force = vo->force;
    if (ship->effect) ship->effect->setHtmlText(role->effectString());
    const double loss = std::abs(role->left_sailors - vo->left_sailors);
    // Stored only after the difference is taken, or there would be nothing left to show: from 300
    // to 250 the loss is 50.
    role->left_sailors = vo->left_sailors;
    if (loss != 0) {
        auto record = rt::make<vo::corps::CorpsAttackRoleVO>();
        record->id = vo->uid;
        record->bloods = loss;
        addTextFieldMc(record, false);
    }
}

// Lets a loss rise from the ship and fade. It shows only on the inner map of the corps scene and
// for a loss of at least one whole point: 12.7 shows as -12, 0.4 not at all.
void Corps::addTextFieldMc(const rt::Ref<vo::corps::CorpsAttackRoleVO>& vo, bool isSelf) {
    if (!vo) return;
    const auto ship = isSelf ? _roleShipSprite : getOtherShipById(vo->id);
    const auto main = mainVO();
    // The loss shown as a whole negative number; a notice whose loss is no number shows none.
    const std::int32_t shown = rt::toInt32(-vo->bloods);
    if (!ship || !main || main->nowScene() != common::SceneName::CORPS || !_inner || shown == 0) return;
    auto number = rt::make<fight::FightNumberText>();
    number->setName(u"fightNumberText");
    number->show(shown);
    addChild(number);
    // Hidden until the fade begins; autoAlpha makes it visible again when it sets the alpha to 1.
    number->setVisible(false);
    toTop(number);
    const auto config = ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/config");
    // Another ship's position counts from its layer, so the layer's own offset is added; the own
    // ship is not in that layer.
    const double baseX = isSelf ? 0 : otherShipLayer->x(), baseY = isSelf ? 0 : otherShipLayer->y();
    number->setX(baseX + ship->x() - config.integer(u"textFieldMcX"));
    number->setY(baseY + ship->y() - config.integer(u"textFieldMcY"));
    // _numbers keeps the text alive while it moves; the tween callbacks hold it only weakly and do
    // nothing if it is gone.
    _numbers.push_back(number);
    rt::Weak<rt::DisplayObject> held(number);
    const double time = timeDisplay;
    rt::tween::TweenMax::fromTo(
        number, time, {{u"y", number->y() + config.integer(u"rollHeight")}},
        {{u"y", number->y()},
         {u"onStart", rt::tween::Callback([held, time] {
              // The fade starts with the movement and lasts as long. Its ease-in keeps the number
              // readable at first and lets it vanish towards the end.
              if (auto n = held.lock())
                  rt::tween::TweenMax::fromTo(n, time, {{u"autoAlpha", 1}}, {{u"autoAlpha", 0}, {u"ease", rt::tween::Circ::easeIn}});
          })},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, [this, held] {
              const auto n = held.lock();
              if (!n) return;
              if (auto p = n->parent()) p->removeChild(n);
              std::erase(_numbers, n);
          }))}});
}

}  // namespace game::module::corps
