/*
 * Fills one shareholder row and passes its clicks on. dataChanged writes the texts, compares the
 * record's id with the player's to decide on the highlight, and keeps the id in _userID.
 * roleInfoClick uses that id to open the profile, while clickHandler reports the row to its list
 * as selected.
 */
#include "game/module/governor/InvestItem.h"

#include <cstdio>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/ShareholderSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::governor {

RT_DEFINE_CLASS(InvestItem, "game.module.governor.InvestItem") {
    using I = InvestItem;
    c.constructible()
        .var(u"rankText", &I::rankText)
        .var(u"nicknameText", &I::nicknameText)
        .var(u"coinsText", &I::coinsText)
        .var(u"equityText", &I::equityText)
        .var(u"linebg", &I::linebg)
        .var(u"bg1", &I::bg1);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

namespace {

// Gives an empty string while the main data or the role is absent.
rt::String playerUid() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    return role ? role->uid : rt::String();
}

}  // namespace

InvestItem::InvestItem() {
    using ui::Layout;
    Layout::of(common::Constants::UIC_GOVERNOR(), u"investItem")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    bg1->setVisible(false);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &InvestItem::clickHandler);
    _listeners.on(*nicknameText, rt::MouseEvent::CLICK, this, &InvestItem::roleInfoClick);
}

void InvestItem::dataChanged() {
    const auto s = data().as<vo::governor::ShareholderSimpleVO>();
    if (!s) return;
    _userID = s->user_id;
    rankText->setText(rt::numberToString(s->rank));
    // The name is the player's own text: escaped before it goes into the link.
    nicknameText->setHtmlText(u"<a href='event:#'>" +
                              com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(s->nickname) + u"</a>");
    // The coins arrive as a string; the number serves the comparison and the short form, while the
    // string itself supplies the exact figure. Exactly 100000 is still written in full.
    const double coins = rt::toNumber(rt::Value(s->coins));
    if (coins > 100000) {
        coinsText->setText(utils::GameFormat::getMyriadNumber2(coins));
        utils::ToolTipUtil::getInstance(coinsText)->setToolTip(lang(u"040111") + s->coins);
    } else {
        coinsText->setText(s->coins);
    }
    char equity[32];
    // Equity is held in tenths of a per cent: 125 gives "12.5%" and 120 gives "12.0%". snprintf
    // never writes past the buffer.
    std::snprintf(equity, sizeof equity, "%.1f%%", s->equity / 10.0);
    equityText->setText(rt::String::fromUtf8(equity));
    if (index == 9) linebg->setVisible(false);
    // The check for an empty id matters because playerUid is empty without a role; two empty ids
    // would otherwise match and highlight a stranger's row.
    if (!s->user_id.isEmpty() && s->user_id == playerUid()) {
        bg1->setVisible(true);
        bg1->setAlpha(0.8);
    }
}

void InvestItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void InvestItem::roleInfoClick(rt::MouseEvent&) {
    if (_userID.isEmpty() || _userID == u"0") return;
    // Only the id is filled in, so the window gets no rank or name from this row.
    auto who = rt::make<vo::rank::RoleRankSimpleVO>();
    who->user_id = _userID;
    rank::RankUserInfoWindow::show(rt::Value(who));
}

}  // namespace game::module::governor
