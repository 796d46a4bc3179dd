/*
 * Builds a report from a reply object in two passes: the plain fields by name, then the two nested
 * members, which need their own conversion. The battle name getters store nothing and read others
 * afresh at each call, so they follow whatever others holds at that moment.
 */
#include "game/vo/information/report/ReportSimpleVO.h"

#include <exception>

#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "rt/DynObject.h"

namespace game::vo::information::report {

RT_DEFINE_CLASS(ReportSimpleVO, "game.vo.information.report.ReportSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"mail_id", &ReportSimpleVO::mail_id)
        .var(u"summary", &ReportSimpleVO::summary)
        .var(u"category", &ReportSimpleVO::category)
        .var(u"create_time", &ReportSimpleVO::create_time)
        .var(u"archived", &ReportSimpleVO::archived)
        .var(u"is_read", &ReportSimpleVO::is_read)
        .var(u"is_taken", &ReportSimpleVO::is_taken)
        .var(u"is_rewards", &ReportSimpleVO::is_rewards)
        .var(u"body", &ReportSimpleVO::body)
        .var(u"subject", &ReportSimpleVO::subject)
        .var(u"from_nickname", &ReportSimpleVO::from_nickname)
        .var(u"battle_id", &ReportSimpleVO::battle_id)
        .var(u"rewards", &ReportSimpleVO::rewards)
        .var(u"others", &ReportSimpleVO::others)
        .getter(u"hashMapKey", &ReportSimpleVO::hashMapKey)
        .getter(u"battleLeftNickName", &ReportSimpleVO::battleLeftNickName)
        .getter(u"battleRightNickName", &ReportSimpleVO::battleRightNickName)
        .constructible();
}

// Starts others as an empty object, which is what a report keeps when the reply sends none or its
// copy fails.
ReportSimpleVO::ReportSimpleVO() : others(rt::Value(rt::make<rt::DynObject>())) {}

namespace {

// Tests each step before going one deeper, so a report without a battle ends early with a null
// string. With others {"battle": {"left": "Red"}}, the left side gives "Red" and the right side
// null; a name sent as 7 gives "7".
rt::String battleSide(const rt::Value& others, const char16_t* side) {
    if (!rt::toBoolean(others)) return rt::String();
    const rt::Value battle = VOUtil::member(others, u"battle");
    if (!rt::toBoolean(battle)) return rt::String();
    const rt::Value name = VOUtil::member(battle, side);
    if (!rt::toBoolean(name)) return rt::String();
    return rt::toString(name);
}

// Tells a missing key from one sent with a null value, which counts as present. A value that is
// not an object has no keys.
bool ownKey(const rt::Value& object, const char16_t* key) {
    auto row = object.as<rt::DynObject>();
    return row && row->hasOwn(key);
}

}  // namespace

rt::String ReportSimpleVO::battleLeftNickName() const { return battleSide(others, u"left"); }
rt::String ReportSimpleVO::battleRightNickName() const { return battleSide(others, u"right"); }

rt::Ref<ReportSimpleVO> ReportSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ReportSimpleVO>();
    // Holds back the two nested members: rewards needs a ResultVO rather than the raw object, and
    // others must not share its data with the reply.
    VOUtil::copyRow(*vo, object, {u"rewards", u"others"});
    if (ownKey(object, u"rewards"))
        vo->rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"rewards"));
    if (ownKey(object, u"others")) {
        const rt::Value others = VOUtil::member(object, u"others");
        // A failure in either direction throws before the assignment, so others keeps the
        // constructor's empty object and the rest of the report is still returned.
        try {
            vo->others = utils::MyJson::parse(utils::MyJson::stringify(others), true);
        } catch (const std::exception& e) {
            utils::Log::print(vo, u"\"others\" of report", vo->mail_id, u"is not JSON:",
                                      rt::String::fromUtf8(e.what()));
        }
    }
    return vo;
}

}  // namespace game::vo::information::report
