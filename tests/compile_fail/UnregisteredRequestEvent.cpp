// A request command over an event class without its own registration does not compile: the
// class would inherit MvcEvent's Self and be read by name as a plain MvcEvent.
// expect: a request event class needs its own RT_CLASS
#include "game/common/ServiceList.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/mvc/control/MvcEvent.h"

namespace snippet {

using game::mvc::control::MvcEvent;

class RewardEvent : public MvcEvent {
#ifndef NAVAL_COMPILE_FAIL
    RT_CLASS(RewardEvent, MvcEvent)
#endif
public:
    rt::String reward_id;
    RewardEvent() : MvcEvent(u"rewardEvent") {}
};

class RewardCommand
    : public game::mvc::commands::RequestCommand<RewardEvent, game::common::ServiceList::ASSISTENT_TAKE_ONLINE_REWARDS> {
    void result(bool, const rt::Ref<rt::DynObject>&) override {}
};

}  // namespace snippet
