/*
 * Draws one member's row of the result panel and rebuilds its duel links whenever the row's data
 * changes. The member's role comes from the war's report, while the duels come from the war model
 * by user id. The links carry only their position, which clickHandler turns back into a duel id
 * through _battleIds, so links and ids must be rebuilt together and in the same order.
 */
#include "game/module/war/WarResultItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/WarModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/war/WarResultPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarResultBattleSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Array.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"

namespace game::module::war {

RT_DEFINE_CLASS(WarResultItem, "game.module.war.WarResultItem") {
    using I = WarResultItem;
    // The panel hands its list only this class's info, so rows have to be constructible from it.
    c.constructible()
        .var(u"numText", &I::numText)
        .var(u"levelText", &I::levelText)
        .var(u"titleText", &I::titleText)
        .var(u"introText", &I::introText);
}

using common::lang;

namespace {

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_WAR(), u"war/warResultPanel/warResultItem"); }

}  // namespace

WarResultItem::WarResultItem() {
    setItemWidth(250);
    setItemHeight(60);
    const auto config = layout();
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    for (auto* f : {&numText, &levelText, &titleText, &introText})
        if (!*f) *f = rt::make<display::GameTextField>(), addChild(*f);
    _war = model::WarModelLocator::getInstance()->warVO;
    _battleList = config.place(rt::make<rt::Sprite>(), u"battleList", *this, u"_battleList");
}

void WarResultItem::dataChanged() {
    _vo = data().as<vo::war::WarResultBattleSimpleVO>();
    if (!_vo || !_war || !_war->warBattle) return;
    const auto role = _war->warBattle->getUserByUserId(_vo->user_id);
    numText->setText(rt::numberToString(index + 1));
    introText->setText(utils::StringUtil::substitute(lang(u"3300017"), rt::Value(_vo->wins)));
    if (role) {
        levelText->setText(rt::numberToString(role->level));
        // The member's name is shown as text, never as markup.
        titleText->setText(role->nickname);
        // The row can be given data more than once, so the earlier portrait is taken off before a
        // new one is made.
        if (head && head->parent()) head->parent()->removeChild(head);
        using utils::ImgUrlUtil;
        head = rt::make<components::GameLoader>(ImgUrlUtil::ifNamed(&ImgUrlUtil::getGeneralPic, role->header), 48, 48,
                                                true);
        head->setName(u"head");
        head->setX(75);
        head->setY(10);
        // Mirroring turns the picture about its own x, so the 48 wide portrait placed at 75 covers
        // 27 to 75.
        head->setScaleX(-1);
        addChild(head);
    }
    // Links, listeners and ids are cleared before the early return below, so a member without
    // duels keeps none from the previous data.
    _linkListeners.clear();
    _battleList->removeChildren();
    _battleIds.clear();
    const auto duels = model::WarModelLocator::getInstance()->getBattleByUser(_vo->user_id);
    if (!duels || duels->length() == 0) return;
    for (std::size_t i = 0; i < duels->length(); ++i) {
        _battleIds.push_back(rt::toString(duels->get(i)));
        auto link = rt::make<display::GameTextField>();
        link->setTextColor(0);
        link->setSelectable(false);
        link->setMultiline(false);
        link->setAutoSize(u"left");
        layout().place(link, u"battleText", *_battleList, u"battleText" + rt::numberToString(double(i)));
        // The third link has i = 2: it stands at x 100, sends "2" and shows the number 3.
        link->setX(double(i) * 50);
        // The link names the duel by its place; the id stays here, out of the markup.
        link->setHtmlText(u"<a href='event:" + rt::numberToString(double(i)) + u"'>" +
                          utils::StringUtil::substitute(lang(u"3300026"), rt::Value(double(i + 1))) + u"</a>");
        _linkListeners.on(*link, rt::TextEvent::LINK, this, &WarResultItem::clickHandler);
    }
}

void WarResultItem::clickHandler(rt::TextEvent& e) {
    const double at = rt::toNumber(e.text);
    // Written as a negation so that text which is not a number (NaN) is rejected as well. With 3
    // links, 0 to 2 pass and 3 does not.
    if (!(at >= 0) || at >= double(_battleIds.size())) return;
    // Copied before the panel closes, so the replay does not depend on this row's list of ids
    // afterwards.
    const rt::String id = _battleIds[static_cast<std::size_t>(at)];
    if (const auto panel = WarResultPanel::existing()) panel->closePanel();
    fight::showFight(rt::null, id);
}

}  // namespace game::module::war
