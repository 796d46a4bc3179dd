/*
 * Describes one attack by three ids and three flags, all registered; callFun is moved in and left
 * unregistered.
 */
#include "game/events/story/GetStoryQuickAttackEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(GetStoryQuickAttackEvent, "game.events.story.GetStoryQuickAttackEvent") {
    c.var(u"story_id", &GetStoryQuickAttackEvent::story_id)
        .var(u"fort_id", &GetStoryQuickAttackEvent::fort_id)
        .var(u"target_id", &GetStoryQuickAttackEvent::target_id)
        .var(u"auto_cd", &GetStoryQuickAttackEvent::auto_cd)
        .var(u"auto_token", &GetStoryQuickAttackEvent::auto_token)
        .var(u"is_tail", &GetStoryQuickAttackEvent::is_tail);
}

// The ids share one type, so swapped arguments still compile. For example, ids 3, 12, 40, a
// callback, then true, false give story_id 3, fort_id 12, target_id 40, auto_cd true and
// auto_token false, with is_tail false by default.
GetStoryQuickAttackEvent::GetStoryQuickAttackEvent(std::uint32_t story_id, std::uint32_t fort_id, std::uint32_t target_id,
                                                   std::function<void(bool, const rt::Ref<rt::DynObject>&)> callFun,
                                                   bool auto_cd, bool auto_token, bool is_tail)
    : MvcEvent(EVENT_ID),
      story_id(story_id),
      fort_id(fort_id),
      target_id(target_id),
      is_tail(is_tail),
      callFun(std::move(callFun)),
      auto_cd(auto_cd),
      auto_token(auto_token) {}

}  // namespace game::events::story
