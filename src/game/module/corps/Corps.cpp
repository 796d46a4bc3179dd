#include "game/module/corps/Corps.h"

#include "game/common/AppManager.h"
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
#include "game/model/MainModelLocator.h"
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
#include "game/utils/bind/BindUtils.h"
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
rt::Ref<vo::main::MainVO> mainVO() { return model::MainModelLocator::getInstance()->main; }

template <class T>
rt::Ref<T> part(const ui::Layout& layout, rt::Ref<T> view, const char16_t* name, const char16_t* entry, rt::Sprite& parent) {
    view->setName(name);
    if (entry && !layout.entry(entry).empty()) return layout.place(view, entry, parent, name);
    parent.addChild(view);
    return view;
}

void setShown(const rt::Ref<rt::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}

void toTop(const rt::Ref<rt::DisplayObject>& d) {
    if (!d) return;
    if (auto p = d->parent()) p->setChildIndex(d, p->numChildren() - 1);
}

}  // namespace

Corps::Corps(Token) { setName(u"corps"); }

void Corps::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText, Layout::Kind::Button});
    if (corpsTopBar) nameTextField = rt::as<rt::TextField>(corpsTopBar->getChildByName(u"nameTextField"));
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
    _innerCorps->addChild(otherShipLayer);
    const auto& main = mainVO();
    using utils::bind::BindUtils;
    _nearbyHashMapChangeBind =
        BindUtils::bindSetter(rt::weakly(this, [this](const rt::Value&) { ++_nearbyChanges; }), main, u"guildBattleNearbyHashMap");
    _nearbyHashMapChangeBind->unbind();
    // The own ship: its picture layer and its text layer (drawn with the battle's ships).
    _roleShipSprite = rt::make<rt::Sprite>();
    _roleShipSprite->setName(u"_roleShipSprite");
    _shipLayer = rt::make<rt::Sprite>();
    _shipLayer->setName(u"shipLayer");
    _textSprit = rt::make<rt::Sprite>();
    _textSprit->setName(u"textSprit");
    _roleShipSprite->addChild(_shipLayer);
    _roleShipSprite->addChild(_textSprit);
    _innerCorps->addChild(_roleShipSprite);
    _selectCorpsPropsBind =
        BindUtils::bindSetter(rt::weakly(this, [this](const rt::Value&) { ++_selectedPropChanges; }), corpsVO(), u"selectCorpsPropVO");
    setTween();
    _propsImg = part(layout, rt::make<rt::Sprite>(), u"_propsImg", u"propsImg", *this);
    _innerCorpsFortBar = part(layout, rt::make<InnerCorpsFortBar>(), u"_innerCorpsFortBar", u"innerCorpsFortBar", *this);
    roleDataChangeBind = BindUtils::bindSetter(rt::weakly(this, [this](const rt::Value&) { ++_roleDataChanges; }), corpsVO(), u"effectRoleVO");
    roleDataChangeBind->unbind();
    initPositionResize();
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _resize.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &Corps::onStageResize);
}

Corps::~Corps() {
    _listeners.clear();
    _resize.clear();
    for (const auto& bind : {_nearbyHashMapChangeBind, _selectCorpsPropsBind, roleDataChangeBind})
        if (bind) bind->unbind();
    if (_shipTween) _shipTween->kill();
}

void Corps::setFortImgVisible(bool value) { _innerCorps->setFortImgVisible(value); }

rt::Ref<rt::tween::TweenMax> Corps::bossTweenMax() const { return _innerCorps->bossTweenMax(); }

rt::Point Corps::roleShipSpritePoint() const {
    return _roleShipSprite ? rt::Point(_roleShipSprite->x(), _roleShipSprite->y()) : rt::Point();
}

