/*
 * Fills one shared ship panel from a ship value and brings it on screen. Each way in empties the
 * panel first, stops there on a null ship, and otherwise lets initData write the card, texts,
 * bars, stars and cabin counts. They differ in how they end: the hover tips hide the close button
 * and call init, the pinned tip calls initOption, and the app build goes through showAppTip. The
 * panel's parts are created once in onCreated and reused, so what one ship leaves behind has to be
 * cleared or overwritten for the next.
 */
#include "game/module/gameUI/ShipInfoToolTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/ShipSpaceItem.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/ShownCount.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

using rt::numberToString;
using vo::item::ItemStuffVO;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

// Publishes the text and bar members by name. The parts that onCreated assigns itself, such as
// shipImg, star, spaceList and starContainer, are not listed.
RT_DEFINE_CLASS(ShipInfoToolTip, "game.module.gameUI.ShipInfoToolTip") {
    c.var(u"magicText", &ShipInfoToolTip::magicText)
        .var(u"sailorText", &ShipInfoToolTip::sailorText)
        .var(u"supplyText", &ShipInfoToolTip::supplyText)
        .var(u"speedText", &ShipInfoToolTip::speedText)
        .var(u"attackText", &ShipInfoToolTip::attackText)
        .var(u"defendText", &ShipInfoToolTip::defendText)
        .var(u"sailorNumText", &ShipInfoToolTip::sailorNumText)
        .var(u"supplyNumText", &ShipInfoToolTip::supplyNumText)
        .var(u"cargoNumText", &ShipInfoToolTip::cargoNumText)
        .var(u"paocangNumText", &ShipInfoToolTip::paocangNumText)
        .var(u"sailorBar", &ShipInfoToolTip::sailorBar)
        .var(u"supplyBar", &ShipInfoToolTip::supplyBar)
        .var(u"speedBar", &ShipInfoToolTip::speedBar)
        .var(u"attackBar", &ShipInfoToolTip::attackBar)
        .var(u"defenceBar", &ShipInfoToolTip::defenceBar);
}

void ShipInfoToolTip::onCreated(Token) {
    _main = model::MainModelLocator::getInstance()->main;
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"shipInfoToolTip");
    shipImg = layout.place(rt::make<rt::Sprite>(), u"shipImg", *this, u"shipImg");
    spaceList = layout.place(rt::make<components::velmarComponents::List>(5, 7, &ShipSpaceItem::staticClassInfo(), 2, 2),
                             u"spaceList", *this, u"spaceList");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text});
    star = layout.place(rt::make<StartNumberScript>(), u"star", *this, u"star");
    if (_main) {
        _bindings.setter(_main, u"selectShip", this, &ShipInfoToolTip::selectShipChanged);
        // The binding is registered here but suspended at once, so after creation a change of
        // selectShip does not touch the tip until the bindings are bound again.
        _bindings.unbind();
    }
    setX(x() + 100);
    setY(y() + 30);
    starContainer = layout.place(rt::make<rt::Sprite>(), u"starContainer", *this, u"starContainer");
    // Keeps the class name of one star picture; initData creates an instance from it for each star
    // in the row.
    _starView = layout.entry(u"starContainer").key(u"starView");
    // The same 256 that onResize gives the background as its width, so the two have to change
    // together.
    makeCloseBtn(256);
    common::Common::ui()->addToView3Layer(self<ShipInfoToolTip>());
}

// Unwraps the bound value for selectChange; with a null ship that call leaves the tip emptied and
// currentShip null.
void ShipInfoToolTip::selectShipChanged(const rt::Value& v) { selectChange(v.as<ShipSimpleVO>()); }

// Takes off everything that initData adds as a child, so ships do not pile up. magicText and the
// four cabin counts are not emptied here; initData writes them anew for each ship it fills in. The
// bars, star and containers are used without a null check, so the layout has to supply them.
void ShipInfoToolTip::clear() {
    for (const auto* bar : {&sailorBar, &supplyBar, &speedBar, &attackBar, &defenceBar}) (*bar)->gotoAndStop(rt::Value(1));
    starContainer->removeChildren();
    star->setData(0, true, rt::null);
    shipImg->removeChildren();
    spaceList->removeChildren();
    // shipItem() gives null from here until initData makes the next card.
    _shipItem = nullptr;
    for (const auto* field : {&titleText, &introductionText, &attackText, &defendText, &speedText, &supplyText, &sailorText})
        (*field)->setText(u"");
}

