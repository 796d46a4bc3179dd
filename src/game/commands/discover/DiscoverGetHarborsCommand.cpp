#include "game/commands/discover/DiscoverGetHarborsCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game::commands::discover {

namespace {
struct Cache : rt::Object {
    rt::Ref<rt::DynObject> data;
};
}  // namespace

rt::Ref<rt::DynObject>& DiscoverGetHarborsCommand::cacheData() {
    return rt::Singletons::instance<Cache>([] { return rt::make<Cache>(); })->data;
}

void DiscoverGetHarborsCommand::setNewDataTime(const rt::Value& harbors) {
    const auto& cache = cacheData();
    if (!cache) return;
    cache->set(u"requestDataTime", rt::Date::now());
    cache->set(u"harbors", harbors);
}

void DiscoverGetHarborsCommand::setHarborsTradesInfoCache(const rt::Value& autoTrades) {
    const auto& cache = cacheData();
    const auto trades = autoTrades.as<rt::DynObject>();
    if (!cache || !trades) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (trades->hasOwn(u"trades")) {
        cache->set(u"trades", trades->get(u"trades"));
        main->tradesVO(vo::discover::TradesVO::getInstanceByObject(trades->get(u"trades")));
    }
    if (trades->hasOwn(u"valid_trades")) {
        cache->set(u"valid_trades", trades->get(u"valid_trades"));
        main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(trades->get(u"valid_trades")));
    }
}

rt::Ref<rt::DynObject> DiscoverGetHarborsCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"is_include_scope", event().is_include_scope);
    return p;
}

void DiscoverGetHarborsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto callFun = event().callFun;
    if (isSuccessful && data) {
        cacheData() = data;
        data->set(u"requestDataTime", rt::Date::now());
        const auto& main = model::MainModelLocator::getInstance()->main;
        auto harbors = vo::discover::DiscoverHarborsVO::getInstanceByObject(data->get(u"harbors"));
        if (data->hasOwn(u"cargoes")) {
            // The market of the fleet's harbour, with that harbour's specialties.
            auto info = vo::exchange::ExchangeInfoVO::getInstanceByObject(data->get(u"cargoes"));
            if (const auto& harbor = main->harbor())
                for (const rt::Value& entry : harbors->harbors->items())
                    if (auto h = entry.as<vo::discover::DiscoverSimpleHarborVO>(); h && h->harbor_id == harbor->harbor_id) {
                        info->specialties = h->specialties;
                        break;
                    }
            main->exchangeInfoVO(info);
        }
        if (const auto& harbor = main->harbor()) module::navigate::NavigateBtnScene::region_id() = harbor->region_id;
        main->discoverHarborsVO(harbors);
        if (data->hasOwn(u"trades")) main->tradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"trades")));
        if (data->hasOwn(u"valid_trades"))
            main->validTradesVO(vo::discover::TradesVO::getInstanceByObject(data->get(u"valid_trades")));
        if (data->hasOwn(u"cargo_spaces")) main->cargo_spaces = rt::toUint32(data->get(u"cargo_spaces"));
        if (data->hasOwn(u"champion") && !data->get(u"champion").isNull())
            main->champion(vo::guild::GuildInfoVO::getInstanceByObject(data->get(u"champion")));
        const auto& ui = game::common::Common::ui();
        if (event().ignoreCache && ui)
            if (const auto chart = ui->iNavigate()) chart->setUpdateHarbor();
    }
    if (callFun) callFun();
}

}  // namespace game::commands::discover
