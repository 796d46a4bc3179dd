#include "game/commands/discover/DiscoverGetHarborsCommand.h"

#include <functional>

#include "game/commands/common/ReplyStep.h"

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

Cache& cache() { return *rt::Singletons::instance<Cache>([] { return rt::make<Cache>(); }); }

double monotonicNow() { return rt::EventLoop::current().now(); }
}  // namespace

rt::Ref<rt::DynObject>& DiscoverGetHarborsCommand::cacheData() { return cache().data; }

void DiscoverGetHarborsCommand::setNewDataTime(const rt::Value& harbors) {
    auto& c = cache();
    if (!c.data) return;
    c.data->set(u"requestDataTime", rt::Date::now());
    c.data->set(u"harbors", harbors);
    c.stamp = monotonicNow();
}

void DiscoverGetHarborsCommand::setHarborsTradesInfoCache(const rt::Value& autoTrades) {
    const auto& kept = cacheData();
    const auto trades = autoTrades.as<rt::DynObject>();
    if (!kept || !trades) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (trades->hasOwn(u"trades")) {
        kept->set(u"trades", trades->get(u"trades"));
        main->tradesVO(vo::discover::TradesVO::getInstanceByObject(trades->get(u"trades")));
    }
    if (trades->hasOwn(u"valid_trades")) {
        kept->set(u"valid_trades", trades->get(u"valid_trades"));
        main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(trades->get(u"valid_trades")));
    }
}

void DiscoverGetHarborsCommand::execute(mvc::control::MvcEvent& event) {
    const auto* ask = dynamic_cast<events::discover::DiscoverGetHarborsEvent*>(&event);
    const auto& c = cache();
    if (ask && !ask->ignoreCache && !ask->isFromDiscover && c.data && monotonicNow() - c.stamp < CACHE_MS) {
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

void DiscoverGetHarborsCommand::applyHarborList(const rt::Ref<rt::DynObject>& data, bool isCache,
                                                std::optional<std::uint32_t> region) {
    if (!data) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto has = [&](const char16_t* key) { return data->hasOwn(key); };
    const auto step = [](const char16_t* name, bool when, const std::function<void()>& apply) {
        common::replyStep(u"DiscoverGetHarborsCommand", name, when, apply);
    };
    // A key held with a value of another shape is logged and not applied: the model keeps what
    // it held for it (a "harbors" that is no list leaves the markers as they are).
    const common::ReplyOf reply{RECORD.actionText(), data};
    using Shape = common::ReplyShape;
    const auto read = [&reply](const char16_t* key, Shape shape, bool when, const std::function<void()>& apply) {
        common::replyStep(u"DiscoverGetHarborsCommand", reply, key, shape, when, apply);
    };
    rt::Ref<vo::discover::DiscoverHarborsVO> harbors;
    read(u"harbors", Shape::List, true,
         [&] { harbors = vo::discover::DiscoverHarborsVO::getInstanceByObject(data->get(u"harbors")); });
    step(u"cargoes", !isCache && has(u"cargoes"), [&] {
        // The market of the fleet's harbour, with that harbour's specialties.
        auto info = vo::exchange::ExchangeInfoVO::getInstanceByObject(rt::Value(data));
        if (const auto& harbor = main->harbor(); harbor && harbors)
            if (const auto own = harbors->getDiscoverSimpleHarborVOById(harbor->harbor_id)) info->specialties = own->specialties;
        main->exchangeInfoVO(info);
    });
    // The region first: the maps that redraw on the list read it.
    if (region) module::navigate::NavigateBtnScene::region_id() = *region;
    else if (const auto& harbor = main->harbor()) module::navigate::NavigateBtnScene::region_id() = harbor->region_id;
    step(u"discoverHarborsVO", static_cast<bool>(harbors), [&] { main->discoverHarborsVO(harbors); });
    read(u"trades", Shape::List, !isCache && has(u"trades"),
         [&] { main->tradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"trades"))); });
    read(u"valid_trades", Shape::List, !isCache && has(u"valid_trades"),
         [&] { main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"valid_trades"))); });
    read(u"cargo_spaces", Shape::Number, !isCache && has(u"cargo_spaces"),
         [&] { main->cargo_spaces = rt::toUint32(data->get(u"cargo_spaces")); });
    read(u"champion", Shape::Object, !isCache && has(u"champion") && !data->get(u"champion").isNull(),
         [&] { main->champion(vo::guild::GuildInfoVO::getInstanceByObject(data->get(u"champion"))); });
    read(u"maps", Shape::List, has(u"maps"), [&] {
        const auto items = model::ItemModelLocator::getInstance();
        items->mapsItems->itemList->showList(items->getMapList(data->get(u"maps")));
    });
    read(u"scopes", Shape::List, has(u"scopes"),
         [&] { main->discoverScopesVO(vo::discover::DiscoverScopesVO::getInstanceByObject(data->get(u"scopes"))); });
}

void DiscoverGetHarborsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    finish(isSuccessful, data, false);
}

void DiscoverGetHarborsCommand::finish(bool isSuccessful, const rt::Ref<rt::DynObject>& data, bool isCache) {
    const auto callFun = event().callFun;
    if (isSuccessful && data) {
        if (!isCache) {
            cache().data = data;
            cache().stamp = monotonicNow();
            data->set(u"requestDataTime", rt::Date::now());
        }
        applyHarborList(data, isCache);
        const auto& ui = game::common::Common::ui();
        if (event().ignoreCache && ui)
            if (const auto chart = ui->iNavigate()) chart->setUpdateHarbor();
    }
    if (callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::discover
