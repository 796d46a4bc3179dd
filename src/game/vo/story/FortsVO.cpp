/*
 * Builds a fort and its targets from one row, for the story the caller names. The row is copied
 * first, because its fort_id is needed to find the static fort and to build each target. Building
 * is not free of side effects: it also writes newTargetId in the shared GuideStoryManager while it
 * walks the targets.
 */
#include "game/vo/story/FortsVO.h"

#include <algorithm>

#include "game/common/StaticData.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/story/TargetVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(FortsVO, "game.vo.story.FortsVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"fort_id", &FortsVO::fort_id)
        .var(u"victory", &FortsVO::victory)
        .var(u"name", &FortsVO::name)
        .var(u"title", &FortsVO::title)
        .var(u"introduction", &FortsVO::introduction)
        .var(u"pre_fort_id", &FortsVO::pre_fort_id)
        .var(u"story_id", &FortsVO::story_id)
        .var(u"targets", &FortsVO::targets)
        .getter(u"hashMapKey", &FortsVO::hashMapKey)
        .constructible();
}

rt::Value FortsVO::hashMapKey() const {
    return rt::Value(fort_id);
}

rt::Ref<FortsVO> FortsVO::getInstanceByObject(const rt::Value& object, std::uint32_t story_id) {
    auto vo = rt::make<FortsVO>();
    VOUtil::copyRow(*vo, object, {u"targets", u"story_id"});
    // The caller's story_id is used, and one in the row is ignored.
    vo->story_id = story_id;
    if (auto row = object.as<rt::DynObject>(); row && !row->peek(u"fort_id"))
        utils::Log::print(u"FortsVO", u"a fort row without fort_id in story", story_id);
    auto staticData = game::common::StaticData::getInstance();
    if (auto known = staticData->getFortsVo(story_id, vo->fort_id); known && known.get() != vo.get()) {
        vo->name = known->name;
        vo->title = known->title;
        vo->introduction = known->introduction;
        vo->pre_fort_id = known->pre_fort_id;
    }
    vo->targets = rt::make<game::utils::HashMap>();
    auto list = VOUtil::listMember(object, u"targets", u"FortsVO");
    // The fort leaves here with an empty map, and the guide's target stays as it was.
    if (!list) return vo;
    auto staticTargets = staticData->storyTargetStaticData();
    auto& guide = *module::guide::GuideStoryManager::getInstance();
    std::size_t n = list->length();
    vo->targets->reserve(std::min<std::size_t>(n, 16));  // a fort has a handful of targets
    for (std::size_t i = 0; i < n; ++i) {
        rt::Value row = list->get(i);
        if (!row.as<rt::DynObject>()) continue;
        // The last argument is true just for the final list position: with three rows, at i = 2.
        auto target = TargetVO::getInstanceByObject(row, vo->story_id, vo->fort_id, i + 1 == n);
        vo->targets->add(rt::Value(target));
        auto known = staticData->entryOf(staticTargets, rt::Value(target->target_id)).as<TargetVO>();
        if (!known) continue;
        // The last target with a static entry decides. If newStoryId is 7 and targets 71 and 72
        // both belong to story 7, newTargetId ends as 72; a known target of another story after
        // them would set it to 0.
        guide.newTargetId = known->story_id == guide.newStoryId ? target->target_id : 0;
    }
    return vo;
}

}  // namespace game::vo::story
