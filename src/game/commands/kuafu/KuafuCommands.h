#pragma once
// The cross-server contest's twelve requests. The eight on "main" are registered by
// controls::MainController, the four of the champion window (shop points, exchange, glory and
// guess histories) by controls::KuafuShopController on Constants::MN_KUAFUSHOP.
//
// The replies land in the main model (MainVO: interServerSignUpSimpleVO, kuafuGuessVo,
// championPoint, kuafuRankHashMap / historyKempList, kuafuVoteHashMap / historyVoteList) and
// open the contest's panels; a failed reply changes nothing, a reply without the key a command
// reads is ignored (except the bracket's empty match, which tells "3400030").
#include "game/events/kuafu/KuafuBillboardEvent.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/events/kuafu/KuafuGetHistoryEvent.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/events/kuafu/KuafuGetShopEvent.h"
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuResultEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/events/kuafu/KuafuSignUpSendEvent.h"
#include "game/events/kuafu/KuafuVoteEvent.h"
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::kuafu {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

// "kuafu/get": the sign-up state is stored whatever the mode; the mode "see" shows the
// registered line-up in the ship detail panel (its "formation_ships" a list of ship records,
// commands::common::SHIP: one that is none is logged and shows none), an empty mode closes every
// window and opens the sign-up panel.
class KuafuSignUpInfoCommand : public RequestCommand<events::kuafu::KuafuSignUpInfoEvent, ServiceList::KUAFU_GET> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/signup": tells "3400038".
class KuafuSignUpCommand : public RequestCommand<events::kuafu::KuafuSignUpSendEvent, ServiceList::KUAFU_SIGNUP> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/resign", always with auto_token and auto_cd true: tells "3400039".
class KuafuResignCommand : public RequestCommand<events::kuafu::KuafuResignEvent, ServiceList::KUAFU_RESIGN> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/billboard": an empty or null match tells "3400030" and keeps the model; otherwise the
// bracket panel opens with the reply and MainVO::kuafuGuessVo takes the match list.
class KuafuBillboardCommand
    : public RequestCommand<events::kuafu::KuafuBillboardEvent, ServiceList::KUAFU_BILLBOARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/result": a reply with match (empty too) opens the bracket panel; the model is not touched.
class KuafuResultCommand : public RequestCommand<events::kuafu::KuafuResultEvent, ServiceList::KUAFU_RESULT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/get_history": a reply with match opens the match view.
class KuafuGetHistoryCommand
    : public RequestCommand<events::kuafu::KuafuGetHistoryEvent, ServiceList::KUAFU_GET_HISTORY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/vote": tells "3400031".
class KuafuVoteCommand : public RequestCommand<events::kuafu::KuafuVoteEvent, ServiceList::KUAFU_VOTE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/get_report": the battle is played (skipping allowed) with the report id
// battle_id + "_kuafu", by which the fight scene's replay asks here again; the input lock is
// cleared. A battle that cannot be read is logged and not played.
class KuafuGetReportCommand
    : public RequestCommand<events::kuafu::KuafuGetReportEvent, ServiceList::KUAFU_GETREPORT> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/get_shops" and "kuafu/exchange": MainVO::championPoint takes points, and so does the
// champion window (IKuafuShop::setChampionPoint) when the UI manager holds it.
class KuafuGetShopsCommand : public RequestCommand<events::kuafu::KuafuGetShopEvent, ServiceList::KUAFU_GETSHOPS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

class KuafuExchangeCommand : public RequestCommand<events::kuafu::KuafuExchangeEvent, ServiceList::KUAFU_EXCHANGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/glory_history": glory becomes MainVO::kuafuRankHashMap (a glory that is no list of
// rank records, commands::common::CONTEST_RANK, each named by its user_id, is refused with one
// failure logged, and the one held stays); history replaces MainVO::historyKempList only when
// the event's isxin was true.
class KuafugLoryHistoryCommands
    : public RequestCommand<events::kuafu::KuafuGloryHistoryEvent, ServiceList::KUAFU_GLORY_HISTORY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// "kuafu/vote_history": the same for MainVO::kuafuVoteHashMap and MainVO::historyVoteList.
class KuafuVoteHistoryCommands
    : public RequestCommand<events::kuafu::KuafuVoteHistoryEvent, ServiceList::KUAFU_VOTE_HISTORY> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::kuafu
