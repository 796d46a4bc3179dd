#pragma once
// The player of one side of a battle report (or of a harbour-war side).
#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleKeyPath;

class BattlePlayerVO : public rt::Object {
    RT_CLASS(BattlePlayerVO, rt::Object)
public:
    // partnersDataList starts empty.
    BattlePlayerVO();

    rt::String nickname;
    // Key of the player's head picture.
    rt::String header;
    rt::String peerage;
    // Key of the player's portrait.
    rt::String portrait = u"";
    rt::String title;
    // The side's ships (ShipSimpleVO) keyed by ship id; null when the report names none.
    rt::Ref<game::utils::HashMap> formation;
    // The side's partners in the report's order: a static partner (RecruitPartnerSimpleVO) for
    // a partner id, null for an id the static table does not hold, or a PartnerSimpleVO.
    rt::Ref<rt::Array> partnersDataList;
    // The roles of a harbour-war side (RoleVO); null unless the second parser read a list.
    rt::Ref<game::utils::HashMap> roles;

    // The player of a report side: the texts, "formation" and "partners" when present
    // ("partners" must then be a list, and so must "formation").
    static rt::Ref<BattlePlayerVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattlePlayerVO> read(const rt::Value& object, const BattleKeyPath& path);
    // The player of a harbour-war side: "title" when present and "roles" when it is a list.
    static rt::Ref<BattlePlayerVO> getInstanceByObject2(const rt::Value& object);
};

}  // namespace game::vo::battle
