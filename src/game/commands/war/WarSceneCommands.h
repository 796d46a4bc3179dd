#pragma once
// The requests of the harbour war scene. Every reply holding "prepare_info" is applied to the war
// model (WarModelLocator::initPrepareInfoHandler: each key it holds, read as its record, the rest
// kept; a "prepare_info" that is no object is refused with one failure logged); then
// "war/participate_data" opens the scene through showWar (which does nothing while the scene is
// current, so a late reply only updates the model) and the other five redraw the scene through
// IWar::initData. A failed reply or one without "prepare_info" changes nothing.
//
// "war/change_target" and "war/dispatch" share the channel "war6" and so one request service:
// sending either while the other is pending replaces the pending one, whose reply never arrives.
#include "game/events/war/WarSceneEvents.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::war {

using game::common::ServiceList;
using mvc::commands::RequestCommand;

class WarParticipateDataCommand
    : public RequestCommand<events::war::WarParticipateDataEvent, ServiceList::WAR_PARTICIPATE_DATA> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// The five scene requests differ only in their event and record.
template <class E, const ServiceList::Record& R>
class WarSceneCommand : public RequestCommand<E, R> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

using WarParticipateCommand = WarSceneCommand<events::war::WarParticipateEvent, ServiceList::WAR_PARTICIPATE>;
using WarChangeTargetCommand = WarSceneCommand<events::war::WarChangeTargetEvent, ServiceList::WAR_CHANGE_TARGET>;
using WarDispatchCommand = WarSceneCommand<events::war::WarDispatchEvent, ServiceList::WAR_DISPATCH>;
using WarUpgradeBuffCommand = WarSceneCommand<events::war::WarUpgradeBuffEvent, ServiceList::WAR_UPGRADE_BUFF>;
using WarQuitCommand = WarSceneCommand<events::war::WarQuitEvent, ServiceList::WAR_QUIT_WAR>;

// Applies the "prepare_info" of a reply to action to the war model; false when there is nothing
// to apply.
bool applyPrepareInfo(bool isSuccessful, const rt::String& action, const rt::Ref<rt::DynObject>& data);
// The open scene redraws from the model (nothing before the scene has been built).
void redrawWarScene();

template <class E, const ServiceList::Record& R>
void WarSceneCommand<E, R>::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (applyPrepareInfo(isSuccessful, R.actionText(), data)) redrawWarScene();
}

}  // namespace game::commands::war
