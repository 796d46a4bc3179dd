/*
 * Shows the rewards of a run as a grid and lets the player carry on or leave. SetHarvestData takes
 * over the opener's pointer input, fills the grid and opens the panel; closing by either button
 * goes through click_closeBtn, which gives the input back. Quitting then sends the exit event, at
 * once or from a timer. The weak reference to the opener, its removal listener and the timer id
 * together track this state, so they have to be released and reset in step.
 */
#include "game/module/uncharted/UnchartedHarvestPanel.h"

#include <cmath>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::uncharted {

namespace {

using vo::common::ResourceResultVO;
using vo::item::ItemBasicVO;

// Wider than the chest tip's list: miracles and score are drawn here as resource cells with an
// amount, so they never reach the item branch of setData.
bool isResource(const rt::String& type) {
    for (const char16_t* kind : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD, ResourceResultVO::COINS,
                                 ResourceResultVO::MILITARY, ResourceResultVO::MIRACLE, ResourceResultVO::REPUTATION,
                                 ResourceResultVO::SCORE})
        if (type == kind) return true;
    return false;
}

// Returns the matched kind itself, which serves as the static data category; an empty result tells
// setData to skip the change.
rt::String itemCategory(const rt::String& type) {
    for (const char16_t* kind : {ItemBasicVO::CHESTS, ItemBasicVO::EQUIPMENTS, ItemBasicVO::FRAGMENTS, ItemBasicVO::MAPS,
                                 ItemBasicVO::PROPS, ItemBasicVO::DESIGNS, ItemBasicVO::STUFFS, ItemBasicVO::BLESSING})
        if (type == kind) return kind;
    return u"";
}

rt::Ref<display::GameTextField> plainText(const rt::String& name) {
    auto text = rt::make<display::GameTextField>();
    text->setName(name);
    text->setColor(0);
    text->setSelectable(false);
    text->setMultiline(false);
    text->setAutoSize(u"left");
    return text;
}

// Turns a floating-point id into a lookup key: 7.0 becomes the integer 7, and NaN becomes null
// because casting NaN to an integer is undefined.
rt::Value keyOf(double id) { return std::isnan(id) ? rt::Value(rt::null) : rt::Value(static_cast<std::int32_t>(id)); }

}  // namespace

RT_DEFINE_CLASS(UnchartedHarvestPanel, "game.module.uncharted.UnchartedHarvestPanel") {
    c.var(u"continueBtn", &UnchartedHarvestPanel::continueBtn)
        .var(u"quitBtn", &UnchartedHarvestPanel::quitBtn)
        .var(u"harvestText", &UnchartedHarvestPanel::harvestText)
        .var(u"treasureText", &UnchartedHarvestPanel::treasureText);
}

UnchartedHarvestPanel::UnchartedHarvestPanel(Token)
    : SinglePanel1(common::lang(u"201404"), common::WindowName::UNCHARTED_HARVEST, 355, 286, u"singlePanel2") {}

void UnchartedHarvestPanel::onCreated(Token) {
    setName(u"unchartedHarvestPanel");
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_UNCHARTED(), u"HarvestPanel");
    layout.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Button});
    const auto& config = common::CommonNew::config();
    const rt::Value style = config ? config->getStyle(u"button1") : rt::Value(rt::null);
    if (ui::Layout::missing(continueBtn)) {
        continueBtn = rt::make<components::Button>(style, common::lang(u"040304"));
        addChild(continueBtn);
    }
    if (ui::Layout::missing(quitBtn)) {
        quitBtn = rt::make<components::Button>(style, common::lang(u"201411"));
        quitBtn->setX(100);
        addChild(quitBtn);
    }
    continueBtn->setName(u"continueBtn");
    quitBtn->setName(u"quitBtn");
    // The pairs hold the addresses of the two members, so the assignment in the loop reaches the
    // fields themselves. Each gets the plain defaults first and then the layout's property, if
    // there is one.
    for (auto [field, name] : {std::pair{&harvestText, u"harvestText"}, std::pair{&treasureText, u"treasureText"}}) {
        *field = plainText(name);
        const rt::String property = layout.entry(name).property();
        if (!property.isEmpty()) utils::Initialization::init(*field, nullptr, rt::null, property);
        addChild(*field);
    }
    treasureText->setText(common::lang(u"201409"));
    _listeners.on(*continueBtn, rt::MouseEvent::CLICK, this, &UnchartedHarvestPanel::ContinueHandle);
    _listeners.on(*quitBtn, rt::MouseEvent::CLICK, this, &UnchartedHarvestPanel::QuitHandle);
    _allView = rt::make<rt::Sprite>();
    _allView->setName(u"allView");
    // Cell positions in setData are relative to this sprite, so moving it shifts the whole grid.
    _allView->setX(60);
    _allView->setY(50);
    addChild(_allView);
}

