/*
 * Draws the cells for ship designs, the slots of a design and single materials. Each cell builds
 * its parts from its node under shipCreateTab, adds what the layout does not give, and lets report
 * connect the mouse to handlers, most of which pass the event on as an ItemRendererEvent. setData
 * then fills the cell from its value object. It may run again on the same cell, so it takes out
 * the old picture or background before it adds a new one. Child order matters throughout, as later
 * children cover earlier ones.
 */
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/shipyard/create/ShipDesignItem.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::shipyard::create {

using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemBasicVO;

// The names registered here must match the layout's entries, because build stores the parts it
// makes into the cell under them.
RT_DEFINE_CLASS(ShipDesignItem, "game.module.shipyard.create.ShipDesignItem") {
    c.var(u"nameText", &ShipDesignItem::nameText).var(u"statusText", &ShipDesignItem::statusText).constructible();
}
RT_DEFINE_CLASS(ShipStuffItem, "game.module.shipyard.create.ShipStuffItem") {
    c.var(u"nameText", &ShipStuffItem::nameText).constructible();
}
RT_DEFINE_CLASS(StuffItem, "game.module.shipyard.create.StuffItem") {
    c.var(u"numText", &StuffItem::numText)
        .var(u"levelText", &StuffItem::levelText)
        .var(u"statusText", &StuffItem::statusText)
        .constructible();
}

namespace {

// The node may be a path: stuffItem/itemIcon becomes shipCreateTab/stuffItem/itemIcon.
ui::Layout cellLayout(const char16_t* node) {
    return ui::Layout::of(common::Constants::UIC_SHIPYARD(), rt::String(u"shipCreateTab/") + node);
}

// Sets a new filter array instead of adding to the old one, so filling a cell again does not pile
// up glows. The glow is outer, with full alpha, a blur of 5 each way and strength 2.
void rareGlow(rt::DisplayObject& holder, std::int32_t rare) {
    auto filters = rt::make<rt::Array>();
    filters->push(rt::Value(rt::make<rt::GlowFilter>(ItemBasicVO::rareColor(rare), 1, 5, 5, 2, 1, false, false)));
    holder.setFilters(filters);
}

// Works for any cell class that has these three handlers; listeners should live no longer than the
// cell, whose address it keeps.
template <class Cell>
void report(rt::Connections& listeners, Cell& cell) {
    listeners.on(cell, rt::MouseEvent::MOUSE_OVER, &cell, &Cell::mouseOverHandler);
    listeners.on(cell, rt::MouseEvent::MOUSE_OUT, &cell, &Cell::mouseOutHandler);
    listeners.on(cell, rt::MouseEvent::CLICK, &cell, &Cell::clickHandler);
    cell.setButtonMode(true);
    // Makes the cell itself the target of the mouse, so moving between its icon and its texts does
    // not raise an out and an over each time.
    cell.setMouseChildren(false);
}

}  // namespace

// ---- ShipDesignItem ----

void ShipDesignItem::mouseOverHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void ShipDesignItem::mouseOutHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }
void ShipDesignItem::clickHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED); }

ShipDesignItem::ShipDesignItem() {
    setItemWidth(70);
    setItemHeight(88);
    cellLayout(u"shipDesignItem").build(*this, *this);
    // The holder is added after the layout's parts and so lies above the texts; setData has to
    // raise statusText for that reason.
    itemIcon = rt::make<rt::Sprite>();
    itemIcon->setName(u"itemIcon");
    addChild(itemIcon);
    report(_listeners, *this);
}

void ShipDesignItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    auto design = value.as<vo::item::ItemDesignVO>();
    // A value that is not a design, or whose ship is not in the static table, leaves the cell's
    // former look in place.
    if (!design) return;
    // The design holds just the ship's id; the title and the rarity come from the static ship.
    auto ship = common::StaticData::getInstance()->shipsStaticData()->getValueByKey(rt::Value(double(design->ship_id)))
                    .as<vo::shipyard::ShipSimpleVO>();
    if (!ship) return;
    nameText->setTextType(u"htmlText");
    nameText->setHtmlText(ship->title);
    nameText->setTextColor(ItemBasicVO::rareColor(static_cast<std::int32_t>(ship->rare)));
    rareGlow(*itemIcon, static_cast<std::int32_t>(ship->rare));
    const auto iconNode = cellLayout(u"shipDesignItem/shipicon");
    // The icon is taken out through its own parent, because it sits in itemIcon and not directly
    // in the cell.
    if (icon && icon->parent()) icon->parent()->removeChild(icon);
    rt::Ref<components::GameLoader> loader;
    // An available design shows its goods picture at 50 by 50. Otherwise the ship's picture is
    // used at 46 by 46, with its own layout properties and the status text 380087 over it.
    if (design->available) {
        loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(design->name), 50, 50, true, false);
        utils::Initialization::initJsonString(*loader, iconNode.key(u"property"));
        statusText->setHtmlText(u"");
    } else {
        // The small picture's name is the ship's name plus _50, so a ship named abc loads abc_50.
        loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(ship->name + u"_50"), 46, 46, true, false);
        utils::Initialization::initJsonString(*loader, iconNode.key(u"shipProperty"));
        statusText->setTextType(u"htmlText");
        statusText->setHtmlText(common::lang(u"380087"));
        setChildIndex(statusText, numChildren() - 1);
    }
    itemIcon->addChild(loader);
    icon = loader;
    if (statusText && !design->available) setChildIndex(statusText, numChildren() - 1);
}

