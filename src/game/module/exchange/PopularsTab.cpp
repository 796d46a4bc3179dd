#include "game/module/exchange/PopularsTab.h"

#include <cstdio>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/exchange/ExchangeGetPopularsEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyJson.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/Date.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(PopularsTab, "game.module.exchange.PopularsTab") {
    c.var(u"_cargoNum", &PopularsTab::_cargoNum)
        .var(u"_getGoodsCd", &PopularsTab::_getGoodsCd)
        .var(u"_tokenLeft", &PopularsTab::_tokenLeft)
        .var(u"_tokenUp", &PopularsTab::_tokenUp)
        .var(u"roleQuantity", &PopularsTab::roleQuantity)
        .var(u"worningTxt", &PopularsTab::worningTxt)
        .var(u"harboTitle", &PopularsTab::harboTitle)
        .var(u"shipTitle", &PopularsTab::shipTitle)
        .var(u"roleToken", &PopularsTab::roleToken)
        .var(u"cdLable", &PopularsTab::cdLable)
        .var(u"ranktitle", &PopularsTab::ranktitle)
        .var(u"rankQuantity", &PopularsTab::rankQuantity)
        .var(u"liaoningInfo", &PopularsTab::liaoningInfo)
        .var(u"liaoningInfoLink", &PopularsTab::liaoningInfoLink)
        .var(u"_buyLeftTime", &PopularsTab::_buyLeftTime)
        .var(u"_allPurchaseBtn", &PopularsTab::_allPurchaseBtn)
        .var(u"_backUpbtn", &PopularsTab::_backUpbtn)
        .var(u"clearToken", &PopularsTab::clearToken);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

constexpr const char16_t* POPULAR = u"GAME_CATEGORY_POPULAR";
constexpr const char16_t* CARRIER = u"GAME_CATEGORY_CARRIER";
constexpr const char16_t* POPULAR_CD = u"popular";

void setShown(const rt::Ref<rt::DisplayObject>& d, bool v) {
    if (d) d->setVisible(v);
}
void setHtml(const rt::Ref<display::GameTextField>& t, const rt::String& v) {
    if (t) t->setHtmlText(v);
}
rt::String decimal(std::int64_t v) { return rt::String::fromUtf8(std::to_string(v)); }
rt::Value styleOf(const rt::String& text) {
    if (text.isEmpty()) return rt::null;
    try {
        return utils::MyJson::parse(text);
    } catch (const std::exception&) {
        return rt::null;
    }
}
const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }
bool running(const char16_t* category) {
    return utils::WorldGameActivityManager::getInstance()->checkWorldGameStart(category);
}
std::uint32_t firstOrdinal(const rt::Ref<CoolDownSimpleVO>& record) {
    if (!record || !record->queues || record->queues->length() == 0) return 0;
    const rt::Value entry = record->queues->get(0);
    if (const auto q = entry.as<vo::main::CoolDownQueuesVO>()) return q->ordinal;
    return rt::toUint32(rt::getProperty(entry, u"ordinal"));
}

}  // namespace

rt::String PopularsTab::carrierCountDown(std::int32_t h, std::int32_t m, std::int32_t s) {
    constexpr std::int32_t target = 21 * 3600, day = 24 * 3600;
    const std::int32_t now = ((h * 3600 + m * 60 + s) % day + day) % day;
    const std::int32_t left = now < target ? target - now : day - now + target;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
    return rt::String::fromUtf8(text);
}

