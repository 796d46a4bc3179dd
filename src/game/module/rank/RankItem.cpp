/*
 * Draws one ranking row and turns clicks on its two links into windows. The constructor builds the
 * fields from the layout and attaches the click handlers once; dataChanged() then keeps the row's
 * record in _roleSimpleVO and writes the texts from it. The click handlers read that same record,
 * so they act on whatever the row shows at the time of the click.
 */
#include "game/module/rank/RankItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::rank {

// RoleRankTab hands its List this class's info rather than finished rows, so the class has to be
// constructible through reflection.
RT_DEFINE_CLASS(RankItem, "game.module.rank.RankItem") {
    using I = RankItem;
    c.constructible()
        .var(u"rankNumText", &I::rankNumText)
        .var(u"peerageText", &I::peerageText)
        .var(u"reputationText", &I::reputationText)
        .var(u"militaryText", &I::militaryText)
        .var(u"roleLevelText", &I::roleLevelText)
        .var(u"coinsText", &I::coinsText)
        .var(u"itemBg", &I::itemBg);
}

namespace {

// Escaping comes before the link markup is added. Without it, a "<" in a nickname would be read as
// markup by setHtmlText().
rt::String link(const rt::String& s) {
    return com::norrik::utils::MyString::getEventHtmlString(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s),
                                                           u"#");
}

// A figure in myriads, with its full value as the tip above 10 000 (none at or below).
void myriads(const rt::Ref<display::GameTextField>& field, double value, bool large) {
    if (!field) return;
    field->setText(large ? utils::GameFormat::getMyriadNumber3(value) : utils::GameFormat::getMyriadNumber2(value));
    // The tip is written in both cases, so a row that goes from 25000 to 9000 loses its old tip.
    // Exactly 10000 has none.
    utils::ToolTipUtil::getInstance(field)->setToolTip(value > 10000 ? rt::numberToString(value) : rt::String(u""));
}

}  // namespace

RankItem::RankItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_ARENA(), u"rankingItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // Text fields the layout did not supply are made here, because dataChanged() writes to most of
    // them without a null check.
    for (auto* f : {&rankNumText, &peerageText, &reputationText, &militaryText, &roleLevelText, &coinsText})
        if (Layout::missing(*f)) *f = rt::make<display::GameTextField>(), addChild(*f);
    userName = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"userName", *this, u"userName");
    guildText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"guildText", *this, u"guildText");
    itemBg->setVisible(false);
    _listeners.on(*userName, rt::MouseEvent::CLICK, this, &RankItem::userNameClick);
    _listeners.on(*guildText, rt::MouseEvent::CLICK, this, &RankItem::guildTextClick);
}

void RankItem::dataChanged() {
    _roleSimpleVO = data().as<vo::rank::RoleRankSimpleVO>();
    const auto& r = _roleSimpleVO;
    // With no record, or data of another type, nothing is redrawn and both click handlers do
    // nothing.
    if (!r) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (itemBg && main && main->role() && r->user_id == main->role()->uid) itemBg->setVisible(true);
    userName->setHtmlText(link(r->nickname));
    rankNumText->setText(rt::numberToString(r->rank));
    // Reputation changes format at 100000000: 99999999 still goes through getMyriadNumber2(),
    // 100000000 through getMyriadNumber3(). Investment stays with the former at any size.
    myriads(reputationText, r->reputation, r->reputation >= 100000000);
    militaryText->setText(rt::numberToString(r->force));
    guildText->setHtmlText(link(r->guild_title));
    roleLevelText->setText(rt::numberToString(r->level));
    myriads(coinsText, r->invest, false);
}

void RankItem::userNameClick(rt::MouseEvent&) {
    // The window gets the ranking record, not a full role, so it requests the rest by user_id.
    if (_roleSimpleVO) RankUserInfoWindow::show(rt::Value(_roleSimpleVO));
}

void RankItem::guildTextClick(rt::MouseEvent&) {
    if (!_roleSimpleVO) return;
    guild::showGuild(common::WindowName::GUILD_LIST_TAB, _roleSimpleVO->guild_id);
}

}  // namespace game::module::rank