void Corps::setTween() {
    _roleShipSprite->setX(Common::APP_WIDTH_DISTANCE + 540);
    _roleShipSprite->setY(Common::APP_HEIGHT_DISTANCE + 270);
    if (!_shipTween)
        _shipTween = rt::tween::TweenMax::fromTo(_shipLayer, 1.2, {{u"x", 0}, {u"y", 0}},
                                                 {{u"x", 5}, {u"y", 5}, {u"yoyo", true}, {u"repeat", -1},
                                                  {u"ease", rt::tween::Sine::easeInOut}});
    _shipTween->play();
}

void Corps::clearRoleShip() {
    if (_shipTween) _shipTween->kill();
    _shipLayer->removeChildren();
    _textSprit->removeChildren();
}

void Corps::enterOutFort() {
    _inner = true;
    changeSceneHandler();
}

void Corps::enterInnerFort() {
    _inner = false;
    changeSceneHandler();
}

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
}

void Corps::changeSceneHandler() {
    corpsVO()->selectCorpsPropVO(nullptr);
    clearRoleShip();
    const auto& main = mainVO();
    if (!main || main->nowScene() != common::SceneName::CORPS) return;
    _inner = !_inner;
    showMaps(_inner);
    toTop(innerBtn);
    toTop(outterBtn);
    toTop(quitBtn);
}

void Corps::onInnerBtn(rt::MouseEvent&) { changeSceneHandler(); }

rt::Ref<rt::DisplayObject> Corps::shownMap() const {
    return _inner ? rt::Ref<rt::DisplayObject>(_innerCorps) : rt::Ref<rt::DisplayObject>(_outCorps);
}

void Corps::initPositionResize() {
    auto list = rt::make<rt::Array>();
    for (const rt::Ref<rt::DisplayObject>& d :
         std::initializer_list<rt::Ref<rt::DisplayObject>>{_outCorps, _innerCorps, _corpsInfo, _corpsArenaInfo, corpsTopBar,
                                                           outterBtn, _corpsProps, otherShipLayer, _innerCorpsFortBar})
        list->push(rt::Value(d));
    // Without every part (an incomplete layout) there is nothing to place.
    bool complete = true;
    for (const rt::Value& v : list->items()) complete = complete && v.as<rt::DisplayObject>();
    if (complete) common::UIPositionManager::getInstance()->initCoprsHandler(list);
    const auto map = shownMap();
    if (const auto& ui = Common::ui()) ui->startMapDrag(map);
    common::AppManager::getInstance()->initSceneIncreaseHandler(map);
}

void Corps::onStageResize(rt::Event&) { initPositionResize(); }

void Corps::startup() {
    Module::startup();
    roleDataChangeBind->bind();
    if (nameTextField) nameTextField->setHtmlText(lang(u"3000006"));
    _nearbyHashMapChangeBind->bind();
    // A requested inner map needs the player's fort with a boss.
    const auto vo = corpsVO();
    if (vo && vo->corpsInfoVO() && vo->fortsHashMap()) {
        auto fort = vo->currentFort();
        if (!fort || !fort->boss || fort->boss->boss_id == 0) _inner = false;
    }
    clearRoleShip();
    showMaps(_inner);
    if (!_inner) {
        _shipLayer->removeChildren();
        _textSprit->removeChildren();
    }
    if (const auto& ui = Common::ui()) ui->startMapDrag(_innerCorps);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_innerCorps);
    common::AppManager::getInstance()->initSceneIncreaseHandler(_outCorps);
    _listeners.clear();
    if (innerBtn) _listeners.on(*innerBtn, rt::MouseEvent::CLICK, this, &Corps::onInnerBtn);
    if (outterBtn) _listeners.on(*outterBtn, rt::MouseEvent::CLICK, this, &Corps::outterBtnClickHandler);
    if (quitBtn) _listeners.on(*quitBtn, rt::MouseEvent::CLICK, this, &Corps::quitBtnClickHandler);
    model::CorpsModelLocator::getInstance()->initEnterData();
    _corpsInfo->show();
    _corpsArenaInfo->show();
    toTop(otherShipLayer);
    _corpsProps->show();
    toTop(innerBtn);
    toTop(outterBtn);
    if (const auto& ui = Common::ui())
        if (auto stage = ui->stage()) {
            _listeners.on(*stage, rt::MouseEvent::CLICK, this, &Corps::stageClickHandler);
            _listeners.on(*stage, rt::MouseEvent::MOUSE_MOVE, this, &Corps::stageMouseMoveHandler);
        }
}

