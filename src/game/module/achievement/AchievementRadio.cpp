#include "game/module/achievement/AchievementRadio.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement {

using P = AchievementRadio;
RT_DEFINE_CLASS(AchievementRadio, "game.module.achievement.AchievementRadio") {
    c.var(u"nameText", &P::nameText).var(u"numbText", &P::numbText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

AchievementRadio::AchievementRadio() {
    setItemWidth(75);
    setItemHeight(25);
    config = ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"achievementRaido");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &AchievementRadio::clickHandler);
}

AchievementRadio::~AchievementRadio() {
    _listeners.clear();
    if (_local3) _local3->setGroup(nullptr);
}

void AchievementRadio::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_local3) {
        _local3->setGroup(nullptr);
        removeChild(_local3);
    }
    _local3 = nullptr;
    const auto entry = value.as<vo::item::ItemRadioSimpleVO>();
    if (!entry) return;
    _local3 = rt::make<components::RadioButton>(common::style(config.key(u"itemStyle")));
    _local3->setName(u"radio");
    addChild(_local3);
    _local3->setGroup(entry->group.as<components::RadioButtonGroup>());
    _local3->value = entry->data;
    _local3->setLabel(entry->label);
}

void AchievementRadio::setSelected(bool value) {
    if (_local3) _local3->setSelected(value);
}

void AchievementRadio::clickHandler(rt::MouseEvent&) {
    if (!data().as<vo::item::ItemRadioSimpleVO>()) return;
    if (_local3) _local3->setSelected(true);
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Value(self<AchievementRadio>())));
}

}  // namespace game::module::achievement
