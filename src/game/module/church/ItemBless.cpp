/*
 * Draws one blessing cell and passes pointer movement over it on to the list. The constructor
 * builds the holders once; setData then empties and refills them on each assignment, so one cell
 * can serve many blessings in turn. _hovering and listenForHover keep the hover listeners in step
 * with whether the cell holds a placeholder.
 */
#include "game/module/church/ItemBless.h"

#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::church {

using I = ItemBless;
RT_DEFINE_CLASS(ItemBless, "game.module.church.ItemBless") {
    c.var(u"blessImage", &I::blessImage)
        .var(u"lockIcon", &I::lockIcon)
        .var(u"flagText", &I::flagText)
        .var(u"blessLVText", &I::blessLVText)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

ItemBless::ItemBless() {
    setItemWidth(50);
    setItemHeight(50);
    const auto config = ui::Layout::of(common::Constants::UIC_CHURCH(), u"addtionTab/itemList");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // clearData and setData use blessImage without a null check, so an empty sprite takes its
    // place when the layout does not supply it.
    if (ui::Layout::missing(blessImage)) blessImage = config.place(rt::make<rt::Sprite>(), u"blessImage", *this);
    iconImg = rt::make<rt::Sprite>();
    iconImg->setName(u"iconImg");
    addChild(iconImg);
    setButtonMode(true);
    setUseHandCursor(true);
    listenForHover(true);
    // Only the click: a tap that also raises mouse-up still opens one tip.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 34, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

// Touches the listeners only when the state changes. _hovering starts false, so the constructor's
// call registers both, and later assignments of shown blessings do not stack more of them.
void ItemBless::listenForHover(bool on) {
    if (on == _hovering) return;
    _hovering = on;
    if (on) {
        _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &ItemBless::mouseOverHandler);
        _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &ItemBless::mouseOutHandler);
    } else {
        _listeners.off(*this, rt::MouseEvent::MOUSE_OVER, this, &ItemBless::mouseOverHandler);
        _listeners.off(*this, rt::MouseEvent::MOUSE_OUT, this, &ItemBless::mouseOutHandler);
    }
}

void ItemBless::clearData() {
    _picture.clear();
    while (blessImage->numChildren() > 0) blessImage->removeChildAt(0);
    while (iconImg->numChildren() > 0) iconImg->removeChildAt(0);
}

void ItemBless::setData(const rt::Value& value) {
    clearData();
    ItemRendererBase::setData(value);
    BlessPicture::background(*blessImage);
    _vo = value.as<vo::church::BlessVO>();
    lockIcon->setVisible(_vo && _vo->lock);
    blessLVText->setVisible(false);
    // An empty place ends here: the background is drawn, the lock and the level stay hidden.
    if (!_vo) return;
    if (!_vo->showFlag) {
        listenForHover(false);
        setVisible(false);
        return;
    }
    // A cell that held a placeholder shows a blessing again.
    setVisible(true);
    listenForHover(true);
    const auto kind = _vo->basic();
    // Without a basic record there is neither a picture name nor a rarity, so only the background
    // remains.
    if (!kind) return;
    auto loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(kind->name), 50, 50, true, false);
    iconImg->addChild(loader);
    _picture.draw(*this, *blessImage, kind->rare, *iconImg);
    blessLVText->setText(u"LV." + rt::numberToString(_vo->level));
    blessLVText->setVisible(true);
    // iconImg was added after the layout's children, so the level text moves to the last index;
    // otherwise the icon could cover it.
    if (auto parent = blessLVText->parent()) parent->setChildIndex(blessLVText, parent->numChildren() - 1);
}

void ItemBless::mouseOverHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ItemBless::mouseOutHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void ItemBless::increaseBtnClickHandler(rt::Event&) { gameUI::ItemTipPanel::getInstance()->selectChangeBlessApp(_vo); }

}  // namespace game::module::church