PopularsTab::PopularsTab() {
    setName(u"popularsTab");
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"popularsTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    _harborGoods = config.place(rt::make<rt::Sprite>(), u"harborGoods", *this, u"_harborGoods");
    _shipsGoods = config.place(rt::make<rt::Sprite>(), u"shipsGoods", *this, u"_shipsGoods");
    using utils::bind::BindUtils;
    if (const auto& main = mainVO()) {
        _BindUtilsPopular = BindUtils::bindSetter([this](const rt::Value& v) { exchangeInfoUpdate(v); }, main, u"exchangeInfoVO");
        _BindUtilsPopular->unbind();
        _bindWorldGame = BindUtils::bindSetter([this](const rt::Value& v) { onWorldGameChange(v); }, main,
                                               u"currentWorldGameSimpleVO");
    }
    if (const auto& cd = model::MainModelLocator::getInstance()->coolDown) {
        _BindUtilsCD = BindUtils::bindSetter([this](const rt::Value& v) { popularCDChange(v); }, cd, u"popular");
        _BindUtilsCD->unbind();
    }
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = styleOf(normal.key(u"style1"));
    _style2 = styleOf(normal.key(u"style2"));
    _style3 = styleOf(normal.key(u"style3"));
    setHtml(harboTitle, lang(u"1500302"));
    setHtml(shipTitle, lang(u"1500103"));
    setHtml(roleToken, lang(u"1500304"));
    setHtml(cdLable, lang(u"1500305"));
    setHtml(ranktitle, lang(u"1500329"));
    setHtml(rankQuantity, lang(u"1500330"));
    setHtml(liaoningInfoLink, lang(u"1500338"));
    setHtml(worningTxt, lang(u"1500306"));
    setShown(liaoningInfo, false);
    setShown(liaoningInfoLink, false);
}

PopularsTab::~PopularsTab() {
    for (const auto& b : {_BindUtilsPopular, _BindUtilsCD, _bindWorldGame})
        if (b) b->clear();
    stopKey(getPopularKey());
    stopKey(CARRIER_KEY);
}

void PopularsTab::stopKey(const rt::String& key) {
    if (!utils::MyTimerManager::exists()) return;
    const auto& timers = utils::MyTimerManager::getInstance();
    if (key == CARRIER_KEY) {
        if (_carrierTimerOn) timers->removeEventListenerByKey(key, rt::TimerEvent::TIMER, this, &PopularsTab::onTimer);
        _carrierTimerOn = false;
    } else {
        if (_popularTimerOn)
            timers->removeEventListenerByKey(key, rt::TimerEvent::TIMER, this, &PopularsTab::getPopulaTimer);
        _popularTimerOn = false;
    }
}

void PopularsTab::showPurchase(bool shown) {
    for (const auto& t : {harboTitle, shipTitle, roleToken, cdLable, ranktitle, rankQuantity, _getGoodsCd, _tokenLeft,
                          _tokenUp, roleQuantity, _cargoNum})
        setShown(t, shown);
    setShown(_allPurchaseBtn, shown);
}

