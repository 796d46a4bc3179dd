/*
 * Shows one cargo line with its amount, its unit value here and its picture, and marks it when the
 * goods are in special demand in the current harbour. setData fills the texts from the line first
 * and only then consults the shared main model for the marks, so a tile without that model still
 * shows its figures. The line it stores is read again when the information button is clicked, to
 * work out the margin for the shared tip.
 */
#include "game/module/exchange/exchange/ShipGoodsBox.h"

#include <algorithm>
#include <limits>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppManager.h"
#include "game/components/GameLoader.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/TextField.h"

namespace game::module::exchange::exchange {

RT_DEFINE_CLASS(ShipGoodsBox, "game.module.exchange.exchange.ShipGoodsBox") { c.constructible(); }

using utils::Initialization;
using vo::exchange::CargolItemVO;

namespace {

// Gives 0 when the model or its harbour is not there yet, so callers can compare ids without a
// null check.
std::uint32_t currentHarbor() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbor = main ? main->harbor() : nullptr;
    return harbor ? harbor->harbor_id : 0;
}

}  // namespace

ShipGoodsBox::ShipGoodsBox() {
    _loader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _loader->setName(u"loader");
    // With the mouse off for the loader and its children, the picture never becomes the target of
    // a pointer event.
    _loader->setMouseEnabled(false);
    _loader->setMouseChildren(false);
    _loader->setX(3);
    _loader->setY(3);
    addChild(_loader);
    _skin = rt::as<rt::MovieClip>(Initialization::getInstance(u"ShipGoodsBox"));
    if (_skin) {
        _skin->setName(u"skin");
        Initialization::init(rt::Ref<rt::Object>(_skin), this);
    }
    _goodspriceout = GoodsBox::skinText(_skin, u"goodspriceout");
    _goodsTitle = GoodsBox::skinText(_skin, u"goodsTitle");
    _numtext = GoodsBox::skinText(_skin, u"numtext");
    _goodspriceout->setSelectable(false);
    _goodsTitle->setSelectable(false);
    _infoBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

// Each call adds a new mark at the same spot, so several marks lie on top of each other and only
// the count tells them apart. A build without the symbol adds nothing and leaves the count alone.
void ShipGoodsBox::addHotMark() {
    auto mark = rt::as<rt::DisplayObject>(Initialization::getInstance(HOTS_ICON));
    if (!mark) return;
    mark->setName(u"hotsIcon");
    mark->setX(30);
    mark->setY(5);
    addChild(mark);
    ++_hotMarks;
}

void ShipGoodsBox::setData(const rt::Value& value, std::uint32_t profit_multiply, bool isHot) {
    _data = value.as<CargolItemVO>();
    // A plain object is converted into a cargo line here; a value that gives no line returns
    // below, before any text is touched.
    if (!_data && value.isObject()) _data = CargolItemVO::getInstanceByObject(value);
    if (!_data) return;
    _numtext->setText(rt::numberToString(_data->amount));
    _goodspriceout->setText(
        rt::numberToString(static_cast<double>(TradeMath::display(TradeMath::cargoUnitValue(*_data, profit_multiply)))));
    _goodsTitle->setText(_data->title);
    _loader->loadElement(utils::ImgUrlUtil::getGoodPic(com::norrik::utils::MyStringUtils::getInstance()->toLowerCase(_data->name)));

    const auto& locator = model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    // The figures are already on the tile at this point; only the marks need the model.
    if (!main) return;
    const std::uint32_t here = currentHarbor();
    const auto info = main->exchangeInfoVO();
    if (isHot && info && info->hots && info->hots->length() > 0) {
        // The caller's isHot says that the goods are popular; the harbour of the first entry alone
        // decides whether the list applies here.
        const auto first = info->hots->get(0).as<vo::exchange::HotsItemVO>();
        if (first && first->harbor_id == here) addHotMark();
    }
    const auto markets = main->exchangeMarkets();
    if (locator->isNewSea() && markets && markets->soareds) {
        // There is no break after a match, because each matching entry counts: a popular line with
        // two soaring entries for this harbour ends with three marks.
        for (std::size_t i = 0; i < markets->soareds->length(); ++i) {
            const auto soared = markets->soareds->get(i).as<vo::exchange::SoaredsItemVO>();
            if (soared && soared->harbor_id == here && soared->id == _data->id) addHotMark();
        }
    }
}

void ShipGoodsBox::increaseBtnClickHandler(rt::Event&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto info = main ? main->exchangeInfoVO() : nullptr;
    // The bonus passed to the tip comes from the exchange info, so a click without it or without a
    // line is ignored.
    if (!info || !_data) return;
    const std::int32_t cost = _data->cost;
    const std::uint32_t price = _data->price;
    // The staged purchase of an unsent deal has no profit yet: the tip shows its market view.
    const std::int64_t margin = std::clamp<std::int64_t>(static_cast<std::int64_t>(price) - cost,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    // The margin is taken in 64 bits because price is unsigned: 120 - 150 gives -30 instead of
    // wrapping round. The clamp keeps the cast in range, so a price of 3000000000 at cost 0
    // becomes 2147483647.
    const std::int32_t profit = _data->staged ? 0 : static_cast<std::int32_t>(margin);
    // An empty category reaches the tip as the word "null", as it does from GoodsBox.
    ExchangeTipPanel::getInstance()->selectChange(
        _data->title, _data->category.isEmpty() ? rt::String(u"null") : _data->category, _data->introduction, cost,
        price, profit, _data->trend, _data->demands, static_cast<std::int32_t>(info->profit_multiply), _data->name,
        _data->tax, _data->tax_rate, _data->demands_add);
}

}  // namespace game::module::exchange::exchange
