#include "game/model/MainModelLocator.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/commands/exchange/ExchangeReplyStore.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/Logic.h"
#include "game/utils/StringUtil.h"
#include "game/vo/VOUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/common/GameUpdateManager.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::model {

RT_DEFINE_CLASS(MainModelLocator, "game.model.MainModelLocator") {
    using M = MainModelLocator;
    c.var(u"currentStoryID", &M::currentStoryID)
        .var(u"is_goldequip_exists", &M::is_goldequip_exists)
        .var(u"is_goldship_exists", &M::is_goldship_exists)
        .var(u"needDiscoverRefurbish", &M::needDiscoverRefurbish)
        .var(u"main", &M::main)
        .var(u"qq", &M::qq)
        .var(u"coolDown", &M::coolDown)
        .var(u"chatNewVO", &M::chatNewVO)
        .var(u"discoverEvent", &M::discoverEvent)
        .var(u"discoverBattleID", &M::discoverBattleID)
        .var(u"unchartedEvent", &M::unchartedEvent)
        .var(u"unchartedBattleID", &M::unchartedBattleID);
}

MainModelLocator::MainModelLocator(Token) : discoverHarborList(rt::make<rt::Array>()) {
    init();
}
// The current-window record names an open window, and windows bind to the main state: left
// in place, the record and the window's bindings would keep each other alive after the model
// is gone. The record is let go quietly (nothing observes a model that is going).
MainModelLocator::~MainModelLocator() {
    if (main) main->_nowWindow = rt::null;
}

void MainModelLocator::init() {
    main = rt::make<vo::main::MainVO>();
    debug = rt::Value(rt::make<rt::DynObject>());
    coolDown = rt::make<vo::main::CoolDownVO>();
    chatNewVO = rt::make<vo::main::ChatNewVO>();
    qq = rt::make<vo::main::QQVO>();
    _bindings.setter(main, u"role", this, &MainModelLocator::onRoleUpdate);
    _bindings.setter(main, u"taskID", this, &MainModelLocator::onTaskIDUpdate);
    _bindings.setter(qq, u"info", this, &MainModelLocator::qqInfoUpdate);
}

// The HUD, the story movies and the analytics funnel follow these when they exist.
void MainModelLocator::onRoleUpdate(const rt::Value& value) {
    common::GameUpdateManager::getInstance()->onRoleUpdate(rt::as<vo::main::RoleVO>(value.isObject() ? value.asObject() : nullptr));
}
// Once a scene is shown, a new task plays its movie; the guide funnel hears of every one.
void MainModelLocator::onTaskIDUpdate(const rt::Value& value) {
    const std::int32_t task = rt::toInt32(value);
    if (main->nowScene() != 0) {
        utils::Log::print(u"MainModelLocator", u"onTaskIDUpdate", u"task" + rt::toString(value));
        module::story::StoryMovieManager::getInstance()->getTaskShowMovie(task);
    }
    utils::GoogleGuideManager::getInstance()->acceptTask(task);
}
void MainModelLocator::qqInfoUpdate(const rt::Value& value) {
    common::GameUpdateManager::getInstance()->onQQInfoUpdate(rt::as<vo::qq::QQInfoVO>(value.isObject() ? value.asObject() : nullptr));
}

bool MainModelLocator::isLocked() const { return main && main->lock; }

rt::String MainModelLocator::roleNickname() const {
    if (!main || !main->role()) return rt::String();
    return main->role()->nickname;
}

bool MainModelLocator::isNewSea() const {
    if (!main || !main->harbor()) return false;
    const rt::MemberInfo* m = main->harbor()->classInfo().findMember(u"region_id");
    std::uint32_t id = m && m->get ? rt::toUint32(m->get(*main->harbor())) : 0;
    return id != common::Common::MEDITERRANEAN_REGION_ID;
}

bool MainModelLocator::isNewSea2() const {
    if (!main || !main->harbor()) return false;
    return module::navigate::NavigateBtnScene::region_id() != common::Common::MEDITERRANEAN_REGION_ID;
}

namespace {
rt::Ref<rt::DynObject> firstRoleHarbor(const rt::Ref<vo::main::MainVO>& main, std::uint32_t id) {
    if (!main || !main->role_harbors()) return nullptr;
    for (const rt::Value& e : main->role_harbors()->items()) {
        auto o = e.as<rt::DynObject>();
        if (o && rt::toUint32(o->get(u"harbor_id")) == id) return o;
    }
    return nullptr;
}
}  // namespace

bool MainModelLocator::isDiscover(std::uint32_t id) const { return static_cast<bool>(firstRoleHarbor(main, id)); }

