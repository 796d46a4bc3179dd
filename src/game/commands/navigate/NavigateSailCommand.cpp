/*
 * Turns a successful sailing reply into a voyage on the world map and stores what the reply says
 * about it. The two harbours are noted when the request goes out; the reply then leads to a route
 * search, a list of shifted points with a travel time, and a start that is immediate, skipped or
 * put off until the map has zoomed in. The reply's keys are read right after that hand-over, so
 * the model can be updated while the ship is still waiting for the zoom.
 */
#include "game/commands/navigate/NavigateSailCommand.h"

#include "com/norrik/utils/MyNumber.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/commands/exchange/ExchangeReplyStore.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/world/NavigateManager.h"
#include "game/module/world/WorldManager.h"
#include "game/net/ResultManager.h"
#include "game/utils/easing/NavigateShip.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "rt/Timing.h"

namespace game::commands::navigate {

namespace {

using game::common::AppConfig;
using game::common::Common;
using module::world::WorldManager;

// Both conditions must hold; result asks this before the route search and again when the zoom-in
// completes, as the answer may have changed by then.
bool skipsEveryVoyage() { return Common::IS_GO_TO_NEW_HARBOR() && AppConfig::isApp(); }

// 0 stands for no known harbour: the main model or its role is not there yet.
std::uint32_t roleHarbour() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto& role = main ? main->role() : nullptr;
    return role ? role->harbor_id : 0u;
}

// The ship's way: the route's big-map points moved by the ship's offset, as plain objects (line1)
// and as points (line2).
struct Route {
    // Both lists are filled in the same step, so equal indexes mean the same place.
    rt::Ref<rt::Array> objects = rt::make<rt::Array>();
    rt::Ref<rt::Array> points = rt::make<rt::Array>();
    double time = 0;
};

// A skipped voyage does not look at the route, which may then be empty with a time of 0.
void sail(const Route& route, bool isskip) {
    const auto w = WorldManager::getInstance();
    if (isskip) w->skipMove(true);
    else w->moveShip(route.objects, route.points, route.time);
}

}  // namespace

void NavigateSailCommand::execute(mvc::control::MvcEvent& event) {
    const auto& sailEvent = static_cast<events::navigate::NavigateSailEvent&>(event);
    // Taken before the request goes out, because the role's harbour may be another one by the time
    // the reply is handled.
    _fromHarborId = roleHarbour();
    _targetID = sailEvent.harborId;
    RequestCommand::execute(event);
    _isskip = sailEvent.isskip;
}

double NavigateSailCommand::voyageTime(const rt::Ref<rt::Array>& route, double speed) {
    const double length = module::world::NavigateManager::getLineLengthWithObject(route);
    // Written as a negated comparison so that a NaN speed gives 0 as well as a zero or negative
    // one; the division below is never reached with such a speed.
    if (length <= 0 || !(speed > 0)) return 0;
    // A length of 100 at speed 30 is 3.333..., rounded to 3.33 before getTimeGap turns it into the
    // final time.
    return utils::easing::NavigateShip::getTimeGap(com::norrik::utils::MyNumber::RoundNum(length / speed, 2));
}