// Needs a ship that is not null and a panel just emptied by clear(), because it adds the card and
// the stars without removing earlier ones. isBase keeps the sailors and supplies at the shipBase
// figures even when the ship has attributes of its own.
void ShipInfoToolTip::initData(const rt::Ref<ShipSimpleVO>& value, bool isBase) {
    if (!titleText || !magicText || !introductionText || !attackText || !defendText || !speedText || !supplyText ||
        !sailorText)
        return;
    _shipItem = rt::make<shipyard::ShipItem>();
    shipImg->addChild(_shipItem);
    _shipItem->setData(rt::Value(value));
    _shipItem->clear();
    // Blanked only after setData has filled the card, otherwise its texts could come back; the tip
    // shows the title in its own field.
    if (_shipItem->nameText) _shipItem->nameText->setHtmlText(u"");
    if (_shipItem->statusText) _shipItem->statusText->setHtmlText(u"");
    _shipItem->setButtonMode(false);
    _shipItem->setMouseEnabled(false);
    _shipItem->setMouseChildren(false);
    star->setData(value->rare, true, rt::null);
    titleText->setText(value->title);
    magicText->setHtmlText(value->magic);
    // A null introduction becomes an empty string so that it can be tested and joined below. With
    // both texts the source goes on a line of its own under the introduction; with a source alone
    // there is no leading line break.
    rt::String intro = value->introduction.isNull() ? rt::String::empty() : value->introduction;
    if (!value->source.isNull() && !value->source.isEmpty()) {
        const rt::String line = vo::item::ItemBasicVO::getColor(common::lang(u"710123") + value->source, u"dfcc94", false);
        intro = intro.isEmpty() ? line : intro + u"\n" + line;
    }
    introductionText->setHtmlText(intro);
    titleText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(value->rare)));
    // S gives a category's bonus as a number for the bar arithmetic, T gives it as text to append
    // to the figure, with the green 00fe00 as its colour.
    auto S = [&](const char16_t* k) { return double(value->getValueByStuffCategory(k)); };
    auto T = [&](const char16_t* k) { return value->getValueByCategory(k, u"00fe00"); };
    // Frames are whole numbers, so the fill is rounded down: 62.5 stops at frame 62.
    auto frame = [](const rt::Ref<rt::MovieClip>& bar, double fill) {
        bar->gotoAndStop(rt::Value(std::floor(fill)));
    };
    // The text shows the base figure with the bonus behind it, while the bar is filled from their
    // sum. If the maximum were 400, an attack of 90 with a bonus of 10 would give (90 + 10) * 100
    // / 400 = 25.
    if (const auto& b = value->shipBase) {
        attackText->setHtmlText(numberToString(b->attack) + T(ItemStuffVO::CANNON));
        defendText->setHtmlText(numberToString(b->defence) + T(ItemStuffVO::DECK));
        speedText->setHtmlText(numberToString(b->speed) + T(ItemStuffVO::SAILS));
        supplyText->setHtmlText(numberToString(b->supplies));
        sailorText->setHtmlText(numberToString(b->sailors));
        frame(attackBar, (b->attack + S(ItemStuffVO::CANNON)) * 100 / ShipSimpleVO::MAX_ATTACK);
        frame(defenceBar, (b->defence + S(ItemStuffVO::DECK)) * 100 / ShipSimpleVO::MAX_DEFENCE);
        // Speed is measured from MIN_SPEED and not from zero, so the slowest ship gives 0 and the
        // fastest 100. In a range of 20 to 120, a speed of 70 with its bonus would give 50.
        frame(speedBar, (b->speed + S(ItemStuffVO::SAILS) - ShipSimpleVO::MIN_SPEED) * 100 /
                            (ShipSimpleVO::MAX_SPEED - ShipSimpleVO::MIN_SPEED));
        frame(sailorBar, b->sailors * 100 / ShipSimpleVO::MAX_SAILORS);
        frame(supplyBar, b->supplies * 100 / ShipSimpleVO::MAX_SUPPLYS);
    }
    // Replaces the base sailors and supplies written above. The attributes already contain the
    // bonus, so it is subtracted for the text and shown apart: supplies of 130 with a bonus of 30
    // read 100 followed by the bonus text, while the bar is filled from the whole 130. Without
    // attributes the base figures stay.
    if (!isBase && value->shipAttribute) {
        const auto& a = value->shipAttribute;
        supplyText->setHtmlText(numberToString(a->supplies - S(ItemStuffVO::SUPPLIES)) + T(ItemStuffVO::SUPPLIES));
        sailorText->setHtmlText(numberToString(a->sailors - S(ItemStuffVO::SAILORS)) + T(ItemStuffVO::SAILORS));
        frame(sailorBar, a->sailors * 100 / ShipSimpleVO::MAX_SAILORS);
        frame(supplyBar, a->supplies * 100 / ShipSimpleVO::MAX_SUPPLYS);
    }
    // The converted cabins are stored in the ship itself, so a later showing of the same ship
    // finds them and skips this step. A missing or empty raw list leaves spaces as it was.
    if ((!value->spaces || value->spaces->length() == 0) && !value->original.isNull() && !value->original.isUndefined()) {
        if (auto raw = vo::VOUtil::listAsWritten(vo::VOUtil::member(value->original, u"spaces")); raw && raw->length() > 0) {
            auto spaces = rt::make<utils::HashMap>();
            for (const rt::Value& row : raw->items()) spaces->add(rt::Value(ShipSpaceVO::getInstanceByObject(row)));
            value->spaces = spaces;
        }
    }
    const std::uint32_t stars = utils::shownCount(value->star, utils::MAX_STARS);
    // Stars stand 25 apart from the container's left edge: three of them at 0, 25 and 50. When one
    // cannot be created the row ends, since the rest would ask for the same class.
    for (std::uint32_t i = 0; i < stars; ++i) {
        auto view = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(_starView));
        if (!view) break;
        starContainer->addChild(view);
        view->setX(25.0 * i);
    }
    auto count = [&](const rt::Ref<display::GameTextField>& field, const char16_t* category) {
        field->setHtmlText(rt::String(u"x ") + numberToString(value->getNumByCategory(category)));
    };
    count(sailorNumText, ShipSpaceVO::SAILOR);
    count(supplyNumText, ShipSpaceVO::SUPPLY);
    count(cargoNumText, ShipSpaceVO::CARGO);
    count(paocangNumText, ShipSpaceVO::ARTILLERY);
    // Comes after the introduction is written, because the background's height follows from that
    // text.
    onResize();
}