void MainModelLocator::setDiscoverHarborById(std::uint32_t id, const rt::Ref<rt::Object>& harbor) const {
    if (!harbor) return;
    auto entry = firstRoleHarbor(main, id);
    if (!entry) return;
    for (const char16_t* name : {u"cooldown", u"need_supplies", u"carry_supplies"}) {
        const rt::MemberInfo* m = harbor->classInfo().findMember(name);
        if (m && m->set) m->set(*harbor, entry->get(name));
    }
}

rt::Ref<utils::HashMap> MainModelLocator::getWorldGamesHashMap(const rt::Value& value) const {
    auto map = rt::make<utils::HashMap>();
    if (auto list = value.as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            map->add(rt::Value(vo::main::WorldGameVO::getInstanceByObject(list->get(i))));
    return map;
}

void MainModelLocator::updataShip(const rt::Value& shipObj) {
    auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(shipObj);
    main->keepSpiritState(*ship, shipObj);
    if (auto ships = main->ships()) {
        // Both the list entry and the key index name the new ship.
        if (ships->getIndexByHashData(rt::Value(ship)) >= 0) ships->removeByKey(ship->hashMapKey(), rt::Value(ship));
    }
    main->selectShip(ship);
}

void MainModelLocator::updataAutoTradeData(const rt::Value& data, const rt::String& action) {
    namespace records = commands::common;
    using records::ReplyShape;
    const auto object = data.as<rt::DynObject>();
    const records::ReplyOf of{action, object};
    auto has = [&](const char16_t* key) { return object && object->hasOwn(key); };
    auto& autoTrade = AutoTradeModelLocator::getInstance()->autoTrade;
    // The harbours and the ships are lists of their records: one that is none is refused (logged)
    // and the list held stays.
    const bool harbours = records::readReply(u"MainModelLocator", of, u"harbors", ReplyShape::rowsOf(records::HARBOUR),
                                           [&](const rt::Value& list) { main->harborsVO(vo::harbor::HarborsVO::getInstanceByObject(list)); });
    records::readReply(u"MainModelLocator", of, u"ships", ReplyShape::rowsOf(records::SHIP),
                     [&](const rt::Value& ships) { main->ships(main->getShipSimpledHashMap(ships)); });
    // The officers and the routes are lists of their records as well, read as a server writes a
    // list. The officers are made after their step, so a builder refusing one (a null part)
    // throws to the caller as before.
    if (const rt::Value officers = records::readValue(u"MainModelLocator", of, u"partners", ReplyShape::rowsOf(records::OFFICER));
        !officers.isUndefined()) {
        const auto& partners = PartnersModelLocator::getInstance();
        partners->partnersVO->partnersHashMap(partners->getPartnersList(officers));
    }
    records::readReply(u"MainModelLocator", of, u"routes", ReplyShape::rowsOf(records::AUTO_ROUTE),
                       [&](const rt::Value& routes) { autoTrade->routes(autoTrade->getRoutesHashMap(routes)); });
    if (has(u"cargo_spaces"))
        autoTrade->updataAutoTradeCargo(rt::toUint32(object->get(u"cargo_spaces")),
                                        rt::toUint32(object->get(u"cargo_total")));

    // The discovery list of the same harbours (none without them) and the exchange of its goods;
    // goods that are none keep the exchange held.
    if (harbours)
        records::replyStep(u"MainModelLocator", of, u"harbors", ReplyShape::rowsOf(records::CHART_HARBOUR), true, [&](const rt::Value& list) {
            auto discover = vo::discover::DiscoverHarborsVO::getInstanceByObject(list);
            commands::exchange::ExchangeReplyStore::readExchange(u"MainModelLocator", action, object, true,
                                                                 [&](const rt::Ref<vo::exchange::ExchangeInfoVO>& exchange) {
                if (const auto& current = main->harbor()) {  // without a current harbour the specialties stay as sent
                    for (const rt::Value& entry : discover->harbors->items()) {
                        auto harbor = entry.as<vo::discover::DiscoverSimpleHarborVO>();
                        if (harbor && harbor->harbor_id == current->harbor_id) {
                            exchange->specialties = harbor->specialties;
                            break;
                        }
                    }
                }
                main->exchangeInfoVO(exchange);
            });
            main->discoverHarborsVO(discover);
        });
    autoTrade->browswState(0);
}

rt::String MainModelLocator::getClearCDTip(const rt::String& showTitle, const rt::Ref<vo::main::CoolDownSimpleVO>& value,
                                           std::int32_t leftTime, const rt::String& cdName) const {
    std::int32_t cost = rt::toInt32(utils::Logic::getClearCDMemoy(value->second_price, leftTime, cdName));
    auto& config = common::CommonNew::config();
    rt::String text = config ? config->getLanguage(u"040139") : rt::String();
    return utils::StringUtil::substitute(text, showTitle, cost);
}

}  // namespace game::model
