/*
 * Shows one ladder entry and turns clicks on it into three different actions. The constructor
 * builds the parts and attaches the listeners once; dataChanged then refills the same row for each
 * entry it is given and keeps the id, the rank and the challenge flag, which the click handlers
 * read later. Selecting goes through the list's item event, while the fight link goes around the
 * list and posts straight to the main dispatcher, where HarborArenaTab listens.
 */
#include "game/module/governor/HarborArenaRankItem.h"

#include <cstdio>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborArenaRankItem, "game.module.governor.HarborArenaRankItem") {
    using I = HarborArenaRankItem;
    // HarborArenaTab gives its List this class and not finished rows, so the class has to be
    // constructible at run time.
    c.constructible()
        .var(u"rankText", &I::rankText)
        .var(u"nicknameText", &I::nicknameText)
        .var(u"levelText", &I::levelText)
        .var(u"equityText", &I::equityText)
        .var(u"fight", &I::fight)
        .var(u"linebg", &I::linebg)
        .var(u"downarrow", &I::downarrow)
        .var(u"rightdownarrow", &I::rightdownarrow)
        .var(u"fightIcon", &I::fightIcon);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

namespace {

// The text goes in as markup, so text that comes from players must be escaped by the caller. The
// "event:" address opens no page; the click is handled by the mouse listeners below.
rt::String link(const rt::String& text) { return u"<a href='event:#'>" + text + u"</a>"; }

}  // namespace

HarborArenaRankItem::HarborArenaRankItem() {
    using ui::Layout;
    Layout::of(common::Constants::UIC_GOVERNOR(), u"harborArenaRankItem")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    fightIcon->setVisible(false);
    setButtonMode(true);
    // These texts lie over the row; with the mouse off, a click on them reaches linebg and counts
    // as a click on the row. The name and the fight link keep their own clicks.
    for (const auto& t : {rankText, levelText, equityText}) t->setMouseEnabled(false);
    _listeners.on(*linebg, rt::MouseEvent::CLICK, this, &HarborArenaRankItem::clickHandler);
    _listeners.on(*nicknameText, rt::MouseEvent::CLICK, this, &HarborArenaRankItem::roleInfoClick);
    _listeners.on(*fight, rt::MouseEvent::CLICK, this, &HarborArenaRankItem::toFightHandler);
}

void HarborArenaRankItem::dataChanged() {
    const auto e = data().as<vo::governor::HarborArenaRankSimpleVO>();
    // Data of another type, or none, leaves the row showing what it had.
    if (!e) return;
    _userID = e->user_id;
    _rank = rt::numberToString(e->rank);
    const std::int32_t m = e->moraleValue();
    if (m >= 50 && m <= 99) rightdownarrow->setVisible(true);
    if (m >= 1 && m <= 49) downarrow->setVisible(true);
    rankText->setText(_rank);
    // The name is the player's own text: escaped before it goes into the link.
    nicknameText->setHtmlText(link(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(e->nickname)));
    levelText->setText(rt::numberToString(e->shownForce()));
    char equity[32];
    // Equity is held in tenths of a percent: 255 gives "25.5%", and 250 gives "250 / 10" as
    // "25.0%".
    std::snprintf(equity, sizeof equity, "%.1f%%", e->equity / 10.0);
    equityText->setText(rt::String::fromUtf8(equity));
    _isToFight = e->is_allow_fight;
    fightIcon->setVisible(_isToFight);
    fight->setHtmlText(_isToFight ? link(lang(u"200211")) : rt::String(u""));
    const rt::String tip = utils::StringUtil::substitute(lang(u"201020"), e->morale);
    for (const auto& arrow : {downarrow, rightdownarrow}) utils::ToolTipUtil::getInstance(arrow)->setToolTip(tip);
    // The index counts from 0, so 9 is the tenth row. A background that is no container, or has no
    // "line", is left alone.
    if (index == 9)
        if (const auto bg = rt::as<rt::DisplayObjectContainer>(linebg))
            if (const auto line = bg->getChildByName(u"line")) line->setVisible(false);
}

void HarborArenaRankItem::clickHandler(rt::MouseEvent&) {
    if (!_isToFight) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void HarborArenaRankItem::roleInfoClick(rt::MouseEvent&) {
    if (_userID.isEmpty() || _userID == u"0") return;
    auto who = rt::make<vo::rank::RoleRankSimpleVO>();
    // Only the id is filled in; the other fields of the record keep their defaults.
    who->user_id = _userID;
    rank::RankUserInfoWindow::show(rt::Value(who));
}

void HarborArenaRankItem::toFightHandler(rt::MouseEvent&) {
    auto target = rt::make<rt::DynObject>();
    // HarborArenaTab::requestFun2 reads the target back under these two names, so both sides must
    // change together.
    target->set(u"rank", rt::Value(_rank));
    target->set(u"userID", rt::Value(_userID));
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<mvc::control::MvcEvent>(TO_FIGHT, rt::Value(target)));
}

}  // namespace game::module::governor
