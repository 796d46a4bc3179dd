#pragma once
// "church/onekey_donate": the server plays every donation round at once; the reply's rounds are
// replayed one per 40 ms tick (priests, the round's blessing added, blessesFlag), while the
// blessing tab is locked. A round that sells out waits with a deletFlag per tick until the tab
// has removed the sold blessings (isSellOut false again). With the tab's skip box set the outcome
// is applied at once: the blessings above rarity 1 added, the last round's priests and sell-out.
// bless->stopAutoBless ends the rounds at the next tick with the last round applied. A new reply
// while another run animates first finishes that run the same way, then plays its own rounds.
// A round's priests or drawn blessing that are none of their records are refused with one
// failure logged: the round then leaves the priests held, or draws none.
#include <vector>

#include "game/events/church/OneKeyDonateBlessEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::commands::church {

class OneKeyBlessCommand
    : public mvc::commands::RequestCommand<events::church::OneKeyDonateBlessEvent, game::common::ServiceList::CHURCH_ONEKEY_DONATE_BLESS> {
public:
    static constexpr double ROUND_MS = 40;

    // Whether this run's rounds are still playing.
    bool animating() const { return _timer != nullptr; }
    // Ends the rounds as a stop does: the last round applied, the tick handler gone, the tab
    // unlocked. Nothing when the run is not animating.
    void finish();
    // Stops and drops the timer, touching nothing else (the registry going away).
    void cancel();

protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    void timerHandle();
    void apply(const rt::Ref<vo::church::RoundBlessVO>& round);
    void detach();

    std::size_t _count = 0;
    rt::Ref<rt::Timer> _timer;
    std::vector<rt::Ref<vo::church::RoundBlessVO>> _roundArr;
    std::vector<rt::Ref<vo::church::RoundBlessVO>> _finalArr;
};

}  // namespace game::commands::church
