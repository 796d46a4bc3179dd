/*
 * Keeps the last harbour-list reply and answers later requests from it while it is fresh, or asks
 * the server and stores the answer. Both ways meet in finish, which runs applyHarborList over the
 * models and calls the callback. The kept reply is one shared object: setNewDataTime and
 * setHarborsTradesInfoCache write into it, so a later answer from the cache carries their changes.
 * The keys of a reply are applied as separate steps, and one flag collects whether all went
 * through.
 */
#include "game/commands/discover/DiscoverGetHarborsCommand.h"

#include <functional>

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/common/ReplyStep.h"
#include "game/commands/exchange/ExchangeReplyStore.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"

namespace game::commands::discover {

namespace {
struct Cache : rt::Object {
    rt::Ref<rt::DynObject> data;
    // The loop's monotonic time of the kept reply (its "requestDataTime" is the device time).
    double stamp = 0;
};

// The static methods and the command's instances reach the same Cache through here; it is made on
// first use.
Cache& cache() { return *rt::Singletons::instance<Cache>([] { return rt::make<Cache>(); }); }

double monotonicNow() { return rt::EventLoop::current().now(); }
}  // namespace

rt::Ref<rt::DynObject>& DiscoverGetHarborsCommand::cacheData() { return cache().data; }

void DiscoverGetHarborsCommand::setNewDataTime(const rt::Value& harbors) {
    auto& c = cache();
    // Harbours alone make no reply: without a kept one the arrival's list is dropped, and the next
    // request goes to the server.
    if (!c.data) return;
    c.data->set(u"requestDataTime", rt::Date::now());
    c.data->set(u"harbors", harbors);
    // execute judges age by this stamp alone, so an arrival gives the kept reply a full CACHE_MS
    // again.
    c.stamp = monotonicNow();
}

void DiscoverGetHarborsCommand::setHarborsTradesInfoCache(const rt::Value& autoTrades, const rt::String& action) {
    const auto& kept = cacheData();
    const auto trades = autoTrades.as<rt::DynObject>();
    if (!kept || !trades) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // A route list of another shape leaves both the kept one and the model's.
    const common::ReplyOf reply{action + u" auto_trades", trades};
    using Shape = common::ReplyShape;
    const auto read = [&](const char16_t* key, const Shape& shape, const std::function<void(const rt::Value&)>& apply) {
        common::replyStep(u"DiscoverGetHarborsCommand", reply, key, shape, trades->hasOwn(key), [&](const rt::Value& list) {
            // An answer from the cache does not set the routes in the model again, yet hands the
            // kept reply to its callback; writing to both here keeps the two alike.
            kept->set(key, list);
            apply(list);
        });
    };
    read(u"trades", Shape::rowsOf(common::TRADE_ROUTE),
         [&](const rt::Value& list) { main->tradesVO(vo::discover::TradesVO::getInstanceByObject(list)); });
    read(u"valid_trades", Shape::rowsOf(common::TRADE_ROUTE),
         [&](const rt::Value& list) { main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(list)); });
}

void DiscoverGetHarborsCommand::execute(mvc::control::MvcEvent& event) {
    const auto* ask = dynamic_cast<events::discover::DiscoverGetHarborsEvent*>(&event);
    const auto& c = cache();
    // A reply stamped at 100000 answers a request at 159999 (59999 < 60000), while one at 160000
    // goes to the server. An event of another type leaves ask null and takes the base class path
    // too.
    if (ask && !ask->ignoreCache && !ask->isFromDiscover && c.data && monotonicNow() - c.stamp < CACHE_MS) {
        // The base execute is not run on this path, so the event is kept by hand; finish reads
        // callFun and ignoreCache through event().
        event_ = event.self<mvc::control::MvcEvent>();
        finish(true, c.data, true);
        return;
    }
    RequestCommand::execute(event);
}

rt::Ref<rt::DynObject> DiscoverGetHarborsCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"is_include_scope", event().is_include_scope);
    return p;
}

