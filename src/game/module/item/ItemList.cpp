/*
 * Turns one item entry into a 52 x 52 grid cell and reports the pointer's actions on it. The
 * constructor stacks the layout's parts once; after that setData clears and refills the same cell
 * for each entry it is given, drawing the picture through blessOf and setBgForBless when a
 * fragment composes into a blessing. The mouse handlers read the entry back through data(), drive
 * the shared tip panel, and a click also writes the selection in ItemModelLocator, which reaches
 * beyond the grid the cell sits in.
 */
#include "game/module/item/ItemList.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::item {

using P = ItemList;
RT_DEFINE_CLASS(ItemList, "game.module.item.ItemList") {
    c.var(u"numText", &P::numText).var(u"levelText", &P::levelText).var(u"statusText", &P::statusText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemBasicVO;

namespace {

// The static blessing a fragment composes into, or null.
rt::Ref<vo::church::BlessBasicVO> blessOf(const vo::item::ItemFragmentVO& fragment) {
    // The table getter can throw, and one broken table must not stop the cell from being filled.
    try {
        auto table = common::StaticData::getInstance()->blessStaticData();
        return table ? table->getValueByKey(rt::Value(fragment.synthetic_id)).as<vo::church::BlessBasicVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // a table that cannot be built (logged by StaticData): an ordinary fragment
    }
}

}  // namespace

ItemList::ItemList() {
    setItemWidth(52);
    setItemHeight(52);
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"depot/itemList");
    // The layout is built in two passes with the picture holder added between them, so the texts
    // end up above the picture and the background parts below it.
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _itemIcon = rt::make<rt::Sprite>();
    _itemIcon->setName(u"_itemIcon");
    addChild(_itemIcon);
    config.build(*this, *this, {ui::Layout::Kind::Text});
    // With the children out of the mouse's reach, moving between picture and text does not count
    // as leaving the cell.
    setMouseChildren(false);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ItemList::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &ItemList::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &ItemList::mouseOutHandler);
}

void ItemList::setData(const rt::Value& value) {
    // Cells are reused, so the former glow, picture and texts go before the new value is looked
    // at; the null return further down relies on that.
    _picture.clear();
    while (_itemIcon->numChildren() > 0) _itemIcon->removeChildAt(0);
    icon.reset();
    numText->setHtmlText(u"");
    // A reused cell keeps no earlier equipment's texts.
    levelText->setText(u"");
    statusText->setText(u"");
    ItemRendererBase::setData(value);
    if (value.isNullish()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const auto item = value.as<ItemBasicVO>();
    // A value that is no ItemBasicVO leaves the cell visible but without picture or texts.
    if (!item) return;
    const auto fragment = rt::as<vo::item::ItemFragmentVO>(item);
    const auto bless = fragment ? blessOf(*fragment) : nullptr;
    const rt::String name = bless ? bless->name : item->name;
    // The last argument asks for the fragment look, and it stays set when the picture's name comes
    // from the blessing.
    icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(name), 50, 50, true, fragment != nullptr);
    config.place(icon, u"itemIcon", *_itemIcon, u"icon");
    if (bless) setBgForBless(bless);
    if (const auto equipment = rt::as<vo::fleet::EquipmentRoleSimpleVO>(item)) {
        levelText->setText(equipment->level != 0 ? u"+" + rt::numberToString(equipment->level) : rt::String());
        statusText->setText(equipment->role_ship_id == u"0" ? rt::String() : common::lang(u"710076"));
        return;
    }
    // An amount of 5 shows "5", while 1 leaves the text empty.
    if (item->amount > 1) numText->setHtmlText(rt::numberToString(item->amount));
    if (fragment) {
        const rt::String text = rt::numberToString(item->amount) + u"/" + rt::numberToString(fragment->fragments);
        // This replaces the plain count: 12 pieces of 30 read "12/30" in the default colour, 30 of
        // 30 read "30/30" in green.
        numText->setHtmlText(item->amount >= fragment->fragments ? ItemBasicVO::getColor(text, u"00fe00") : text);
    }
}

void ItemList::setBgForBless(const rt::Ref<vo::church::BlessBasicVO>& bless) {
    // The glow is drawn against the picture, so setData has to create and place icon before
    // calling this.
    if (!bless || !icon) return;
    church::BlessPicture::background(*_itemIcon);
    _picture.draw(*this, *_itemIcon, bless->rare, *icon);
}

void ItemList::clickHandler(rt::MouseEvent&) {
    // The event goes out before the selection is stored, so a listener can still compare the
    // clicked item with the previous one, as ItemsTab::itemSelectedHandler does to notice a second
    // pick.
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
    const auto item = data().as<ItemBasicVO>();
    model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(item ? rt::Value(item) : rt::Value(rt::null));
}

void ItemList::mouseOverHandler(rt::MouseEvent&) {
    // Only an ItemBasicVO fills the tip; the roll-over event is sent for other data too.
    if (const auto item = data().as<ItemBasicVO>()) gameUI::ItemTipPanel::getInstance()->setItemData(item, u"", false);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ItemList::mouseOutHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
    gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace game::module::item
