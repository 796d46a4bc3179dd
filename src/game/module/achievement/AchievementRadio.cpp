/*
 * Adapts the general label-and-radio cell to achievement entries by supplying the size, the
 * layout, the button's group and its value. Selection goes directly to the inner button.
 */
#include "game/module/achievement/AchievementRadio.h"

#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/vo/item/ItemRadioSimpleVO.h"

namespace game::module::achievement {

RT_DEFINE_CLASS(AchievementRadio, "game.module.achievement.AchievementRadio") {
    c.var(u"nameText", &AchievementRadio::nameText).var(u"numbText", &AchievementRadio::numbText).constructible();
}

AchievementRadio::AchievementRadio() : LabelRadioCell(75, 25, ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"achievementRaido")) {
    config.build(*this, *this, {ui::Layout::Kind::Text});
}

void AchievementRadio::setSelected(bool value) {
    // The button may be absent, in which case the call does nothing and the state is not kept for
    // later.
    if (radio()) radio()->setSelected(value);
}

rt::Ref<components::RadioButtonGroup> AchievementRadio::group(const vo::item::ItemRadioSimpleVO& entry) const {
    // A group value of another type, or none, gives null.
    return entry.group.as<components::RadioButtonGroup>();
}

rt::Value AchievementRadio::radioValue(const rt::Ref<vo::item::ItemRadioSimpleVO>& entry) const { return entry->data; }

}  // namespace game::module::achievement