void PopularsTab::startup() {
    GameSprite::startup();
    const bool popular = running(POPULAR);
    const bool carrier = running(CARRIER);
    const auto& main = mainVO();
    const auto& channel = *mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    bool harbourCheck = popular;
    if (carrier) {
        if (!_carrierTimerOn) {
            utils::MyTimerManager::getInstance()->addEventListenerByKey(CARRIER_KEY, rt::TimerEvent::TIMER, this,
                                                                        &PopularsTab::onTimer);
            _carrierTimerOn = true;
        }
        setShown(liaoningInfoLink, true);
        setHtml(ranktitle, lang(u"1500335"));
        setHtml(rankQuantity, lang(u"1500336"));
        if (popular) {
            setShown(liaoningInfo, false);
        } else {
            setShown(liaoningInfo, true);
            _harbor_id = 0;
            showPurchase(true);
            setShown(_buyLeftTime, true);
            setShown(worningTxt, false);
        }
    } else if (!popular) {
        _harbor_id = 0;
        setHtml(worningTxt, lang(u"1500306"));
        setShown(worningTxt, true);
        showPurchase(false);
        setShown(_buyLeftTime, false);
        _cdListener.clear();
    }
    if (harbourCheck && main && main->currentWorldGameSimpleVO()) {
        const auto& game = main->currentWorldGameSimpleVO();
        if (main->role() && game->harbor_id == main->role()->harbor_id) {
            mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE,
                                                            rt::make<events::exchange::ExchangeGetPopularsEvent>());
            showPurchase(true);
            setShown(worningTxt, false);
            setShown(clearToken, false);
            _cdListener.clear();
            _cdListener.on(const_cast<rt::EventDispatcher&>(channel), u"popularCDUpdate", this,
                           &PopularsTab::populerLeftTimeUpdate);
            if (_BindUtilsPopular) _BindUtilsPopular->bind();
            if (_BindUtilsCD) _BindUtilsCD->bind();
        } else {
            _harbor_id = game->harbor_id;
            showPurchase(false);
            setShown(_buyLeftTime, false);
            const auto table = common::StaticData::getInstance()->harborsStaticData();
            const auto harbour =
                table ? table->getValueByKey(rt::Value(_harbor_id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
            setHtml(worningTxt, utils::StringUtil::substitute(lang(u"1500308"), harbour ? harbour->title : rt::String()));
            setShown(worningTxt, true);
            _cdListener.clear();
        }
    }
    _shownListeners.clear();
    if (_backUpbtn) _shownListeners.on(*_backUpbtn, rt::MouseEvent::CLICK, this, &PopularsTab::onCloseBtn);
    if (_allPurchaseBtn) _shownListeners.on(*_allPurchaseBtn, rt::MouseEvent::CLICK, this, &PopularsTab::onAllPurchaseBtn);
    if (clearToken) _shownListeners.on(*clearToken, rt::MouseEvent::CLICK, this, &PopularsTab::click_clearToken);
    if (worningTxt) _shownListeners.on(*worningTxt, rt::MouseEvent::CLICK, this, &PopularsTab::gotoActivityTab);
    // The purchase view shows the trade record's tokens and cool-down until the popular record changes.
    if (popular && worningTxt && !worningTxt->visible())
        if (const auto& cd = model::MainModelLocator::getInstance()->coolDown) popularCDChange(rt::Value(cd->exchange()));
    if (main) onWorldGameChange(rt::Value(main->currentWorldGameSimpleVO()));
}

void PopularsTab::reset() {
    GameSprite::reset();
    clear();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE,
                                                    rt::make<mvc::control::MvcEvent>(u"关闭交易界面"));
    setShown(worningTxt, false);
    if (_BindUtilsPopular) _BindUtilsPopular->unbind();
    if (_BindUtilsCD) _BindUtilsCD->unbind();
    _shownListeners.clear();
    setShown(_buyLeftTime, false);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harborGoods);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_shipsGoods);
    _goodsBoxes.clear();
    _shipBoxes.clear();
}

void PopularsTab::clear() {
    showPurchase(false);
    setShown(clearToken, false);
    setShown(worningTxt, true);
    stopKey(getPopularKey());
    stopKey(CARRIER_KEY);
}

std::int64_t PopularsTab::getCargoesNum() const {
    std::int64_t n = 0;
    const auto cargo = _vo ? _vo->cargoes() : nullptr;
    for (std::size_t i = 0; cargo && i < cargo->length(); ++i)
        if (const auto c = cargo->get(i).as<vo::exchange::CargolItemVO>()) n += c->amount;
    return n;
}

