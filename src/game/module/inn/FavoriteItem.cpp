/*
 * Fills a ranking row from a BargirlFavorVO and hands the same player to the profile window when
 * the name is clicked. The constructor builds the row and one RoleRankSimpleVO; setData then
 * writes both the visible texts and that object, and userNameClick passes it on. The two must be
 * filled together, or the profile would open for a different player than the row names.
 */
#include "game/module/inn/FavoriteItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/inn/BargirlFavorVO.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

using P = FavoriteItem;
RT_DEFINE_CLASS(FavoriteItem, "game.module.inn.FavoriteItem") {
    c.var(u"favorTxt", &P::favorTxt).var(u"bg1", &P::bg1).var(u"bg2", &P::bg2).constructible();
}

FavoriteItem::FavoriteItem() : _roleSimpleVO(rt::make<vo::rank::RoleRankSimpleVO>()) {
    const auto layout = ui::Layout::of(common::Constants::UIC_INN(), u"bargirl/roleList");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    nicknameTxt = layout.place(rt::make<components::TextLink>(), u"nicknameTxt", *this, u"nicknameTxt");
    _listeners.on(*nicknameTxt, rt::MouseEvent::CLICK, this, &FavoriteItem::userNameClick);
}

void FavoriteItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Read back through data() after the base call has taken the value; another type gives null
    // and ends here, before a text or role field changes.
    const auto row = data().as<vo::inn::BargirlFavorVO>();
    if (!row) return;
    // The name is the player's own text: escaped, so it cannot restyle or re-link the row.
    nicknameTxt->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(row->nickname), u"#"));
    favorTxt->setText(rt::toString(rt::Value(static_cast<double>(row->favor))));
    if ((index == 0 || index == 2)) bg1->setVisible(true);
    if ((index == 1 || index == 3)) bg2->setVisible(true);
    // The role object is refilled, not replaced, so a holder of roleSimpleVO() sees the new
    // player. It takes the raw nickname; only the HTML label needs the escaped one.
    auto& role = *_roleSimpleVO;
    role.rank = row->rank;
    role.user_id = row->user_id;
    role.nickname = row->nickname;
    role.reputation = row->reputation;
    role.level = row->level;
    role.guild_title = row->guild_title;
    role.force = row->force;
    role.military = row->military;
    role.coins = row->coins;
}

void FavoriteItem::userNameClick(rt::MouseEvent&) { rank::RankUserInfoWindow::show(rt::Value(_roleSimpleVO)); }

}  // namespace game::module::inn
