/*
 * Draws one quick-attack record as a line of the result list. The constructor places the fixed
 * texts from the story layout; from then on a new record goes through dataChanged, which first
 * throws the previous rows away and then shows either a status line (overClass other than 0) or
 * the losses and gains. Icons and texts of item gains are also entered in a map keyed by the
 * display object, where the mouse handlers find the record for the tip. Rows, map and listeners
 * belong to the same record and are cleared together.
 */
#include "game/module/story/AttackResultItem.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::story {

RT_DEFINE_CLASS(AttackResultItem, "game.module.story.AttackResultItem") {
    c.var(u"titleText", &AttackResultItem::titleText)
        .var(u"fightTxt", &AttackResultItem::fightTxt)
        .var(u"lossText", &AttackResultItem::lossText)
        .var(u"getText", &AttackResultItem::getText)
        .constructible();
}

using common::lang;
using vo::common::ResourceResultVO;

namespace {

// Kinds shown as a bare amount under their own icon, with the change's title in the tip. No name
// stands in both this list and itemKind's, so the order of the two tests does not matter.
bool plainKind(const rt::String& t) {
    for (const char16_t* k : {u"SAILOR", u"SUPPLY", u"GOLD", u"COINS", u"MIRACLE", u"REPUTATION", u"MILITARY"})
        if (t == k) return true;
    return false;
}

// Kinds whose id is looked up in the static data. They share the ACTIVITY icon, so only the text
// and the tip tell one from another.
bool itemKind(const rt::String& t) {
    for (const char16_t* k : {u"CHEST", u"EQUIPMENT", u"FRAGMENT", u"MAP", u"PROPS", u"DESIGN", u"STUFF", u"BLESSING", u"SPIRIT"})
        if (t == k) return true;
    return false;
}

// The field grows with its text, so its width is known right after setText; the loss row needs
// that width to place the next pair.
rt::Ref<display::GameTextField> field(const rt::String& name) {
    auto f = rt::make<display::GameTextField>(0, false, false);
    f->setAutoSize(u"left");
    f->setName(name);
    return f;
}


}  // namespace

AttackResultItem::AttackResultItem() {
    setItemWidth(224);
    setItemHeight(120);
    setName(u"attackResultItem");
    // The build fills the text members, so it has to come before the setText calls.
    ui::Layout::of(common::Constants::UIC_STORY(), u"attackResultItem")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    fightTxt->setText(lang(u"110630"));
    lossText->setText(lang(u"050203"));
    getText->setText(lang(u"3000005"));
}

// Undoes what the previous record added. The map's keys are raw pointers that _rows keeps alive,
// so both are emptied together; a key left behind could match a new object at the same address.
void AttackResultItem::clearRows() {
    _listeners.clear();
    for (const auto& row : _rows)
        if (row->parent()) row->parent()->removeChild(row);
    _rows.clear();
    _items.clear();
}

// A null part is found under no key and gives null, which covers a failed cast in the mouse
// handlers.
rt::Ref<vo::item::ItemBasicVO> AttackResultItem::itemOf(const rt::DisplayObject* part) const {
    const auto it = _items.find(part);
    return it == _items.end() ? nullptr : it->second;
}