void NavigateSailCommand::readVoyageKeys(const rt::Ref<rt::DynObject>& data, std::uint32_t targetID, const char16_t* owner,
                                         const rt::String& action) {
    if (!data) return;
    const auto& locator = model::MainModelLocator::getInstance();
    // Only an object replaces the held report; a missing key or a plain number leaves it. The
    // report and the ranking are stored even when there is no main model yet.
    if (const rt::Value report = data->get(u"report"); report.as<rt::Object>()) locator->navigateReportData = report;
    // The boss's damage ranking, as a server writes a list of rank rows; anything else is logged
    // and the ranking held stays.
    common::readReply(owner, {action, data}, u"ranks", common::ReplyShape::rowsOf(common::RANK_ROW), [&](const rt::Value& ranks) {
        const auto& boss = model::BossModelLocator::getInstance();
        // The first ranking creates the battle record; later ones replace only the ranking in it.
        if (!boss->bossBattleVO) boss->bossBattleVO = rt::make<vo::boss::BossBattleVO>();
        boss->bossBattleVO->bossRankHashMap(boss->getBossRankList(ranks));
    });
    const auto& main = locator->main;
    if (!main) return;
    // Called with the exchange record built from accepted goods. The specialties are put in before
    // the record goes to the main model, so the model never receives it half filled.
    const auto store = [&](const rt::Ref<vo::exchange::ExchangeInfoVO>& exchange) {
        if (const auto discovered = rt::as<vo::discover::DiscoverHarborsVO>(main->discoverHarborsVO());
            discovered && discovered->harbors) {
            for (const rt::Value& entry : discovered->harbors->items()) {
                const auto harbour = entry.as<vo::discover::DiscoverSimpleHarborVO>();
                if (!harbour || harbour->harbor_id != targetID) continue;
                // A target that is found without specialties gets an empty list, not the one the
                // record was built with; only a target that is not found keeps that.
                exchange->specialties = harbour->specialties ? harbour->specialties : rt::make<rt::Array>();
                break;
            }
        }
        main->exchangeInfoVO(exchange);
    };
    exchange::ExchangeReplyStore::readExchange(owner, action, data, data->hasOwn(u"cargoes"), store);
}

void NavigateSailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // Copied before anything else is touched, for the call at the very end.
    const auto callFun = event().callFun;
    if (isSuccessful) {
        // Decided before the route search, so a voyage that is skipped anyway costs no search.
        if (skipsEveryVoyage()) _isskip = true;
        Route route;
        // A local copy, since a route that cannot be drawn turns this voyage into a skipped one
        // without changing the member.
        bool isskip = _isskip;
        const auto w = WorldManager::getInstance();
        if (!isskip) {
            // Only the search in the harbour graph is timed, and the figure is used in the debug
            // message alone.
            const int started = rt::getTimer();
            const auto line = module::world::NavigateManager::getInstance()->getPointLine(_fromHarborId, _targetID);
            const int computing = rt::getTimer() - started;
            if (!line) {
                // A route with a point the map cannot place: the fleet arrives without the animation.
                isskip = true;
            } else {
                for (const rt::Value& v : line->items()) {
                    const auto p = v.as<rt::Point>();
                    // An entry that is not a point is left out of both lists, which keeps them in
                    // step.
                    if (!p) continue;
                    // With gaps of 10 and -5 the point (100, 50) becomes (110, 45) in both lists.
                    const double x = p->x + w->harbor_x_gap, y = p->y + w->harbor_y_gap;
                    auto o = rt::make<rt::DynObject>();
                    o->set(u"x", rt::Value(x));
                    o->set(u"y", rt::Value(y));
                    route.objects->push(rt::Value(o));
                    route.points->push(rt::Value(rt::make<rt::Point>(x, y)));
                }
                // Measured on the shifted points; the same shift on every point leaves the length
                // unchanged.
                route.time = voyageTime(route.objects, w->speed);
                if (game::common::CommonNew::debug())
                    net::ResultManager::getInstance()->addSingleData(
                        rt::Value(rt::String(u"3@@路径计算:") + rt::numberToString(computing) +
                                  u"_总行程时间(秒):" + rt::numberToString(route.time)),
                        u"");
            }
        }
        if (w->isZoomIn()) {
            w->fromHarborID = 0;
            sail(route, isskip);
        } else if (isskip) {
            sail(route, true);
        } else {
            // The departure harbour is set for the zoom-in case only; a map already zoomed in gets
            // 0 above.
            w->fromHarborID = _fromHarborId;
            if (const auto& ui = Common::ui())
                if (const auto chart = ui->iNavigate()) chart->appZoomInHandler();
            // The ship starts when the zoom-in completes, unless the player left the chart first.
            w->startAfterZoomIn([route] { sail(route, skipsEveryVoyage()); });
            w->zoomIn(1);
        }
        readVoyageKeys(data, _targetID, u"NavigateSailCommand", RECORD.actionText());
    }
    if (callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::navigate