// The background ends 10 below the introduction, cut to a whole number: a text at y 300 with a
// height of 45.6 gives 355.
void ShipInfoToolTip::onResize() {
    _bg->setSize(256, std::trunc(introductionText->y() + introductionText->height() + 10));
}

void ShipInfoToolTip::setData(const rt::Ref<ShipSimpleVO>& value) {
    clear();
    if (!value) return;
    hideCloseBtn();
    initData(value, false);
    init();
}

// Differs from setData in passing isBase as true, so the ship's own attributes are not read.
void ShipInfoToolTip::setBaseData(const rt::Ref<ShipSimpleVO>& value) {
    clear();
    if (!value) return;
    initData(value, true);
    hideCloseBtn();
    init();
}

// currentShip is set before the builds part ways, so both remember the ship, and a null one erases
// the memory.
void ShipInfoToolTip::selectChange(const rt::Ref<ShipSimpleVO>& obj) {
    clear();
    currentShip = obj;
    if (common::AppConfig::isApp()) {
        selectChangeApp(obj);
        return;
    }
    if (!obj) return;
    initData(obj, false);
    initOption();
}

// Does not set currentShip; when selectChange leads here it has already done so, and a direct
// caller leaves the remembered ship unchanged.
void ShipInfoToolTip::selectChangeApp(const rt::Ref<ShipSimpleVO>& obj) {
    // Called again for the next hover (the fight's player view calls it directly): the ship
    // shown before goes, not left under the new one.
    clear();
    if (!obj) return;
    initData(obj, false);
    onResize();
    showAppTip();
}

// Lets go of the ship that selectChange remembered; the panel's contents are not touched.
void ShipInfoToolTip::forgetShown() { currentShip = nullptr; }

}  // namespace game::module::gameUI
