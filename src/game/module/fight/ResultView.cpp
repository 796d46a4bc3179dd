/*
 * Rebuilds the row of reward cells from a result's changes. setData empties the layer and walks
 * the changes with a running x, while isResource and isItem choose the kind of cell. Resource
 * cells carry a plain tooltip with title and amount. Item cells keep their static item in the
 * cell, from where the hover handler passes it to the shared item tip.
 */
#include "game/module/fight/ResultView.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::fight {

using vo::common::ResourceResultVO;

RT_DEFINE_CLASS(ResultView, "game.module.fight.ResultView") {}

namespace {

bool isResource(const rt::String& t) {
    for (const char16_t* r : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD,
                              ResourceResultVO::COINS, ResourceResultVO::MILITARY, ResourceResultVO::MIRACLE,
                              ResourceResultVO::REPUTATION})
        if (t == r) return true;
    return false;
}

// This list and the one in isResource decide what is shown: a new type has to be added to one of
// them to get a cell.
bool isItem(const rt::String& t) {
    for (const char16_t* r : {ResourceResultVO::CHEST, ResourceResultVO::EQUIPMENT, ResourceResultVO::FRAGMENT,
                              ResourceResultVO::MAP, u"PROPS", ResourceResultVO::DESIGN, ResourceResultVO::STUFFS,
                              ResourceResultVO::BLESSING, ResourceResultVO::SPIRIT})
        if (t == r) return true;
    return false;
}

}  // namespace

ResultView::ResultView() {
    _resultLayer = rt::make<rt::Sprite>();
    _resultLayer->setName(u"resultLayer");
    _resultLayer->setY(0);
    addChild(_resultLayer);
}

void ResultView::setData(const rt::Ref<vo::common::ResultVO>& value) {
    // The old cells' listeners go before the cells do, and both steps come before the null check,
    // so a null value still empties the row.
    _cellListeners.clear();
    while (_resultLayer->numChildren() > 0) _resultLayer->removeChildAt(0);
    if (!value || !value->changes) return;
    double x = 0;
    const auto numLayout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"qqGiftItem/numtxt");
    std::int32_t index = 0;
    for (const rt::Value& v : value->changes->items()) {
        auto change = v.as<ResourceResultVO>();
        if (!change) continue;
        if (isResource(change->type)) {
            auto frame = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"skin.bg.Bg50X50_2"));
            // An empty sprite stands in for a missing skin, so the icon still has a holder and the
            // cell a name.
            if (!frame) frame = rt::make<rt::Sprite>();
            _resultLayer->addChild(frame);
            auto amount = rt::make<display::GameTextField>();
            numLayout.dress(*amount);
            amount->setText(utils::GameFormat::getMyriadNumber2(change->amount));
            // The amount is added to the layer after the frame, and the icon goes inside the
            // frame, so the number is drawn over both.
            _resultLayer->addChild(amount);
            auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(change->type + u"_BIG"), 50, 50, true,
                                                         false);
            icon->setX(0.5);
            icon->setY(0.5);
            if (auto holder = rt::as<rt::DisplayObjectContainer>(frame)) holder->addChild(icon);
            frame->setName(u"reward" + rt::toString(rt::Value(index)));
            frame->setX(x);
            frame->setY(0);
            amount->setX(x);
            // A frame with no width yet counts as 50. From x 0 a frame 50 wide puts the next cell
            // at 60; one 50.5 wide gives 60.5, cut to 60 to stay on whole pixels.
            const double w = frame->width() > 0 ? frame->width() : 50;
            x = std::trunc(x + w + 10);
            utils::ToolTipUtil::getInstance(icon)->setToolTip(change->title + u"：" + rt::toString(rt::Value(change->amount)));
        } else if (isItem(change->type)) {
            auto item = common::StaticData::getInstance()->getItemData(change->type, rt::Value(change->id));
            if (!item) continue;
            auto cell = rt::make<gameUI::Pic50>();
            cell->setName(u"reward" + rt::toString(rt::Value(index)));
            cell->setImage(rt::toString(rt::getProperty(*item, u"name")), change->type == ResourceResultVO::FRAGMENT);
            const double n = rt::toNumber(rt::getProperty(*item, u"amount"));
            // Only a finite amount is converted and set; a missing or non-numeric one leaves the
            // cell without a number.
            if (std::isfinite(n)) cell->setNum(rt::toInt32(n));
            cell->setX(x);
            cell->setY(0);
            _resultLayer->addChild(cell);
            x += ITEM_STEP;
            // itemMouseOver reads the item back from here.
            cell->setData(rt::Value(item));
            _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &ResultView::itemMouseOver);
            _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &ResultView::itemMouseOut);
        }
        // Null changes and unknown items skip this through continue, but a change of an unlisted
        // type reaches it. The number in a cell's name can therefore run ahead of its place in the
        // row.
        ++index;
    }
}

void ResultView::itemMouseOver(rt::MouseEvent& e) {
    // The listener sits on the cell, so currentTarget is the cell even when the pointer is over
    // one of its children.
    auto* cell = dynamic_cast<gameUI::Pic50*>(e.currentTarget());
    if (!cell) return;
    gameUI::showItemRewardTip(cell->data);
}

void ResultView::itemMouseOut(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null); }

}  // namespace game::module::fight
