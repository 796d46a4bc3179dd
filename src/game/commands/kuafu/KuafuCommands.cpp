/*
 * Turns the contest's replies into model updates, panels and short messages. Each result first
 * drops failed replies, and those that read data also check for the key or object they need. Lists
 * of ship and rank records go through readReply, whose callback does the storing, so a refused
 * list never reaches the model. The main model and the UI manager are both treated as possibly
 * absent, and the work that needs neither still goes on.
 */
#include "game/commands/kuafu/KuafuCommands.h"

#include <exception>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/kuafushop/IKuafuShop.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/net/ResultManager.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/kuafu/KuaFuGetSignupVo.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::kuafu {

namespace {

namespace interservice = module::gameUI::worldActivity::interservice;

// True also for a key that is present with a null value, so callers that need a certain kind must
// still check it.
bool has(const rt::Ref<rt::DynObject>& data, const char16_t* key) { return data && data->hasOwn(key); }

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// The id is resolved to its text here; ResultManager receives the text, not the id.
void tell(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(game::common::lang(id)), u""); }

// The champion points of a shop reply, to the model and to the champion window.
void championPoints(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"points")) return;
    const std::int32_t points = rt::toInt32(data->get(u"points"));
    // Model and window are updated independently: without a UI manager or an open shop the model
    // still takes the points, and the other way round.
    if (const auto& main = mainVO()) main->championPoint = points;
    if (const auto& ui = game::common::Common::ui())
        if (const auto shop = ui->iKuafuShop()) shop->setChampionPoint(points);
}

}  // namespace

void KuafuSignUpInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& main = mainVO();
    auto state = vo::kuafu::KuaFuGetSignupVo::getInstanceByObject(rt::Value(data));
    // Stored before the mode is looked at, so both the line-up view and the sign-up panel leave
    // the new state in the model.
    if (main) main->interServerSignUpSimpleVO = state;
    if (event().game_id == u"see") {
        // The registered line-up, a list of ship records; a reply without one shows none, and so
        // does one whose list is none (logged).
        rt::Value ships(rt::make<rt::Array>());
        // The callback replaces the empty list prepared above only when the rows are accepted, so
        // the panel below gets a list in either case.
        common::readReply(u"KuafuSignUpInfoCommand", {RECORD.actionText(), data}, u"formation_ships",
                                    common::ReplyShape::rowsOf(common::SHIP),
                                    [&](const rt::Value& list) { ships = list; });
        // The panel is shown first and then filled through instance(), with the ships turned from
        // a list into a map and the formation id beside them.
        module::shipyard::ShipDetail::show(rt::null);
        module::shipyard::ShipDetail::instance()->showForBattle(utils::HashMap::getHashMapWithArray<vo::shipyard::ShipSimpleVO>(ships),
                                                                rt::toInt32(data->get(u"formation_id")));
        return;
    }
    // Must come before the sign-up panel is shown, or it would close that panel too.
    if (const auto& ui = game::common::Common::ui()) ui->closeAllWindow();
    // Without a main model the freshly parsed state is shown directly.
    interservice::KuaFuSignUpPanel::show(rt::Value(main ? main->interServerSignUpSimpleVO : state));
}

void KuafuSignUpCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful) tell(u"3400038");
}

// Reads nothing from the event: each call builds a new object with the same two flags.
rt::Ref<rt::DynObject> KuafuResignCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"auto_token", true);
    p->set(u"auto_cd", true);
    return p;
}

void KuafuResignCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful) tell(u"3400039");
}

void KuafuBillboardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A reply with no match key ends here silently, unlike one whose match is empty.
    if (!isSuccessful || !has(data, u"match")) return;
    const rt::Value match = data->get(u"match");
    const auto list = match.as<rt::Array>();
    // The cast gives null for a match that is null or no list, so those take the same path as a
    // list of length 0.
    if (!list || list->length() == 0) {
        tell(u"3400030");
        return;
    }
    // The panel gets the whole reply, while the model below keeps only its match value.
    interservice::KuafuBillboardPanel::showPanel(rt::Value(data));
    if (const auto& main = mainVO()) main->kuafuGuessVo = match;
}

void KuafuResultCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // Only the presence of match is tested, not its length, so an empty bracket is shown here
    // where KuafuBillboardCommand would tell a message instead.
    if (isSuccessful && has(data, u"match")) interservice::KuafuBillboardPanel::showPanel(rt::Value(data));
}

void KuafuGetHistoryCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && has(data, u"match")) interservice::KuafuViewMatchPanel::showPanel(rt::Value(data));
}

void KuafuVoteCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful) tell(u"3400031");
}

void KuafuGetReportCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !has(data, u"battle")) return;
    // Stays null when parsing throws, which is what skips the fight below.
    rt::Ref<vo::battle::BattleReportVO> report;
    try {
        report = vo::battle::BattleReportVO::getInstanceByObject(data->get(u"battle"), true);
    } catch (const std::exception& error) {
        utils::Log::print(this, u"contest battle report not readable", event().battle_id, error);
    }
    if (report) {
        // Set before showFight, which takes the report with its id: battle_id "12" becomes
        // "12_kuafu".
        report->reportFID = event().battle_id + u"_kuafu";
        module::fight::showFight(rt::Value(report), u"", nullptr, false, true);
    }
    // Reached after an unreadable battle as well, so the catch above does not leave the input
    // locked.
    if (const auto& ui = game::common::Common::ui()) ui->lock(false);
}

// Shares championPoints with the exchange command, so both replies refresh the points in the same
// way.
void KuafuGetShopsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) championPoints(data);
}

void KuafuExchangeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) championPoints(data);
}

void KuafugLoryHistoryCommands::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& main = mainVO();
    // The model is checked up front because the callback below uses it without a further test.
    if (!isSuccessful || !data || !main) return;
    // A hall of glory that is no list of its rank records is refused (logged): the one held stays.
    common::readReply(u"KuafugLoryHistoryCommands", {RECORD.actionText(), data}, u"glory", common::ReplyShape::rowsOf(common::CONTEST_RANK),
                      [&](const rt::Value& glory) { main->kuafuRankHashMap(main->getkuafuRankHashMap(glory)); });
    // Independent of glory: a refused glory does not stop the history from being stored, and a
    // history that arrives while isxin is false is ignored.
    if (has(data, u"history") && event().isxin) main->historyKempList(data->get(u"history").as<rt::Array>());
}

void KuafuVoteHistoryCommands::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto& main = mainVO();
    if (!isSuccessful || !data || !main) return;
    // The raw rows are first turned into a map by the model's own getter, then handed to the
    // setter of the same model.
    common::readReply(u"KuafuVoteHistoryCommands", {RECORD.actionText(), data}, u"glory", common::ReplyShape::rowsOf(common::CONTEST_RANK),
                      [&](const rt::Value& glory) { main->kuafuVoteHashMap(main->getkuafuVoteHashMap(glory)); });
    if (has(data, u"history") && event().isxin) main->historyVoteList(data->get(u"history").as<rt::Array>());
}

}  // namespace game::commands::kuafu
