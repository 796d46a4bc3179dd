/*
 * Shows a raider's battle, from the cache when its reply was kept, otherwise by a request. On a
 * hit execute plays a copy and sends nothing; on a miss result keeps a copy under _fid and plays
 * the reply itself. Since play clears _fid once it has a report, result must store the copy before
 * calling it.
 */
#include "game/commands/story/StoryRaiderCommand.h"

#include <deque>

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/utils/Log.h"
#include "game/vo/battle/BattleReportVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"

namespace game::commands::story {

namespace {

// The latest raider battle replies of this registry lifetime, oldest first, each a copy that
// no replay changes.
struct ReplayCache {
    std::deque<std::pair<rt::String, rt::Ref<rt::DynObject>>> replies;

    // A hit does not move the entry, so its age counts from the last keep, not from the last
    // replay.
    rt::Ref<rt::DynObject> find(const rt::String& id) const {
        for (const auto& [key, reply] : replies)
            if (key == id) return reply;
        return nullptr;
    }
    void keep(const rt::String& id, const rt::Ref<rt::DynObject>& reply) {
        for (auto it = replies.begin(); it != replies.end(); ++it)
            if (it->first == id) {
                // Dropping the entry with the same id keeps ids unique and lets the renewed reply
                // go in as the newest. The loop must end here, because erase invalidates the
                // iterator.
                replies.erase(it);
                break;
            }
        // With kRepliesKept at 20, a 21st different id pushes out the entry at the front, the
        // oldest.
        replies.emplace_back(id, reply);
        while (replies.size() > StoryRaiderCommand::kRepliesKept) replies.pop_front();
    }
};

// Held by the singleton registry and not by the command, so the replies do not depend on one
// command object.
const rt::Ref<ReplayCache>& cache() {
    return rt::Singletons::instance<ReplayCache>([] { return rt::make<ReplayCache>(); });
}

// Going through JSON text gives an object tree that shares nothing with the original, so changes
// to a played reply cannot reach the cached one.
rt::Ref<rt::DynObject> copyOf(const rt::Ref<rt::DynObject>& reply) {
    return rt::JSON::parse(rt::JSON::stringify(rt::Value(reply))).as<rt::DynObject>();
}

}  // namespace

void StoryRaiderCommand::execute(mvc::control::MvcEvent& event) {
    auto* e = dynamic_cast<events::story::StoryRaiderEvent*>(&event);
    _fid = e ? e->battle_id : rt::String::empty();
    if (auto stored = cache()->find(_fid)) {
        auto replay = copyOf(stored);
        if (replay && replay->hasOwn(u"is_allow_skip")) replay->set(u"is_allow_skip", rt::Value(true));
        if (replay) play(replay);
        return;
    }
    RequestCommand::execute(event);
    if (const auto& ui = common::Common::ui()) ui->hideGuide();
}

void StoryRaiderCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (auto copy = copyOf(data)) cache()->keep(_fid, copy);
    play(data);
}

void StoryRaiderCommand::play(const rt::Ref<rt::DynObject>& data) {
    module::story::StoryMovieManager::getInstance()->dataClear();
    rt::Ref<vo::battle::BattleReportVO> report;
    // A battle that throws while being read is logged and leaves report null, so no fight opens;
    // dataClear has already run by then.
    try {
        report = vo::battle::BattleReportVO::getInstanceByObject(data->get(u"battle"),
                                                                 rt::toBoolean(data->get(u"is_allow_skip")));
    } catch (const std::exception& e) {
        utils::Log::print(u"StoryRaiderCommand", u"battle reply not readable", e);
    }
    if (!report) return;
    report->reportFID = _fid;
    _fid = rt::String::empty();
    report->isRaiderBattle = true;
    module::fight::showFight(rt::Value(report), u"", nullptr, false, true);
}

}  // namespace game::commands::story
