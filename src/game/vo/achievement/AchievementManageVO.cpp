/*
 * Holds the achievement lists and rankings as bindable properties and picks the entries of one
 * sub-class out of a list. Three setters are written out here because they announce under names
 * that differ from their properties. The same three names stand in announces(), so a setter's
 * name, that check and the bindings have to change together.
 */
#include "game/vo/achievement/AchievementManageVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementVO.h"
#include "rt/DynObject.h"

namespace game::vo::achievement {

RT_DEFINE_CLASS(AchievementManageVO, "game.vo.achievement.AchievementManageVO") {
    c GAME_REGISTER_BINDABLE(achievementList) GAME_REGISTER_BINDABLE(achievementListShip)
        GAME_REGISTER_BINDABLE(achievementListTitle) GAME_REGISTER_BINDABLE(achievementListOther)
            GAME_REGISTER_BINDABLE(equipComplate) GAME_REGISTER_BINDABLE(achievementFastRankList)
                GAME_REGISTER_BINDABLE(achievementFirstRankList) GAME_REGISTER_BINDABLE(achievementMuchRankList)
                    .constructible();
}

bool AchievementManageVO::announces(const rt::String& name) const { return name == u"achievementList_ship" || name == u"achievementList_title" || name == u"achievementList_other" || Data::announces(name); }

// The rankings start as empty maps, so they can be walked before any reply arrives; the category
// lists start null.
AchievementManageVO::AchievementManageVO()
    : _achievementFastRankList(rt::make<utils::HashMap>()),
      _achievementFirstRankList(rt::make<utils::HashMap>()),
      _achievementMuchRankList(rt::make<utils::HashMap>()) {}

void AchievementManageVO::achievementListShip(const rt::Ref<utils::HashMap>& value) {
    // The first argument is the change name that announces() accepts, not the property name
    // achievementListShip.
    valueChanged(u"achievementList_ship", u"_achievementListShip", _achievementListShip, value);
}
void AchievementManageVO::achievementListTitle(const rt::Ref<utils::HashMap>& value) {
    valueChanged(u"achievementList_title", u"_achievementListTitle", _achievementListTitle, value);
}
void AchievementManageVO::achievementListOther(const rt::Ref<utils::HashMap>& value) {
    valueChanged(u"achievementList_other", u"_achievementListOther", _achievementListOther, value);
}

// Builds a new map on every call and leaves value as it was; the achievements in it are shared,
// not copied. A null value gives an empty map, so a category not fetched yet may be passed in.
rt::Ref<utils::HashMap> AchievementManageVO::ReturnAchievementSubClass(const rt::Ref<utils::HashMap>& value,
                                                                     const rt::String& subClass) {
    auto out = rt::make<utils::HashMap>();
    if (!value) return out;
    for (int i = 0; i < value->length(); ++i) {
        const auto a = value->getValueByIndex(i).as<AchievementVO>();
        if (!a) continue;
        // Codes are compared whole, not as prefixes: QA_S does not pick up QA_SM. Asking for QA_SM
        // also returns QA_X entries, while asking for QA_X returns those alone.
        if (a->target_type == subClass || (a->target_type == SHIPMATERIAL_X && subClass == SHIPMATERIAL))
            out->add(rt::Value(a));
    }
    return out;
}

}  // namespace game::vo::achievement