void UnchartedHarvestPanel::SetHarvestData(const rt::Ref<vo::common::ResultVO>& resultVO, rt::DisplayObjectContainer& container) {
    // Gives an earlier opener its pointer input back and drops its listener before the new one is
    // taken. Without this, opening from a second container would leave the first one blocked.
    releaseParent();
    // Held weakly, so the panel, which outlives single scenes, does not keep the opener alive.
    _parent = std::static_pointer_cast<rt::DisplayObjectContainer>(container.shared_from_this());
    container.setMouseChildren(false);
    _parentOn.on(container, rt::Event::REMOVED_FROM_STAGE, this, &UnchartedHarvestPanel::onParentLeft);
    // A null result leaves both the total and the grid from the last call in place.
    if (resultVO) {
        _total = resultVO;
        setData(resultVO);
    }
    harvestText->setHtmlText(u"");
    const auto& main = model::MainModelLocator::getInstance()->main;
    treasureText->setVisible(main && main->isRewardTreasure);
    open<UnchartedHarvestPanel>();
}

void UnchartedHarvestPanel::setData(const rt::Ref<vo::common::ResultVO>& resultVO) {
    harvestText->setText(u"");
    if (!resultVO) return;
    // The old cells' listeners are dropped before the cells are removed. A null result has already
    // returned with the grid untouched, while a result without a change list still empties it.
    _cells.clear();
    while (_allView->numChildren() > 0) _allView->removeChildAt(0);
    if (!resultVO->changes) return;
    const auto& statics = common::StaticData::getInstance();
    const rt::String numProperty = gameUI::rewardAmountProperty();
    double x = 0, y = 0;
    for (const rt::Value& value : resultVO->changes->items()) {
        const auto change = value.as<ResourceResultVO>();
        if (!change) continue;
        if (isResource(change->type)) {
            // A miracle that comes without a title gets it from the static data. It is written
            // into the change itself, so the tip below can use it and a later fill with the same
            // object needs no lookup.
            if (change->type == ResourceResultVO::MIRACLE && change->title.isEmpty())
                if (const auto entry = statics->getItemData(ItemBasicVO::MIRACLE, keyOf(change->id)))
                    if (rt::hasProperty(*entry, u"title")) change->title = rt::toString(rt::getProperty(*entry, u"title"));
            // Like the item cells, a resource past the row's end opens the next row.
            if (x > ROW_END) {
                // Resources sit at x 0, 60, 120, 180 and 240; the sixth finds x at 300, past 299,
                // and starts the next row. Testing before placing means that a full last row opens
                // no empty one.
                x = 0;
                y += STEP;
            }
            const auto [bg, icon, num] = gameUI::addResourceCell(*_allView, change->type, numProperty, 0.5);
            num->setText(utils::GameFormat::getMyriadNumber2(change->amount));
            bg->setX(x);
            num->setX(x);
            bg->setY(y);
            // The amount field already has its own offset within the cell, so the row's y is added
            // to it rather than replacing it.
            num->setY(num->y() + y);
            utils::ToolTipUtil::getInstance(icon)->setToolTip(gameUI::resourceTip(change->title, change->amount));
            x += STEP;
            continue;
        }
        // A change of another kind (and an item the static data lacks) is left out.
        const rt::String category = itemCategory(change->type);
        // Skipped changes leave x and y as they were, so they make no gap in the grid.
        if (category.isEmpty()) continue;
        const auto item = statics->getItemData(category, keyOf(change->id));
        if (!item) continue;
        auto cell = rt::make<gameUI::Pic50>();
        cell->setName(u"pic50");
        cell->setImage(gameUI::recordText(item, u"name"), change->type == ItemBasicVO::FRAGMENTS);
        cell->setPosition(0.5, 0.5);
        if (rt::hasProperty(*item, u"amount")) cell->setNum(rt::toInt32(rt::getProperty(*item, u"amount")));
        // Items wrap on their right edge instead of their left. The fourth, at x 180, gives next
        // 240 and stays; the fifth, at 240, gives 300 and moves to x 0 of the next row with next
        // 60. After four items a resource still fits at 240, since its own test looks at x alone.
        double next = x + STEP;
        cell->setX(x);
        cell->setY(y);
        if (next > ROW_END) {
            cell->setX(0);
            y += STEP;
            cell->setY(y);
            next = STEP;
        }
        _allView->addChild(cell);
        // The record travels with the cell, which is where itemMouseOver finds what to show.
        cell->setData(rt::Value(item));
        _cells.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &UnchartedHarvestPanel::itemMouseOver);
        _cells.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &UnchartedHarvestPanel::itemMouseOut);
        x = next;
    }
}

