/*
 * Writes a guild fort's name, boss details and state into the tip, then shows it at its fixed
 * size. The state is settled in order: permission to enter comes first, the boss's remaining life
 * second, and a missing guild battle overrides both.
 */
#include "game/module/navigate/GuildFortToolTip.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(GuildFortToolTip, "game.module.navigate.GuildFortToolTip") {
    c.var(u"nameText", &GuildFortToolTip::nameText)
        .var(u"titleText", &GuildFortToolTip::titleText)
        .var(u"levelText", &GuildFortToolTip::levelText)
        .var(u"rankText", &GuildFortToolTip::rankText)
        .var(u"lifeText", &GuildFortToolTip::lifeText)
        .var(u"statusText", &GuildFortToolTip::statusText);
}

using display::GameTextField;
using common::lang;

void GuildFortToolTip::onCreated(Token) { buildTip(u"guildFortToolTip"); }

void GuildFortToolTip::setData(const rt::Ref<vo::corps::CorpsFortVO>& fort) {
    for (const auto* field : {&nameText, &levelText, &rankText, &lifeText, &titleText}) (*field)->setHtmlText(u"");
    if (!fort) return;
    nameText->setHtmlText(html(fort->title));
    const auto& boss = fort->boss;
    if (!boss) return;
    titleText->setHtmlText(html(boss->bossSimpleVO() ? boss->bossSimpleVO()->title : rt::String(u"")));
    levelText->setHtmlText(u"Level." + rt::numberToString(boss->level));
    rankText->setHtmlText(rt::numberToString(boss->rank));
    // A life that is NaN or infinite counts as 0, which gives a share of 0 and, where entry is not
    // allowed, the text for a boss without life.
    const double life = std::isfinite(boss->life) ? boss->life : 0;
    if (fort->is_allow_enter)
        statusText->setHtmlText(lang(u"3000050"));
    else
        statusText->setHtmlText(lang(life > 0 ? u"3000052" : u"3000049"));
    // A boss without a total life shows a share of 0 rather than dividing by it.
    const double share = boss->total_life > 0 ? std::floor(life * 1000 / boss->total_life + 0.5) / 10 : 0;
    // The share is a percentage rounded to one decimal: 2 of 3 gives floor(666.67 + 0.5) / 10 =
    // 66.7. Only the bracketed part is coloured.
    lifeText->setHtmlText(rt::numberToString(life) +
                          vo::item::ItemBasicVO::getColor(u"(" + rt::numberToString(share) + u"%)", u"00fe00"));
    // Has to follow the choice above, because it replaces the text set there.
    if (!model::MainModelLocator::getInstance()->main->guildWorldGameSimpleVO()) statusText->setHtmlText(lang(u"3000057"));
    showSized(210, 115);
}

}  // namespace game::module::navigate