bool DiscoverGetHarborsCommand::applyHarborList(const rt::Ref<rt::DynObject>& data, bool isCache,
                                                std::optional<std::uint32_t> region) {
    if (!data) return false;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto has = [&](const char16_t* key) { return data->hasOwn(key); };
    // Whether every step went through.
    bool whole = true;
    const auto step = [&whole](const char16_t* name, bool when, const std::function<void()>& apply) {
        // The step stands left of && so that it runs even after an earlier failure; with whole
        // first, one refused key would stop all those after it.
        whole = common::replyStep(u"DiscoverGetHarborsCommand", name, when, apply) && whole;
    };
    // A key held with a value of another shape is logged and not applied: the model keeps what
    // it held for it (a "harbors" that is no list of objects leaves the markers as they are).
    const common::ReplyOf reply{RECORD.actionText(), data};
    using Shape = common::ReplyShape;
    const auto read = [&](const char16_t* key, const Shape& shape, bool when, const std::function<void(const rt::Value&)>& apply) {
        whole = common::replyStep(u"DiscoverGetHarborsCommand", reply, key, shape, when, apply) && whole;
    };
    // Built early but stored further down: the exchange needs its specialties, and the region must
    // be set before the model takes the list. It stays null when the key is refused, and both
    // later uses test for that.
    rt::Ref<vo::discover::DiscoverHarborsVO> harbors;
    // Tried for every reply, unlike the keys below, which are steps only when the reply has them.
    read(u"harbors", Shape::rowsOf(common::CHART_HARBOUR), true,
         [&](const rt::Value& list) { harbors = vo::discover::DiscoverHarborsVO::getInstanceByObject(list); });
    // The market of the fleet's harbour (built from the whole reply: its "cargoes" are the goods
    // in the hold, kept as they were read), with that harbour's specialties.
    const auto storeExchange = [&](const rt::Ref<vo::exchange::ExchangeInfoVO>& info) {
        // Specialties are filled in only when the fleet's harbour is in the list just read; the
        // exchange information is stored either way.
        if (const auto& harbor = main->harbor(); harbor && harbors)
            if (const auto own = harbors->getDiscoverSimpleHarborVOById(harbor->harbor_id)) info->specialties = own->specialties;
        main->exchangeInfoVO(info);
    };
    whole = exchange::ExchangeReplyStore::readExchange(u"DiscoverGetHarborsCommand", reply.action, data, !isCache && has(u"cargoes"),
                                                       storeExchange) &&
            whole;
    // The region first: the maps that redraw on the list read it.
    if (region) module::navigate::NavigateBtnScene::region_id() = *region;
    else if (const auto& harbor = main->harbor()) module::navigate::NavigateBtnScene::region_id() = harbor->region_id;
    step(u"discoverHarborsVO", static_cast<bool>(harbors), [&] { main->discoverHarborsVO(harbors); });
    // From here to the champion, !isCache holds back an answer from the kept reply: the model may
    // have moved on since that reply came, and its older values would overwrite the newer ones.
    read(u"trades", Shape::rowsOf(common::TRADE_ROUTE), !isCache && has(u"trades"),
         [&](const rt::Value& routes) { main->tradesVO(vo::discover::TradesVO::getInstanceByObject(routes)); });
    read(u"valid_trades", Shape::rowsOf(common::TRADE_ROUTE), !isCache && has(u"valid_trades"),
         [&](const rt::Value& routes) { main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(routes)); });
    read(u"cargo_spaces", Shape::Count, !isCache && has(u"cargo_spaces"),
         [&](const rt::Value& spaces) { main->cargo_spaces = rt::toUint32(spaces); });
    // A null champion is no step at all, so it neither clears the champion held nor makes the
    // reply count as incomplete.
    read(u"champion", Shape::of(common::GUILD), !isCache && has(u"champion") && !data->get(u"champion").isNull(),
         [&](const rt::Value& champion) { main->champion(vo::guild::GuildInfoVO::getInstanceByObject(champion)); });
    // Maps and scopes carry no isCache test: a cached answer puts them back as the reply held
    // them.
    read(u"maps", Shape::rowsOf(common::TREASURE_MAP), has(u"maps"), [&](const rt::Value& maps) {
        const auto items = model::ItemModelLocator::getInstance();
        items->mapsItems->itemList->showList(items->getMapList(maps));
    });
    read(u"scopes", Shape::rowsOf(common::SCOPE), has(u"scopes"),
         [&](const rt::Value& scopes) { main->discoverScopesVO(vo::discover::DiscoverScopesVO::getInstanceByObject(scopes)); });
    return whole;
}

void DiscoverGetHarborsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    finish(isSuccessful, data, false);
}

void DiscoverGetHarborsCommand::finish(bool isSuccessful, const rt::Ref<rt::DynObject>& data, bool isCache) {
    // Copied first, so the callback run at the end is the one this request came with, even if a
    // listener changes the event meanwhile.
    const auto callFun = event().callFun;
    bool whole = true;
    if (isSuccessful && data) {
        Cache& kept = cache();
        // The old reply and its stamp are held because the new one takes their place before it is
        // applied; code that runs during the redraws already finds the new data in cacheData.
        const rt::Ref<rt::DynObject> keptBefore = kept.data;
        const double stampBefore = kept.stamp;
        // A cached answer leaves the stamp alone, so use does not stretch its life: a reply kept
        // at 0 ends at 60000 however often it answers.
        if (!isCache) {
            kept.data = data;
            kept.stamp = monotonicNow();
            data->set(u"requestDataTime", rt::Date::now());
        }
        whole = applyHarborList(data, isCache);
        // A reply that could not be read whole is not kept: the kept one before it answers on.
        if (!whole && !isCache) {
            // Both go back together, so the old reply expires when it would have anyway; if
            // nothing was kept before, data is null again.
            kept.data = keptBefore;
            kept.stamp = stampBefore;
        }
        const auto& ui = game::common::Common::ui();
        // execute sends a request that ignores the cache on to the server, so the chart is told
        // only of fresh replies, including those with a refused step.
        if (event().ignoreCache && ui)
            if (const auto chart = ui->iNavigate()) chart->setUpdateHarbor();
    }
    // A success with a failed step reaches the callback as false, though the steps that worked
    // stay applied and the data is still handed over.
    if (callFun) callFun(isSuccessful && whole, data);
}

}  // namespace game::commands::discover