void Corps::reset() {
    Module::reset();
    _corpsInfo->hide();
    _outCorps->hide();
    _innerCorps->hide();
    _corpsProps->hide();
    // The button and stage handlers go together.
    _listeners.clear();
    _nearbyHashMapChangeBind->unbind();
    corpsVO()->selectCorpsPropVO(nullptr);
    roleDataChangeBind->unbind();
    if (const auto& ui = Common::ui()) {
        ui->stopMapDrag(_innerCorps);
        ui->stopMapDrag(_outCorps);
    }
    _corpsArenaInfo->setVisible(false);
}

void Corps::outterBtnClickHandler(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsEnterEvent>(0u, false));
}

void Corps::quitBtnClickHandler(rt::MouseEvent&) {
    components::Alert::show(vo::item::ItemBasicVO::getColor(lang(u"3000035"), u"ff1e00"),
                            std::vector<rt::String>{components::Alert::OK(), components::Alert::CANCEL()},
                            rt::weakly(this, &Corps::closeHandler), true, 0, u"alert3", u"");
}

void Corps::closeHandler(events::core::CloseEvent& e) {
    if (e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::corps::CorpsQuitEvent>());
}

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
                    vo->bloods = number(f);
                    if (role) att->name = f;
                    break;
                case 3:
                    vo->life = number(f);
                    if (role) att->type = f;
                    break;
                default:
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
                            record.streak = true;
                            break;
                    }
            }
        }
        out.push_back(std::move(record));
    }
    return out;
}

void Corps::addCorpsText(const rt::String& value) {
    using vo::corps::CorpsAttackSimpleVO;
    if (value.isEmpty()) return;
    const auto records = parseCorpsText(value);
    if (records.empty()) return;
    auto system = utils::SystemManager::getInstance();
    auto esc = com::norrik::utils::MyStringUtils::getInstance();
    const auto colour = [&](const rt::String& t) { return vo::item::ItemBasicVO::getColor(esc->escapeHtml(t), u"00ffff"); };
    const auto main = mainVO();
    const auto corps = corpsVO();
    for (const auto& [vo, streak] : records) {
        const auto& att = vo->attackRole;
        const auto& def = vo->defenceRole;
        if (streak) {
            rt::String text;
            if (att->life == 0)
                text = utils::StringUtil::substitute(lang(u"3000139"), colour(def->name), colour(att->name),
                                                     colour(rt::toString(rt::Value(vo->winTimes))));
            else if (def->life == 0)
                text = utils::StringUtil::substitute(lang(u"3000139"), colour(att->name), colour(def->name),
                                                     colour(rt::toString(rt::Value(vo->winTimes))));
            // Neither side sunk: there is no streak to announce.
            if (!text.isEmpty()) system->addChatDisplay(text);
        }
        if (vo->category == CorpsAttackSimpleVO::BOSS && vo->bloods != 0) {
            if (vo->life <= 0) notifyGameStop(vo);
            if (main && main->nowScene() == common::SceneName::CORPS) {
                if (_inner) {
                    const auto fort = corps->currentFort();
                    if (fort && fort->boss && rt::parseInt(vo->id, 10) == static_cast<double>(fort->boss->boss_id))
                        _innerCorps->updateBossInfo(vo);
                } else {
                    _outCorps->updateFortInfo(vo);
                }
            }
        }
        if (vo->category == CorpsAttackSimpleVO::ROLE) {
            const rt::String link = com::norrik::utils::MyString::getEventHtmlString(
                vo::item::ItemBasicVO::getColor(u"<u>" + lang(u"3000084") + u"</u>", u"00ffff"),
                rt::String(gameUI::chatnew::ChatItem::SHOW_SHARE_BATTLE) + u"@" + esc->escapeHtml(vo->battle_id));
            const rt::String& uid = Common::uid();
            if (att->id == uid) {
                const rt::String text = utils::StringUtil::substitute(lang(u"3000101"), esc->escapeHtml(def->name), esc->escapeHtml(att->type));
                if (!vo->battle_id.isEmpty()) system->corpsAttackString = text + link;
            }
            if (def->id == uid) {
                const rt::String text = utils::StringUtil::substitute(lang(u"3000072"), esc->escapeHtml(att->name), esc->escapeHtml(def->type));
                system->addChatDisplay(vo->battle_id.isEmpty() ? text : text + link);
            }
            roleHashMap.push_back(att);
            roleHashMap.push_back(def);
        }
    }
    updateNearbyRoleShip();
}

