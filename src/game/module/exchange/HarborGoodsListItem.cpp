/*
 * Fills one row of a harbour list with the harbour's name and a price for each cargo line. The
 * constructor builds the fixed parts from the layout and connects the click on the name.
 * dataChanged then takes the row's record, joins it with the static harbour data and the current
 * exchange information, and creates the price fields. It also stores _harborID, which
 * harborNameClick later compares with the player's present harbour.
 */
#include "game/module/exchange/HarborGoodsListItem.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::exchange {

using P = HarborGoodsListItem;
RT_DEFINE_CLASS(HarborGoodsListItem, "game.module.exchange.HarborGoodsListItem") {
    c.var(u"harborName", &P::harborName).var(u"listbg1", &P::listbg1).var(u"listbg2", &P::listbg2).constructible();
}

HarborGoodsListItem::HarborGoodsListItem() {
    ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"harborsCargoes")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // harborName is dereferenced here, so the layout must be built first.
    _listeners.on(*harborName, rt::MouseEvent::CLICK, this, &HarborGoodsListItem::harborNameClick);
}

void HarborGoodsListItem::dataChanged() {
    _exchangeInformationSimpleVO = data().as<vo::exchange::ExchangeInformationSimpleVO>();
    // Without a record of the expected type the row keeps its former harbour, name and prices.
    if (!_exchangeInformationSimpleVO) return;
    _harborID = _exchangeInformationSimpleVO->harbor_id;
    const auto harbors = common::StaticData::getInstance()->harborsStaticData();
    const auto harbor = harbors ? harbors->getValueByKey(rt::Value(_harborID)).as<vo::harbor::HarborSimpleVO>() : nullptr;
    // The title goes into HTML text, so it is escaped: a "<" in it would otherwise be read as
    // markup. An unknown harbour gives an empty link text.
    harborName->setHtmlText(u"<a href='event:#'>" + (harbor ? com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(harbor->title) : rt::String::empty()) + u"</a>");

    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto info = main ? main->exchangeInfoVO() : nullptr;
    rt::Ref<vo::exchange::HotsItemVO> hot;
    // Only the first hot entry counts; the length is checked before it is read.
    if (info && info->hots && info->hots->length() > 0) hot = info->hots->get(0).as<vo::exchange::HotsItemVO>();
    const bool hotHarbour = hot && hot->harbor_id == _harborID;

    const auto layout = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"harborsCargoes");
    const auto& lines = _exchangeInformationSimpleVO->cargolItemHashMap;
    const rt::Ref<rt::Array> values = lines ? lines->arr() : nullptr;
    for (std::size_t i = 0; values && i < values->length(); ++i) {
        const auto line = values->get(i).as<vo::exchange::CargolItemVO>();
        if (!line) continue;
        auto text = layout.place(rt::make<display::GameTextField>(0, false, false, u"left"), u"priceText", *this,
                                 u"priceText" + rt::numberToString(static_cast<double>(i)));
        text->setText(rt::numberToString(static_cast<double>(TradeMath::cargoUnitPrice(*line, line->profit_multiply))));
        text->setToolTip(utils::StringUtil::substitute(
            common::lang(u"1500228"),
            rt::Value(rt::numberToString(static_cast<double>(TradeMath::cargoTotal(*line, line->profit_multiply))))));
        // An equal price takes the gain colour: price 50 against cost 50 gives 0x0B7200.
        text->setColor(static_cast<std::int64_t>(line->price) >= line->cost ? 0x0B7200 : 0xFF1E00);
        // This must follow the gain or loss colour, because it replaces it.
        if (hotHarbour && line->id == hot->id) {
            text->setBold(true);
            text->setColor(0x00FF00);
            text->setStroke(0x006600);
        }
        // The column comes from the line's index, so a skipped entry leaves its column empty:
        // index 0 stands at 120, index 2 at 232.
        text->setX(120 + 56 * static_cast<double>(i));
        _prices.push_back(text);
    }
    const bool odd = index % 2 == 1;
    listbg2->setVisible(odd);
    listbg2->setAlpha(odd ? 1 : 0);
    listbg1->setVisible(!odd && index != 6);
    listbg1->setAlpha(odd ? 0 : 1);
}

void HarborGoodsListItem::harborNameClick(rt::MouseEvent&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbor = main ? main->harbor() : nullptr;
    // With no current harbour known, the click falls through to the sea chart.
    if (harbor && harbor->harbor_id == _harborID)
        mainCity::showMainCity();
    else
        navigate::showNavigate(static_cast<std::int32_t>(_harborID));
}

}  // namespace game::module::exchange