void AttackResultItem::dataChanged() {
    clearRows();
    // index counts from 0: the first line is named "attackResultItem0" and its title carries the
    // number 1.
    setName(u"attackResultItem" + rt::numberToString(index));
    const auto vo = data().as<vo::story::StoryQuickAttackVO>();
    if (!vo) return;
    titleText->setHtmlText(utils::StringUtil::substitute(lang(u"110627"), rt::Value(index + 1)));
    // 0 is an answer with results. The panel's own lines use 1 for an attack under way, 2 for the
    // end of the run, where the message moves into the title, and 3 for a refusal with its
    // message.
    if (vo->overClass != 0) {
        lossText->setVisible(false);
        getText->setVisible(false);
        fightTxt->setVisible(true);
        if (vo->overClass == 1) {
            fightTxt->setText(lang(u"110630"));
        } else if (vo->overClass == 2) {
            titleText->setText(lang(u"110631"));
            fightTxt->setText(u"");
        } else if (vo->overClass == 3) {
            fightTxt->setText(utils::StringUtil::substitute(lang(u"110633"), rt::Value(vo->errorMassage)));
        }
        return;
    }
    lossText->setVisible(true);
    getText->setVisible(true);
    // A finished attack: its loss row stands where the status text of a line under way does.
    fightTxt->setVisible(false);
    // Both halves of the result are needed before any row is built; with one missing only the
    // labels show.
    if (!vo->loss || !vo->gets) return;
    const auto add = [this](const rt::Ref<rt::DisplayObject>& part, double x, double y) {
        part->setX(x);
        part->setY(y);
        addChild(part);
        _rows.push_back(part);
    };
    // x is the left edge of the next loss icon. With a text 30 wide the second icon stands at 45 +
    // 30 + 35 = 110: 22 of the 35 lie between icon and text, 13 before the next icon.
    double x = 45;
    const auto& losses = vo->loss->changes;
    for (std::int32_t i = 0; losses && i < static_cast<std::int32_t>(losses->length()); ++i) {
        const auto change = losses->get(i).as<ResourceResultVO>();
        // A skipped loss leaves no gap, because x moves only after a drawn pair. Gains are placed
        // by their index, so a skipped gain leaves its line blank.
        if (!change) continue;
        auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(change->type), 20, 20, true, false);
        icon->setName(u"Licon" + rt::numberToString(i));
        utils::ToolTipUtil::getInstance(icon)->setToolTip(change->title);
        auto text = field(u"Ltext" + rt::numberToString(i));
        text->setText(rt::numberToString(change->amount));
        utils::ToolTipUtil::getInstance(text)->setToolTip(text->text() + change->title);
        add(icon, x, 32);
        add(text, x + 22, 35);
        x = std::trunc(x + text->width() + 35);
    }
    const auto& gains = vo->gets->changes;
    for (std::int32_t j = 0; gains && j < static_cast<std::int32_t>(gains->length()); ++j) {
        const auto change = gains->get(j).as<ResourceResultVO>();
        if (!change) continue;
        auto text = field(u"Gtext" + rt::numberToString(j));
        rt::Ref<components::GameLoader> icon;
        if (plainKind(change->type)) {
            icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(change->type), 20, 20, true, false);
            // The tip is made from the field's text afterwards, so it follows whichever form is
            // set here.
            if (change->type == ResourceResultVO::MILITARY && vo->is_double_military)
                text->setHtmlText(utils::StringUtil::substitute(lang(u"110650"), rt::Value(change->amount)));
            else
                text->setText(rt::numberToString(change->amount));
            utils::ToolTipUtil::getInstance(icon)->setToolTip(change->title);
            utils::ToolTipUtil::getInstance(text)->setToolTip(text->text() + change->title);
        } else if (itemKind(change->type)) {
            icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(ResourceResultVO::ACTIVITY), 20, 20, true, false);
            const auto item = rt::as<vo::item::ItemBasicVO>(
                common::StaticData::getInstance()->getItemData(change->type, rt::Value(change->id)));
            // Without a record the icon stands alone, with no text, tip or listeners. An amount of
            // 3 gives the title followed by "X3", an amount of 0 the title only.
            if (item) {
                text->setText(item->amount != 0 ? item->title + u"X" + rt::numberToString(item->amount) : item->title);
                _items[icon.get()] = item;
                _items[text.get()] = item;
                // The pointer may rest on the icon or on the text, so both listen and both lead to
                // the same record.
                for (const auto& part : {rt::Ref<rt::DisplayObject>(icon), rt::Ref<rt::DisplayObject>(text)}) {
                    _listeners.on(*part, rt::MouseEvent::MOUSE_OVER, this, &AttackResultItem::itemMouseOver);
                    _listeners.on(*part, rt::MouseEvent::MOUSE_OUT, this, &AttackResultItem::itemMouseOut);
                }
            }
        } else {
            // A kind outside the table: its amount, no tip.
            icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(change->type), 20, 20, true, false);
            text->setText(rt::numberToString(change->amount));
        }
        icon->setName(u"Gicon" + rt::numberToString(j));
        // Lines are 22 apart: gain 0 has its icon at 58 and its text at 59, gain 2 at 102 and 103.
        add(icon, 45, 58 + 22 * j);
        add(text, 67, 59 + 22 * j);
    }
}

void AttackResultItem::itemMouseOver(rt::MouseEvent& e) {
    const auto item = itemOf(dynamic_cast<const rt::DisplayObject*>(e.currentTarget()));
    if (!item) return;
    gameUI::showItemRewardTip(rt::Value(item));
}

void AttackResultItem::itemMouseOut(rt::MouseEvent&) {
    // Only a tip panel that already exists is told to go; leaving a part has no reason to make
    // one.
    if (const auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
}

}  // namespace game::module::story