void UnchartedHarvestPanel::itemMouseOver(rt::MouseEvent& e) {
    // The current target is the object the listener was added to, so this yields the cell even
    // when the pointer is over a child of it.
    const auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget());
    if (!cell) return;
    gameUI::showItemRewardTip(cell->data);
}

void UnchartedHarvestPanel::itemMouseOut(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

// May be called repeatedly: with no opener held, or one already destroyed, the lock fails and only
// the bookkeeping is reset.
void UnchartedHarvestPanel::releaseParent() {
    _parentOn.clear();
    if (const auto container = _parent.lock()) container->setMouseChildren(true);
    _parent.reset();
}

void UnchartedHarvestPanel::click_closeBtn(rt::MouseEvent* e) {
    releaseParent();
    // The opener is released even if the panel is not on display, but the base class's close runs
    // only when there is a parent to leave.
    if (parent()) SinglePanel1::click_closeBtn(e);
}

void UnchartedHarvestPanel::cancelExit() {
    // An id of 0 means that no exit is pending, which is what exitPending() reads, so it is reset
    // together with the timer.
    _timers.cancel(_exit);
    _exit = 0;
}

void UnchartedHarvestPanel::ContinueHandle(rt::MouseEvent&) {
    // An exit may be pending if the panel was opened again during the delay, and choosing to
    // continue must stop it.
    cancelExit();
    click_closeBtn();
}

void UnchartedHarvestPanel::QuitHandle(rt::MouseEvent&) {
    // Kept past the close: a leave on its way still drops when the scene goes.
    const auto container = _parent.lock();
    // Closing resets the weak reference through releaseParent, so the opener has to be locked
    // before this call.
    click_closeBtn();
    const auto& main = model::MainModelLocator::getInstance()->main;
    // With a treasure met there is no hidden chest to show, so the exit goes out without the
    // delay.
    if (main && main->isRewardTreasure) return DelayQuitSubmit();
    if (const auto scene = Uncharted::existing()) scene->GetRandomUnchartedItem();
    // A second quit within the delay restarts the 3000 ms instead of leaving two timers that would
    // each send the exit event.
    cancelExit();
    // The close has just dropped this listener. It is tied again for the wait alone, without
    // blocking the opener's pointer input.
    if (container) _parentOn.on(*container, rt::Event::REMOVED_FROM_STAGE, this, &UnchartedHarvestPanel::onParentLeft);
    _exit = _timers.after(EXIT_DELAY, this, [this] { DelayQuitSubmit(); });
}

void UnchartedHarvestPanel::onParentLeft(rt::Event&) {
    cancelExit();
    _parentOn.clear();
    // During the wait after a quit the panel is already closed, so there is nothing more to do. If
    // it is still open, closing it also releases the opener.
    if (parent()) click_closeBtn();
}

void UnchartedHarvestPanel::DelayQuitSubmit() {
    // Reached from the fired timer or directly after a treasure. The id is cleared first so that
    // exitPending() is already false while the event is handled.
    _exit = 0;
    // Once the exit is sent there is no delay left to cancel, so the opener's removal needs no
    // more watching.
    _parentOn.clear();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_UNCHARTED,
                                                    rt::make<events::uncharted::GetUnchartedExitEvent>());
}

}  // namespace game::module::uncharted
