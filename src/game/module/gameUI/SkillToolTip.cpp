/*
 * Fills a shared skill tip with the icon, title, level and introduction, and with what learning
 * the skill requires. setData clears the panel, writes the fields, then lets onResize fit the
 * width to the title and the height to the introduction before init shows it. The player's role is
 * read from the main model at each call, so the level requirement reflects the level at that
 * moment.
 */
#include "game/module/gameUI/SkillToolTip.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/skills/SkillCondition.h"
#include "game/vo/skills/SkillVO.h"

namespace game::module::gameUI {

using common::lang;
using utils::StringUtil;

RT_DEFINE_CLASS(SkillToolTip, "game.module.gameUI.SkillToolTip") {
    c.var(u"titleText", &SkillToolTip::titleText)
        .var(u"levelText", &SkillToolTip::levelText)
        .var(u"requireLevelText", &SkillToolTip::requireLevelText)
        .var(u"requireCostText", &SkillToolTip::requireCostText)
        .var(u"studyTimeText", &SkillToolTip::studyTimeText)
        .var(u"introductionText", &SkillToolTip::introductionText)
        .var(u"tipLine", &SkillToolTip::tipLine)
        .var(u"coinsIcon", &SkillToolTip::coinsIcon)
        .var(u"militaryIcon", &SkillToolTip::militaryIcon);
}

void SkillToolTip::onCreated(Token) {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"skillToolTip");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    iconImg = layout.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    common::Common::ui()->addToView3Layer(self<SkillToolTip>());
}

// Each field is emptied by the same kind of setter that setData fills it with, plain or HTML.
// Fields the layout lacks are skipped.
void SkillToolTip::clear() {
    iconImg->removeChildren();
    for (const auto* field : {&titleText, &levelText, &introductionText})
        if (*field) (*field)->setText(u"");
    for (const auto* field : {&requireLevelText, &requireCostText, &studyTimeText})
        if (*field) (*field)->setHtmlText(u"");
}

void SkillToolTip::setData(const rt::Ref<vo::skills::SkillVO>& info) {
    clear();
    if (!info || !titleText || !levelText || !requireLevelText || !requireCostText || !studyTimeText ||
        !introductionText)
        return;
    iconImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(info->name), 50, 50, true, false));
    titleText->setText(info->title);
    levelText->setText(StringUtil::substitute(lang(u"520007"), info->level));
    introductionText->setText(info->introduction);
    // A skill without a condition keeps the level, cost and time lines blank from clear().
    if (const auto& condition = info->skillCondition) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto role = main ? main->role() : nullptr;
        // The required level appears only while the role is below it: with 15 required, level 14
        // shows the line and level 15 does not. Without a role the line stays blank.
        if (role && role->level < condition->require_role_level)
            requireLevelText->setHtmlText(StringUtil::substitute(lang(u"520002"), condition->require_role_level));
        if (condition->require_coins != 0) {
            requireCostText->setHtmlText(StringUtil::substitute(lang(u"520004"), condition->require_coins));
            coinsIcon->setVisible(true);
            militaryIcon->setVisible(false);
        }
        // Both costs share one text field, and each shows its own icon and hides the other.
        // Military is written second, so it replaces the coins when a condition has both.
        if (condition->require_military != 0) {
            requireCostText->setHtmlText(StringUtil::substitute(lang(u"520005"), condition->require_military));
            militaryIcon->setVisible(true);
            coinsIcon->setVisible(false);
        }
        studyTimeText->setHtmlText(StringUtil::substitute(lang(u"520006"), condition->cooldown));
    }
    // Has to follow the texts, since both measurements are taken from them.
    onResize();
    init();
}

// The width is 210 until the title passes 135, then the title plus 75; as 135 + 75 is 210, it
// grows without a jump. A title 150.4 wide gives 225, with the line at 215 and the introduction at
// 210.
void SkillToolTip::onResize() {
    double w = 210;
    if (titleText->textWidth() > 135) w = std::trunc(titleText->textWidth() + 75);
    tipLine->setWidth(w - 10);
    // Set before the height is read below, because the width decides where the text wraps and so
    // how tall it gets.
    introductionText->setWidth(w - 15);
    _bg->setSize(w, introductionText->height() + 135);
}

}  // namespace game::module::gameUI
