/*
 * Turns the reply of a many-round donation into changes on the shared bless model, either in one
 * pass or step by step from a timer. result parses the rounds and picks the path; timerHandle then
 * feeds them to apply, and detach closes the run. One registry slot names the run in play, so a
 * later reply can close it before its own rounds start. The command and its timer hold each other
 * through the listener until detach or cancel removes it.
 */
#include "game/commands/church/OneKeyBlessCommand.h"

#include "game/model/ChurchModelLocator.h"
#include "game/module/church/BlessState.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessManageVO.h"
#include "game/vo/church/RoundBlessVO.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::commands::church {

namespace {

using vo::church::BlessManageVO;

const rt::Ref<BlessManageVO>& bless() { return model::ChurchModelLocator::getInstance()->bless; }

// The run whose rounds are playing (one at a time).
// When the registry goes, a run still playing is cancelled, so the timer and the command that
// hold each other are freed.
struct RunningRounds : rt::Object {
    rt::Ref<OneKeyBlessCommand> command;
    ~RunningRounds() override {
        // The slot is emptied before the cancel, and c keeps the command alive until cancel
        // returns.
        if (auto c = std::move(command)) c->cancel();
    }
};
rt::Ref<OneKeyBlessCommand>& running() {
    return rt::Singletons::instance<RunningRounds>([] { return rt::make<RunningRounds>(); })->command;
}

using vo::church::RoundBlessVO;

}  // namespace

void OneKeyBlessCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& b = bless();
    // Clears a stop left over from before, which would end the new run at its first tick.
    b->stopAutoBless = false;
    if (!data->hasOwn(u"donations")) return;
    if (auto& other = running(); other && other.get() != this) {
        // other refers to the registry slot itself, which detach clears inside finish, so the call
        // goes through a copy.
        auto previous = other;
        previous->finish();
    }
    const bool skip = module::church::skipsChurchMovie();
    _roundArr.clear();
    _finalArr.clear();
    if (auto list = data->get(u"donations").as<rt::Array>()) {
        for (const rt::Value& row : list->items()) {
            // A round that is no object (null, false, a text) is no round.
            if (!vo::VOUtil::plainObject(row)) continue;
            auto round = RoundBlessVO::getInstanceByObject(row, u"OneKeyBlessCommand", RECORD.actionText());
            _roundArr.push_back(round);
            if (skip && round->blessings) {
                auto kind = round->blessings->bless();
                if (kind && kind->rare > 1) _finalArr.push_back(round);
            }
        }
    }
    if (skip) {
        if (!b->blesses) b->blesses = rt::make<utils::HashMap>();
        for (const auto& round : _finalArr) b->blesses->add(rt::Value(round->blessings));
        if (!_roundArr.empty()) {
            // The last round counts even when its blessing was left out above: rarities 1, 3, 1
            // add one blessing but take the third round's state.
            b->isSellOut = _roundArr.back()->is_sellout;
            if (_roundArr.back()->priests) b->priests = _roundArr.back()->priests;
        }
        b->bump(BlessManageVO::Flag::blesses);
        return;
    }
    // Leaves before the tab is locked, since without rounds no tick would come to unlock it.
    if (_roundArr.empty()) return;
    if (!_timer) {
        _timer = rt::make<rt::Timer>(ROUND_MS, 0);
        rt::Ref<OneKeyBlessCommand> self = this->self<OneKeyBlessCommand>();
        _timer->addEventListener(rt::TimerEvent::TIMER, this, u"rounds", [self](rt::Event&) { self->timerHandle(); });
    }
    running() = this->self<OneKeyBlessCommand>();
    module::church::lockBlessView();
    _timer->start();
}

void OneKeyBlessCommand::apply(const rt::Ref<vo::church::RoundBlessVO>& round) {
    const auto& b = bless();
    b->isSellOut = round->is_sellout;
    if (round->priests) b->priests = round->priests;
    if (round->blessings) {
        if (!b->blesses) b->blesses = rt::make<utils::HashMap>();
        b->blesses->add(rt::Value(round->blessings));
    }
    b->bump(BlessManageVO::Flag::blesses);
}

void OneKeyBlessCommand::detach() {
    rt::Ref<OneKeyBlessCommand> keep = this->self<OneKeyBlessCommand>();  // the handler may hold the last reference
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(rt::TimerEvent::TIMER, rt::ListenerId::key(this, u"rounds"));
        _timer = nullptr;
    }
    if (running().get() == this) running() = nullptr;
    module::church::unlockBlessView();
}

void OneKeyBlessCommand::cancel() {
    if (!_timer) return;
    auto timer = std::move(_timer);
    timer->stop();
    timer->removeEventListener(rt::TimerEvent::TIMER, rt::ListenerId::key(this, u"rounds"));
}

void OneKeyBlessCommand::finish() {
    if (!_timer) return;
    rt::Ref<OneKeyBlessCommand> keep = this->self<OneKeyBlessCommand>();
    // With 10 rounds and 3 played, only the tenth is applied; rounds 4 to 9 are passed over.
    if (!_roundArr.empty()) apply(_roundArr.back());
    detach();
}

void OneKeyBlessCommand::timerHandle() {
    const auto& b = bless();
    if (b->stopAutoBless) {
        b->stopAutoBless = false;
        finish();
        return;
    }
    if (!b->isSellOut) {
        // _count is already past the end when the last round sold out: once isSellOut is false
        // again, this tick applies nothing and goes on to detach.
        if (_count < _roundArr.size()) apply(_roundArr[_count]);
        ++_count;
        if (_count < _roundArr.size()) return;
        // Read again because apply may just have set it. Three rounds without a sell-out end here
        // on the third tick; a last round that sells out keeps the timer running.
        if (!b->isSellOut) {
            detach();
            return;
        }
    }
    b->bump(BlessManageVO::Flag::delet);
}

}  // namespace game::commands::church
