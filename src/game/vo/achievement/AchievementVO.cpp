/*
 * Builds achievements from static rows and from replies, and works out the value their tabs sort
 * by. For a reply, getInstanceByObject looks up the static definition by task_id, copies it and
 * lays the reply's task state over the copy; without a definition it relies on the reply alone.
 * The static table therefore has to be filled before replies are read if their achievements are to
 * get the definition's data. targetRare later uses target_type to choose a table and target_id to
 * choose the row.
 */
#include "game/vo/achievement/AchievementVO.h"

#include "game/utils/SuperCopyObject.h"
#include "game/vo/VOUtil.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskFields.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"

namespace game::vo::achievement {

RT_DEFINE_CLASS(AchievementVO, "game.vo.achievement.AchievementVO") {
    c.var(u"subclass_id", &AchievementVO::subclass_id)
        .var(u"target_id", &AchievementVO::target_id)
        .var(u"is_rank_by_first", &AchievementVO::is_rank_by_first)
        .var(u"is_rank_by_fast", &AchievementVO::is_rank_by_fast)
        .var(u"target_type", &AchievementVO::target_type)
        .var(u"achieve_rare", &AchievementVO::achieve_rare)
        .var(u"current", &AchievementVO::current)
        .var(u"amount", &AchievementVO::amount)
        .getter(u"targetRare", &AchievementVO::targetRare)
        .constructible();
}

rt::Value AchievementVO::hashMapKey() const { return rt::Value(task_id); }

// Nothing is cached, so each read of the property looks up a row again. For the four equipment
// codes the result is a level: a WEAPON whose row has require_ship_level 40 gives 40, whatever
// rarity the row may hold.
std::uint32_t AchievementVO::targetRare() const {
    using M = AchievementManageVO;
    const auto read = [this](const char16_t* table, const char16_t* field) -> std::uint32_t {
        const rt::Value row = staticRow(table, target_id);
        if (!row.as<rt::Object>()) return 0;
        const rt::Value v = rt::getProperty(row, field);
        return v.isNullish() ? 0u : rt::toUint32(v);
    };
    if (target_type == M::PARTNER) return read(u"partnersStaticData", u"rare");
    if (target_type == M::BLESS) return read(u"blessStaticData", u"rare");
    if (target_type == M::SHIP) return read(u"shipsStaticData", u"rare");
    if (target_type == M::WEAPON || target_type == M::ARMOR || target_type == M::HEAD || target_type == M::POOP)
        return read(u"equipmentsStaticData", u"require_ship_level");
    return 0;
}

rt::Value AchievementVO::staticRow(const rt::String& table, std::uint32_t id) {
    rt::Value row = main::StaticTables::row(table, rt::Value(id));
    // For id 12 the number 12 is tried first and the text "12" only if that finds nothing, so one
    // call serves tables keyed either way.
    if (row.isNullish()) row = main::StaticTables::row(table, rt::Value(rt::toString(rt::Value(id))));
    return row;
}

rt::String AchievementVO::codeOf(const rt::String& name) {
    // Starting at 3 passes over the "_" at index 2 of "QA_WC_7" and stops at the one at index 5.
    // "QA_7" has only the one at index 2 and gives the empty text.
    const auto at = name.indexOf(u"_", 3);
    return at < 0 ? rt::String::empty() : name.substring(0, at);
}

rt::Ref<AchievementVO> AchievementVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<AchievementVO>(object);
    using namespace task::fields;
    const auto task = task::TaskSimpleVO::getInstanceByObject(object);
    auto vo = rt::make<AchievementVO>();
    const rt::Value key = VOUtil::member(object, u"task_id");
    // This lookup goes by number only, without staticRow's second try by text. A missing task_id,
    // a missing row or a row of another class gives null and leads to the else branch.
    const auto definition =
        key.isNullish() ? nullptr
                        : main::StaticTables::row(u"achievementStaticData", rt::Value(rt::toUint32(key))).as<AchievementVO>();
    auto copier = utils::SuperCopyObject::getInstance();
    if (definition) {
        copier->copyToNewObject(definition, vo);
        // These assignments have to follow the copy, which could otherwise put the definition's
        // values back over the held task's state.
        vo->role_task_id = task->role_task_id;
        vo->rare = task->rare;
        vo->status = task->status;
        vo->achieve_rare = definition->achieve_rare;
        vo->show_progress = definition->show_progress;
        vo->target_type = codeOf(definition->name);
        // Without a "targets" key the copied targets stay. With one, a fresh array replaces them,
        // and it stays empty if the value is not a list.
        if (has(object, u"targets")) {
            vo->targets = rt::make<rt::Array>();
            if (auto list = VOUtil::member(object, u"targets").as<rt::Array>())
                for (const rt::Value& row : list->items())
                    vo->targets->push(rt::Value(task::TaskTargetVO::getInstanceByObject(row)));
        }
        if (has(object, u"rewards")) vo->rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"rewards"));
    } else {
        // With no definition there is no static name to cut a code from, so target_type and the
        // ranking flags are read from the reply itself.
        copier->copyToNewObject(task, vo);
        vo->subclass_id = uintOf(object, u"subclass_id");
        vo->target_id = uintOf(object, u"target_id");
        vo->is_rank_by_first = flagOf(object, u"is_rank_by_first");
        vo->is_rank_by_fast = flagOf(object, u"is_rank_by_fast");
        vo->target_type = textOf(object, u"target_type");
        vo->achieve_rare = uintOf(object, u"achieve_rare");
    }
    // Progress is read after both branches, and only for keys that are present, so a reply without
    // "amount" keeps the value set up above.
    if (has(object, u"current")) vo->current = uintOf(object, u"current");
    if (has(object, u"amount")) vo->amount = uintOf(object, u"amount");
    return vo;
}

rt::Ref<AchievementVO> AchievementVO::fromStaticRow(const rt::Value& object) {
    auto vo = rt::make<AchievementVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::achievement
