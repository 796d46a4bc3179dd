/*
 * Draws one ranking entry and opens the profile of the player it names. The constructor reads the
 * row's size from the layout and keeps the layout's XML, because dataChanged() looks up the number
 * colours there on each redraw. The damage share is worked out against the current boss's total
 * life, so a row needs both its own entry and the battle model. A click on the name goes back to
 * the entry held as data().
 */
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"

#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/boss/BossArenaSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossBattleArenaItem, "game.module.gameUI.worldActivity.boss.BossBattleArenaItem") {
    using I = BossBattleArenaItem;
    c.var(u"numberText", &I::numberText)
        .var(u"nameText", &I::nameText)
        .var(u"militaryText", &I::militaryText)
        .var(u"magicText", &I::magicText)
        .var(u"bg1", &I::bg1)
        .var(u"bg2", &I::bg2)
        .constructible();
}

using common::lang;

namespace {

// Reads the layout's colour text as base 16, so "ff8000" becomes 0xff8000; text that does not
// start with a hex number gives 0, which is black.
std::uint32_t colourOf(const rt::String& hex) { return static_cast<std::uint32_t>(std::strtoul(hex.toUtf8().c_str(), nullptr, 16)); }

}  // namespace

BossBattleArenaItem::BossBattleArenaItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossBattleArena/bossBattleArenaItem");
    _config = layout.xml();
    setItemWidth(layout.entry(u"config").integer(u"width"));
    setItemHeight(layout.entry(u"config").integer(u"height"));
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::StaticText});
    _listeners.on(*nameText, rt::MouseEvent::CLICK, this, &BossBattleArenaItem::nameClick);
}

// Flooring the share in thousandths cuts instead of rounding: 1239 of 10000 gives 123.9, then 123,
// then 12.3. So 9999 of 10000 shows 99.9, and 100 needs the whole total.
double BossBattleArenaItem::share(double life, double total) { return total == 0 ? 0 : std::floor(life * 1000 / total) / 10; }

void BossBattleArenaItem::dataChanged() {
    const auto vo = data().as<vo::boss::BossArenaSimpleVO>();
    // Without an entry the texts of the previous one stay.
    if (!vo) return;
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    const auto boss = battle ? battle->bossVO() : nullptr;
    // With no boss known the share is 0, while the damage itself is still shown.
    const double part = boss ? share(vo->life, boss->total_life) : 0;
    numberText->setHtmlText(rt::numberToString(index + 1));
    // Both branches set the underline as well as the text, since the same row can be given another
    // entry later.
    if (vo->user_id == common::Common::uid()) {
        nameText->setUnderline(false);
        nameText->setHtmlText(vo::item::ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(vo->nickname), u"f8c971", false));
    } else {
        nameText->setUnderline(true);
        // The nickname is the player's own text: escaped before it goes into the link.
        nameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
            com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(vo->nickname), u"#"));
    }
    militaryText->setHtmlText(rt::numberToString(vo->life) + u"(" + rt::numberToString(part) + u"%)");
    if (vo->buff_level != 0) {
        magicText->setHtmlText(utils::StringUtil::substitute(lang(u"2501021"), vo->buff_level));
        magicText->setToolTip(lang(BossStageSprite::buffTip(vo->buff_level)));
    } else {
        magicText->setHtmlText(lang(u"2501026"));
        // The tip is emptied because the field would otherwise keep the one from an earlier entry
        // with a buff.
        magicText->setToolTip(u"");
    }
    magicText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(vo->buff_level)));
    const ui::Layout config = ui::Layout(_config).entry(u"config");
    // The index counts from 0, so the leader is index 0 and shows the number 1.
    bg1->setVisible(index == 0);
    bg2->setVisible(index != 0);
    numberText->setTextColor(colourOf(config.key(index == 0 ? u"firstColor" : u"otherColor")));
}

void BossBattleArenaItem::nameClick(rt::MouseEvent&) {
    const auto vo = data().as<vo::boss::BossArenaSimpleVO>();
    if (!vo) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // The listener sits on the name field in the player's own row too, so a click there is turned
    // away here.
    if (main && main->role() && main->role()->nickname == vo->nickname) return;
    // The profile window is given a fresh object with just the name and id filled in.
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    role->nickname = vo->nickname;
    role->user_id = vo->user_id;
    rank::RankUserInfoWindow::show(rt::Value(role));
}

}  // namespace game::module::gameUI::worldActivity::boss