void PopularsTab::exchangeInfoUpdate(const rt::Value& value) {
    const auto info = value.as<vo::exchange::ExchangeInfoVO>();
    if (!info) return;
    _vo = info->clone();
    if (!_vo) return;
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harborGoods);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_shipsGoods);
    _goodsBoxes.clear();
    _shipBoxes.clear();
    tempGoodsBox = nullptr;
    tempData = nullptr;
    for (std::size_t i = 0; _vo->specialties && i < _vo->specialties->length(); ++i) {
        const auto goods = _vo->specialties->get(i).as<vo::exchange::SpecialItemVO>();
        if (!goods) continue;
        auto box = rt::make<exchange::GoodsBox>();
        box->setName(rt::String::fromUtf8("goodsBox" + std::to_string(i)));
        box->setX(i % 2 == 0 ? 0 : 145);
        box->setY(60.0 * static_cast<double>(i / 2));
        box->setData(rt::Value(goods));
        _harborGoods->addChild(box);
        _goodsBoxes.push_back(box);
        tempGoodsBox = box;
        tempData = goods;
    }
    const auto cargo = _vo->cargoes();
    for (std::size_t j = 0; cargo && j < cargo->length() && j < 6; ++j) {
        auto box = rt::make<exchange::ShipGoodsBox>();
        box->setName(rt::String::fromUtf8("shipGoodsBox" + std::to_string(j)));
        box->setX(j % 2 == 0 ? 0 : 145);
        box->setY(60.0 * static_cast<double>(j / 2));
        box->setData(cargo->get(j), _vo->profit_multiply);
        _shipsGoods->addChild(box);
        _shipBoxes.push_back(box);
    }
    setHtml(_cargoNum, decimal(getCargoesNum()) + u"/" + decimal(_vo->cargo_spaces));
    refreshGoodsNum();
}

void PopularsTab::refreshGoodsNum() {
    const auto& main = mainVO();
    const auto game = main ? main->currentWorldGameSimpleVO() : nullptr;
    if (!tempGoodsBox || !game || !tempData) return;
    if (static_cast<std::int64_t>(tempData->max_quantity) - tempData->quantity > game->left) {
        tempData->max_quantity = game->left;
        tempGoodsBox->setData(rt::Value(tempData));
    }
}

void PopularsTab::onWorldGameChange(const rt::Value& value) {
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    auto game = value.as<vo::main::WorldGameVO>();
    const auto& main = mainVO();
    std::uint32_t quantityText = 0;
    rt::String quantityLabel;
    if (!game && running(CARRIER) && main) {
        setShown(worningTxt, false);
        game = main->carrierWorldGameSimpleVO();
        quantityLabel = lang(u"1500337");
    } else if (game) {
        quantityLabel = lang(u"1500328");
    }
    if (!game) {
        _harbor_id = 0;
        setHtml(worningTxt, lang(u"1500306"));
        setShown(worningTxt, true);
        showPurchase(false);
        setShown(_buyLeftTime, false);
        _cdListener.clear();
        if (_BindUtilsCD) _BindUtilsCD->unbind();
        setShown(_shipsGoods, false);
        setShown(_harborGoods, false);
        return;
    }
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"popularsTab");
    const std::int32_t rows = game->ranks ? game->ranks->length() : 0;
    _list = config.place(rt::make<components::velmarComponents::List>(rows, 1, &PopulerRankItem::staticClassInfo()),
                         u"list", *this, u"_list");
    _list->setData(game->ranks);
    quantityText = game->me ? game->me->quantity : 0;
    setHtml(roleQuantity, quantityLabel + decimal(quantityText));
    setShown(_shipsGoods, true);
    setShown(_harborGoods, true);
}

void PopularsTab::popularCDChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) {
        clear();
        return;
    }
    _coolDownSimpleVO = record;
    if (record->left_time > 0) {
        if (!_popularTimerOn) {
            utils::MyTimerManager::getInstance()->addEventListenerByKey(getPopularKey(), rt::TimerEvent::TIMER, this,
                                                                        &PopularsTab::getPopulaTimer);
            _popularTimerOn = true;
        }
        _getPopularTime = record->left_time;
    } else {
        stopKey(getPopularKey());
        _getPopularTime = 0;
    }
    getPopulaReview();
}

void PopularsTab::getPopulaTimer(rt::Event&) {
    --_getPopularTime;
    getPopulaReview();
}