void Corps::updateNearbyRoleShip() {
    // Taken as a whole, so that a notice handled from inside one leaves nothing behind.
    auto queue = std::move(roleHashMap);
    roleHashMap.clear();
    const auto corps = corpsVO();
    const auto main = mainVO();
    for (const auto& r : queue) {
        updateRoleInfo(r);
        if (r->life == 0) removeRoleById(r->id);
        if (r->id == Common::uid()) {
            if (corps->corpsInfoVO()) corps->corpsInfoVO()->left_sailors = r->life;
            if (r->life == 0 && main && main->nowScene() == common::SceneName::CORPS && _inner &&
                r->category == vo::corps::CorpsAttackSimpleVO::DEFENCE) {
                net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000060")), u"");
                mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                                rt::make<events::corps::CorpsEnterEvent>(0u, false));
            }
        }
    }
}

void Corps::updateRoleInfo(const rt::Ref<vo::corps::CorpsAttackRoleVO>& r) {
    if (!r) return;
    const auto main = mainVO();
    if (const auto nearby = main ? main->guildBattleNearbyHashMap() : nullptr)
        for (int i = 0; i < nearby->length(); ++i) {
            auto role = nearby->getValueByIndex(i).as<vo::main::RoleVO>();
            if (!role || role->uid != r->id) continue;
            role->left_sailors = r->life;
            break;
        }
}

void Corps::removeRoleById(const rt::String& id) {
    const auto main = mainVO();
    const auto nearby = main ? main->guildBattleNearbyHashMap() : nullptr;
    if (!nearby) return;
    for (int i = 0; i < nearby->length(); ++i) {
        auto role = nearby->getValueByIndex(i).as<vo::main::RoleVO>();
        if (role && role->uid == id) {
            nearby->removeByIndex(i);
            return;
        }
    }
}

void Corps::notifyGameStop(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    const auto forts = corpsVO()->fortsHashMap();
    const auto main = mainVO();
    if (!forts || forts->length() == 0 || vo->life > 0 || !main || !main->worldGameHashMap() ||
        main->worldGameHashMap()->length() == 0)
        return;
    bool found = false;
    for (int i = 0; i < forts->length() && !found; ++i) {
        auto fort = forts->getValueByIndex(i).as<vo::corps::CorpsFortVO>();
        found = fort && fort->boss && rt::toString(rt::Value(fort->boss->boss_id)) == vo->id &&
                fort->category == vo::corps::CorpsFortVO::FORT_INTER_DEFENCE;
    }
    if (!found) return;
    auto game = utils::WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(utils::WorldGameActivityManager::GAME_CATEGORY_CORPS);
    if (!game) return;
    game->left = 0;
    game->left_seconds = 0;
    main->guildBidWorldGameSimpleVO(nullptr);
    const auto& ui = Common::ui();
    if (auto gameUI = ui ? ui->iGameUI() : nullptr)
        if (gameUI->getRoleInfo()) gameUI->hideGuildBattleBid();
}

// The stage's taps and pointer moves choose a prop's target ship; they come with the ships.
void Corps::stageClickHandler(rt::MouseEvent&) {}
void Corps::stageMouseMoveHandler(rt::MouseEvent&) {}

}  // namespace game::module::corps
