#pragma once
// The achievements of the player, one object for the run (TaskModelLocator::achievementManageVO):
// the list of each category (null until its first reply, replaced by every later one), the
// completion of the category fetched last ("66%"), the first and fastest completions of the
// chosen achievement (AchievementRankVO by place) and the rank replies kept per task_id while an
// achievement tab is shown. The change names of the ship, title and other lists carry an
// underscore ("achievementList_ship") while their properties do not; bindings use the change names.
#include <cstdint>
#include <map>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Forward.h"

namespace game::vo::achievement {

class AchievementManageVO : public utils::bind::Data {
    RT_CLASS(AchievementManageVO, utils::bind::Data)
public:
    // Also its signals "achievementList_ship", "achievementList_title", "achievementList_other".
    bool announces(const rt::String& name) const override;
    AchievementManageVO();

    // The sub-class codes (the prefix of an achievement's static name), by category:
    // "EQUIP" WEAPON, ARMOR, HEAD, POOP; "SHIP" SHIP, SHIPMATERIAL (with SHIPMATERIAL_X);
    // "TITLE" CAMPAIGN, ACTIVITY, EXPERIENCE, CHAMBEROFCOMMERCE; "OTHER" BLESS, PARTNER.
    static constexpr const char16_t* WEAPON = u"QA_WC";
    static constexpr const char16_t* ARMOR = u"QA_WA";
    static constexpr const char16_t* HEAD = u"QA_WH";
    static constexpr const char16_t* POOP = u"QA_WP";
    static constexpr const char16_t* SHIP = u"QA_S";
    static constexpr const char16_t* SHIPMATERIAL = u"QA_SM";
    static constexpr const char16_t* SHIPMATERIAL_X = u"QA_X";
    static constexpr const char16_t* CAMPAIGN = u"QA_T1";
    static constexpr const char16_t* ACTIVITY = u"QA_T2";
    static constexpr const char16_t* EXPERIENCE = u"QA_T3";
    static constexpr const char16_t* CHAMBEROFCOMMERCE = u"QA_T4";
    static constexpr const char16_t* BLESS = u"QA_ZF";
    static constexpr const char16_t* PARTNER = u"QA_P";

    // The category lists (AchievementVO by task_id).
    GAME_BINDABLE(rt::Ref<utils::HashMap>, achievementList);
    GAME_BINDABLE_CUSTOM(rt::Ref<utils::HashMap>, achievementListShip);   // change name "achievementList_ship"
    GAME_BINDABLE_CUSTOM(rt::Ref<utils::HashMap>, achievementListTitle);  // change name "achievementList_title"
    GAME_BINDABLE_CUSTOM(rt::Ref<utils::HashMap>, achievementListOther);  // change name "achievementList_other"
    // A whole number of per cent and "%".
    GAME_BINDABLE(rt::String, equipComplate, rt::String::empty());
    // AchievementRankVO by place, in the reply's order.
    GAME_BINDABLE(rt::Ref<utils::HashMap>, achievementFastRankList);
    GAME_BINDABLE(rt::Ref<utils::HashMap>, achievementFirstRankList);
    // A third ranking no request fills.
    GAME_BINDABLE(rt::Ref<utils::HashMap>, achievementMuchRankList);

    // Rank replies by task_id; the first reply of an achievement stays until a tab is hidden.
    std::map<std::uint32_t, rt::Ref<rt::DynObject>> achievementRankDict;

    // The achievements of value whose target_type is subClass (and, for SHIPMATERIAL, those of
    // SHIPMATERIAL_X), in value's order; entries that are no achievement are passed over.
    static rt::Ref<utils::HashMap> ReturnAchievementSubClass(const rt::Ref<utils::HashMap>& value,
                                                             const rt::String& subClass);
};

}  // namespace game::vo::achievement