void PopularsTab::getPopulaReview() {
    const auto& r = _coolDownSimpleVO;
    if (!r) return;
    if (r->tokens < r->token_total) {
        setHtml(_tokenLeft, decimal(r->tokens) + u"/" + decimal(r->token_total));
        setShown(_tokenUp, false);
    } else {
        setHtml(_tokenLeft, decimal(r->token_total) + u"/" + decimal(r->token_total));
        setHtml(_tokenUp, u"( + " + decimal(static_cast<std::int64_t>(r->tokens) - r->token_total) + u" )");
        setShown(_tokenUp, true);
        if (_tokenUp) _tokenUp->setToolTip(lang(u"1500331"));
    }
    if (_tokenLeft) _tokenLeft->setToolTip(lang(u"1500333"));
    if (_getGoodsCd) {
        if (_getPopularTime < 1) {
            _getGoodsCd->setHtmlText(lang(u"1500307"));
            _getGoodsCd->setStyle(_style1);
        } else {
            _getGoodsCd->setHtmlText(utils::GameFormat::getTimeStringBySecond(_getPopularTime));
            _getGoodsCd->setStyle(_getPopularTime < static_cast<std::int32_t>(r->bound_time) ? _style2 : _style3);
        }
    }
    const bool buy = r->token_total != 0 && r->token_price != 0 && r->tokens == 0;
    if (clearToken) {
        clearToken->setVisible(buy);
        if (buy && _tokenLeft) {
            clearToken->setX(_tokenLeft->x() + _tokenLeft->textWidth() + 5);
            clearToken->setY(_tokenLeft->y());
        }
    }
}

void PopularsTab::populerLeftTimeUpdate(rt::Event& e) {
    const auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    _refreshLeftTime = event ? rt::toNumber(event->data) : 0;
    if (_refreshLeftTime > 0) {
        if (_buyLeftTime) {
            _buyLeftTime->setHtmlText(lang(u"1500125") + utils::GameFormat::getTimeStringByMillisecond(_refreshLeftTime));
            _buyLeftTime->setStyle(_style3);
            _buyLeftTime->setVisible(true);
        }
        refreshGoodsNum();
    } else {
        setShown(_buyLeftTime, false);
    }
}

void PopularsTab::onTimer(rt::Event&) {
    const rt::Date now(utils::ServerTimeManager::getInstance()->serverTime());
    setHtml(liaoningInfo, utils::StringUtil::substitute(
                              lang(u"1500339"), carrierCountDown(now.getHours(), now.getMinutes(), now.getSeconds())));
}

void PopularsTab::onAllPurchaseBtn(rt::MouseEvent& e) {
    if (_coolDownSimpleVO && _coolDownSimpleVO->tokens == 0) {
        click_clearToken(e);
        return;
    }
    if (!_vo || getCargoesNum() + 1 > static_cast<std::int64_t>(_vo->cargo_spaces)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1500119")), u"");
        return;
    }
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (!cd) return;
    if (!cd->popular()) cd->popular(rt::make<CoolDownSimpleVO>());
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"1500100"), cd->popular(), _getPopularTime, POPULAR_CD,
                                                       firstOrdinal(cd->popular()),
                                                       [this](bool autoCD) { requestFun(autoCD); }, true);
}

void PopularsTab::requestFun(bool autoCD) {
    const auto& main = mainVO();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_EXCHANGE,
        rt::make<events::exchange::ExchangeAutoPurchaseEvent>(main && main->role() ? main->role()->harbor_id : 0, autoCD,
                                                              nullptr, true));
}

void PopularsTab::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"1500300"), POPULAR_CD, _coolDownSimpleVO, 1));
}

void PopularsTab::onCloseBtn(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_EXCHANGE, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE));
}

void PopularsTab::gotoActivityTab(rt::MouseEvent&) {
    if (_harbor_id != 0)
        navigate::showNavigate(static_cast<std::int32_t>(_harbor_id));
    else
        assistent::showAssistent(u"assistentTab", POPULAR);
}

}  // namespace game::module::exchange
