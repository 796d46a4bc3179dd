#pragma once
// The requests of the harbour war scene. WarParticipateDataEvent is dispatched on Constants::MAIN
// (the participation icon of the HUD's activity column; it opens the scene); the other five on
// Constants::MN_WAR, handled by controls::WarController once the scene has been built.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::war {

// "war/participate_data", no parameters.
class WarParticipateDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarParticipateDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warParticipateDataEvent";
    WarParticipateDataEvent();
};

// "war/participate": the player's own fleet goes to a harbour.
class WarParticipateEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarParticipateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warParticipateEvent";
    std::int32_t harbor_id = 0;
    explicit WarParticipateEvent(std::int32_t harborId);
};

// "war/change_target": the guild's new target harbour.
class WarChangeTargetEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarChangeTargetEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warChangeTargetEvent";
    std::int32_t harbor_id = 0;
    explicit WarChangeTargetEvent(std::int32_t harborId);
};

// "war/dispatch": another member's fleet goes to a harbour.
class WarDispatchEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarDispatchEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warDispatchEvent";
    std::int32_t harbor_id = 0;
    rt::String user_id;
    WarDispatchEvent(std::int32_t harborId, rt::String userId);
};

// "war/upgrade_buff", an empty parameter object.
class WarUpgradeBuffEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarUpgradeBuffEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warUpgradeBuffEvent";
    WarUpgradeBuffEvent();
};

// "war/quit_war": a member is withdrawn.
class WarQuitEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarQuitEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warQuitEvent";
    rt::String role_id;
    explicit WarQuitEvent(rt::String roleId);
};

}  // namespace game::events::war