// ---- ShipStuffItem ----

void ShipStuffItem::mouseOverHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void ShipStuffItem::mouseOutHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }
void ShipStuffItem::clickHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED); }

ShipStuffItem::ShipStuffItem() {
    cellLayout(u"shipStuffItem").build(*this, *this);
    report(_listeners, *this);
}

void ShipStuffItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Stands before the record test, unlike the icon's removal in the other cells, so an empty
    // value leaves the slot without a background.
    if (background && background->parent()) background->parent()->removeChild(background);
    background = nullptr;
    auto record = value.as<vo::item::ItemStuffVO>();
    if (!record) return;
    struct Kind {
        const char16_t* set;
        const char16_t* text;
        const char16_t* bg;
    };
    static const Kind kinds[] = {{vo::item::ItemStuffVO::SAILS, u"380066", u"blueBG"},
                                 {vo::item::ItemStuffVO::DECK, u"380067", u"greenBG"},
                                 {vo::item::ItemStuffVO::CANNON, u"380068", u"yellowBG"},
                                 {vo::item::ItemStuffVO::SPACE, u"380069", u"littleRedBG"}};
    // The record's design_set picks both the caption and the background. A set that matches no row
    // adds no background and leaves the caption as it was.
    for (const auto& k : kinds) {
        if (record->design_set != k.set) continue;
        nameText->setText(common::lang(k.text));
        const auto node = ui::Layout::of(common::Constants::UIC_SHIPYARD(), rt::String(u"shipCreateTab/") + k.bg);
        if (auto bg = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(node.key(u"view")))) {
            bg->setName(k.bg);
            addChild(bg);
            background = bg;
        }
    }
    // The background was added last and would cover the caption, so the caption is moved to the
    // top.
    setChildIndex(nameText, numChildren() - 1);
}

// A filled slot answers with its record's index, an empty one with the cell's own index.
std::int32_t ShipStuffItem::slotIndex() const {
    auto record = data().as<vo::item::ItemStuffVO>();
    return record ? static_cast<std::int32_t>(record->index) : index;
}

void ShipStuffItem::setGlowing(bool value) {
    // Returns early when nothing changes, so repeated calls do not build new filters.
    if (_glowing == value) return;
    _glowing = value;
    if (value) {
        setFilters(utils::glow::filters(1));
    } else {
        // An empty array takes the glow off again.
        setFilters(rt::make<rt::Array>());
    }
}

// ---- StuffItem ----

void StuffItem::mouseOverHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void StuffItem::mouseOutHandler(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }
void StuffItem::clickHandler(rt::MouseEvent&) {}  // a stuff raises nothing on a click

StuffItem::StuffItem() {
    setItemWidth(52);
    setItemHeight(52);
    const auto layout = cellLayout(u"stuffItem");
    // The layout is built in two passes with the icon holder added between them, so the texts of
    // the second pass lie above the icon.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // The holder's class, when the layout names one; a plain holder otherwise.
    if (const rt::String view = layout.entry(u"itemIcon").key(u"view"); !view.isEmpty())
        _itemIcon = rt::as<rt::Sprite>(utils::Initialization::getInstance(view));
    // Also covers a view that names a class which is not a sprite, since the cast then gives null.
    // From here on the holder is never null.
    if (!_itemIcon) _itemIcon = rt::make<rt::Sprite>();
    _itemIcon->setName(u"itemIcon");
    addChild(_itemIcon);
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    report(_listeners, *this);
}

void StuffItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    auto item = value.as<ItemBasicVO>();
    // Any basic item will do here; only the amount below needs a stuff.
    if (!item) return;
    if (icon && icon->parent()) icon->parent()->removeChild(icon);
    auto loader = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(item->name), 50, 50, true, false);
    utils::Initialization::initJsonString(*loader, cellLayout(u"stuffItem/itemIcon").key(u"property"));
    _itemIcon->addChild(loader);
    icon = loader;
    rareGlow(*_itemIcon, item->rare);
    // The count is written only for a stuff with more than one piece: 5 writes 5, while 1 writes
    // nothing.
    if (auto stuff = value.as<vo::item::ItemStuffVO>(); stuff && stuff->amount > 1 && numText)
        numText->setText(rt::numberToString(stuff->amount));
}

}  // namespace game::module::shipyard::create
