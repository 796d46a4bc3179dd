/*
 * Builds the icon, level and title of one skill entry and changes the icon's filters as the entry
 * is picked or released. The constructor sets the grey state once and isClick composes the filter
 * list anew, so both have to look at upgradable.
 */
#include "game/module/skills/SkillsItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"

namespace game::module::skills {

RT_DEFINE_CLASS(SkillsItem, "game.module.skills.SkillsItem") {}

SkillsItem::SkillsItem(const rt::String& name, const rt::Ref<vo::skills::SkillVO>& skill) : _sillVO(skill) {
    setName(name);
    icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(name), 50, 50, true, false);
    icon->setName(u"icon");
    addChild(icon);
    const ui::Layout document(common::Constants::UIC_SKILLS());
    nowLv = document.place(rt::make<display::GameTextField>(), u"skillLv", *this, u"nowLv");
    titleText = document.place(rt::make<display::GameTextField>(), u"titleText", *this, u"titleText");
    // A null skill gives level 0 and an empty title, so the entry can be built without one.
    nowLv->setText(utils::StringUtil::substitute(common::lang(u"520007"), skill ? skill->level : 0u));
    titleText->setText(skill ? skill->title : rt::String::empty());
    setButtonMode(true);
    setUseHandCursor(true);
    setMouseChildren(false);
    // Moves the level text to the top of the child list so that the icon cannot cover it.
    setChildIndex(nowLv, numChildren() - 1);
    if (skill && !skill->upgradable) {
        auto filters = rt::make<rt::Array>();
        filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
        icon->setFilters(filters);
    }
}

void SkillsItem::isClick(bool value) {
    _isClick = value;
    auto filters = utils::glow::filters(value ? 1 : 0, utils::glow::PICK_COLOR, 10);
    // The new list replaces the old one, so without this line a skill that cannot be studied would
    // regain its colours on a click.
    if (_sillVO && !_sillVO->upgradable) filters->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    icon->setFilters(filters);
}

}  // namespace game::module::skills
