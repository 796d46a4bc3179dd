#pragma once
// One quick attack of a story target ("story/quick_attack"), on the story scene's channel; callFun
// hears the success flag and the reply (it stays out of the request).
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"

namespace game::events::story {

class GetStoryQuickAttackEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetStoryQuickAttackEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getStoryQuickAttackEvent";

    std::uint32_t story_id = 0;
    std::uint32_t fort_id = 0;
    std::uint32_t target_id = 0;
    bool is_tail = false;
    std::function<void(bool, const rt::Ref<rt::DynObject>&)> callFun;
    bool auto_cd = false;
    bool auto_token = false;

    GetStoryQuickAttackEvent(std::uint32_t story_id, std::uint32_t fort_id, std::uint32_t target_id,
                             std::function<void(bool, const rt::Ref<rt::DynObject>&)> callFun, bool auto_cd,
                             bool auto_token, bool is_tail = false);
};

}  // namespace game::events::story
