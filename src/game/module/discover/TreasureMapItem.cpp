/*
 * Draws one cell of the map list and turns mouse input on it into item events. The constructor
 * makes the parts that stay for the cell's life; each new value then goes through dataChanged,
 * which first strips the previous map's look and then applies the new one. Button mode doubles as
 * the usable mark: dataChanged sets it and onClick reads it.
 */
#include "game/module/discover/TreasureMapItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"

namespace game::module::discover {

RT_DEFINE_CLASS(TreasureMapItem, "game.module.discover.TreasureMapItem") {
    // The window hands the list this class's info instead of ready cells, hence constructible.
    c.var(u"numbTxt", &TreasureMapItem::numbTxt).var(u"nameText", &TreasureMapItem::nameText).constructible();
}

namespace {

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

ui::Layout layout() { return ui::Layout::of(common::Constants::UIC_DISCOVER(), u"treasureMapTetm"); }

// The static harbours' titles of the ids, each followed by a blank; "110501" for none.
rt::String harbourList(const rt::Ref<rt::Array>& harbors) {
    if (!harbors || harbors->length() == 0) return lang(u"110501");
    rt::Ref<utils::HashMap> table;
    // A failure to get the static table is swallowed: the table stays null and the tip is still
    // built, only without titles.
    try {
        table = common::StaticData::getInstance()->harborsStaticData();
    } catch (const std::exception&) {
    }
    rt::String out;
    for (const rt::Value& id : harbors->items()) {
        const auto harbor = table ? table->getValueByKey(rt::Value(rt::toUint32(id))).as<vo::harbor::HarborSimpleVO>() : nullptr;
        // An id without a static harbour still adds its blank, so titles A and B give "A B " and
        // two unknown ids give two blanks.
        out = out + (harbor ? harbor->title : rt::String()) + u" ";
    }
    return out;
}

}  // namespace

TreasureMapItem::TreasureMapItem() {
    const auto l = layout();
    const auto config = l.entry(u"config");
    setItemWidth(config.integer(u"width", 70));
    setItemHeight(config.integer(u"height", 76));
    l.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // When the layout leaves numbTxt unfilled a plain field stands in, because dataChanged writes
    // to it without a check.
    if (ui::Layout::missing(numbTxt)) {
        numbTxt = rt::make<display::GameTextField>();
        numbTxt->setName(u"numbTxt");
        addChild(numbTxt);
    }
    _imgIcon = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _imgIcon->setName(u"imgIcon");
    _imgIcon->setX(1);
    _imgIcon->setY(0.5);
    addChild(_imgIcon);
    // With its children deaf to the mouse, the cell itself is the target wherever the pointer is
    // over it.
    setMouseChildren(false);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &TreasureMapItem::onClick);
    _listeners.on(*this, rt::MouseEvent::MOUSE_MOVE, this, &TreasureMapItem::onMove);
    _listeners.on(*this, rt::MouseEvent::ROLL_OUT, this, &TreasureMapItem::onOut);
}

rt::Ref<vo::item::ItemMapVO> TreasureMapItem::map() const { return data().as<vo::item::ItemMapVO>(); }

// A usable, reusable map without harbours gives three lines: title, introduction and "110501". The
// harbour list ends without a line break, so the "110515" line brings its own.
rt::String TreasureMapItem::tipText(const vo::item::ItemMapVO& m) {
    rt::String tip = lang(u"110502") + m.title + u"\n";
    if (m.available) tip = tip + lang(u"110504") + m.introduction + u"\n";
    tip = tip + lang(u"110503") + harbourList(m.harbors);
    if (!m.is_reusable) tip = tip + u"\n" + lang(u"110515");
    return tip;
}

void TreasureMapItem::dataChanged() {
    const auto m = map();
    if (nameText) {
        // The old name line must leave the display list before the reference is dropped, or it
        // would stay visible under the new one.
        if (const auto p = nameText->parent()) p->removeChild(nameText);
        nameText = nullptr;
    }
    // Filter and button mode are reset first, since the cell may have shown an unusable map
    // before.
    setFilters(nullptr);
    setButtonMode(true);
    if (!m) {
        _imgIcon->unload();
        numbTxt->setText(u"");
        utils::ToolTipUtil::clear(self<rt::DisplayObject>());
        return;
    }
    numbTxt->setText(rt::numberToString(m->amount));
    _imgIcon->loadElement(utils::ImgUrlUtil::getGoodPic(m->name));
    if (!m->available) {
        auto grey = rt::make<rt::Array>();
        grey->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
        setFilters(grey);
        setButtonMode(false);
    }
    utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())->setToolTip(tipText(*m));
    nameText = rt::make<display::GameTextField>(0, false, false, u"left");
    layout().place(nameText, u"nameText", *this, u"nameText");
}

void TreasureMapItem::onClick(rt::MouseEvent&) {
    // Both tests are needed: a greyed cell has no button mode, while an empty cell keeps it but
    // has no map.
    if (!buttonMode() || !map()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void TreasureMapItem::onMove(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void TreasureMapItem::onOut(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::discover
