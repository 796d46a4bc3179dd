/*
 * Applies the replies of two arena requests: one writes the ladder and the rival into the arena
 * model held by GovernorModelLocator, the other opens a battle playback and leaves that model
 * alone. Both return at once on a failed or missing reply. The arena values are checked as records
 * before the lambdas run, so the model's setters are not reached by a refused one.
 */
#include "game/commands/governor/HarborArenaCommands.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/GovernorModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "rt/DynObject.h"

namespace game::commands::governor {

void GetHarborArenaCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& arena = model::GovernorModelLocator::getInstance()->harborArenaVO;
    if (!arena) return;
    using commands::common::ReplyShape;
    const commands::common::ReplyOf reply{RECORD.actionText(), data};
    // Ladder and rival are read in separate steps, so a reply with only one of them still updates
    // that one.
    commands::common::readReply(u"GetHarborArenaCommand", reply, u"ranks", ReplyShape::rowsOf(commands::common::ARENA_RANK),
                                [&](const rt::Value& ranks) { arena->updataRank(ranks); });
    // A null rival is none (the top of the ladder has none): the held one stays.
    commands::common::replyStep(u"GetHarborArenaCommand", reply, u"rival", ReplyShape::of(commands::common::ARENA_RANK),
                                data->hasOwn(u"rival") && !data->get(u"rival").isNull(), [&](const rt::Value& rival) {
                                    arena->rival(vo::governor::HarborArenaRankSimpleVO::getInstanceByObject(rival));
                                });
}

void HarborChallengeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"battle_id")) return;
    // The conversion keeps a null id null, which lets the emptiness test below catch both cases at
    // once.
    const rt::String id = rt::toStringOrNull(data->get(u"battle_id"));
    // A null or empty id names no report.
    if (id.isEmpty()) return;
    module::fight::showFight(rt::null, id);
}

}  // namespace game::commands::governor
