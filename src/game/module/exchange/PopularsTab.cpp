/*
 * Runs the tab for the popular-goods and carrier activities: harbour goods, ship cargo, ranking,
 * tokens, cool-down and bulk purchase. startup chooses between the purchase view, a hint naming
 * the harbour to sail to, and a no-activity notice, and binds the goods and cool-down data only
 * when the role is in the activity's harbour. Goods flow from exchangeInfoUpdate to review, the
 * cool-down from popularCDChange through a clock to getPopulaReview, and the ranking through
 * onWorldGameChange. A purchase passes the token, cargo and cool-down checks before requestFun
 * sends it. reset undoes the bindings, clocks and boxes.
 */
#include "game/module/exchange/PopularsTab.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/exchange/ExchangeGetPopularsEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/exchange/PopulerRankItem.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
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

// The names must match those in the layout element, as the constructor's build call works on
// members by name.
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
        .var(u"clearToken", &PopularsTab::clearToken)
        .var(u"clearCDBtn", &PopularsTab::clearCDBtn)
        .var(u"bgimg", &PopularsTab::bgimg)
        .var(u"bgline", &PopularsTab::bgline);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Category names by which the activity manager is asked whether an activity runs; CARRIER also
// selects the entry that showLiaoningInfo opens.
constexpr const char16_t* POPULAR = u"GAME_CATEGORY_POPULAR";
constexpr const char16_t* CARRIER = u"GAME_CATEGORY_CARRIER";
// Names the cool-down queue in the purchase check and in the token and cool-down panels, so all
// three must use the same value.
constexpr const char16_t* POPULAR_CD = u"popular";
// Cargo boxes on one page. It has to stay even: review takes the column from the absolute index,
// and an odd size would swap the columns on every second page.
constexpr std::size_t PAGE_SIZE = 6;

rt::String decimal(std::int64_t v) { return rt::String::fromUtf8(std::to_string(v)); }
bool running(const char16_t* category) {
    return utils::WorldGameActivityManager::getInstance()->checkWorldGameStart(category);
}
// An empty category reaches the tip panels as the text "null".
rt::String orNull(const rt::String& s) { return s.isEmpty() ? rt::String(u"null") : s; }

}  // namespace

// Time left until the next 21:00:00, as hours without padding and two-digit minutes and seconds.
// 20:59:30 gives "0:00:30"; 22:15:00 is past the target, so 86400 - 80100 + 75600 = 81900 seconds
// give "22:45:00". At 21:00:00 exactly the next day's target counts and the text is "24:00:00".
rt::String PopularsTab::carrierCountDown(std::int32_t h, std::int32_t m, std::int32_t s) {
    constexpr std::int32_t target = 21 * 3600, day = 24 * 3600;
    // Taking the remainder twice brings a negative input into the day as well, since % keeps the
    // sign in C++: -1 second becomes 86399.
    const std::int32_t now = ((h * 3600 + m * 60 + s) % day + day) % day;
    const std::int32_t left = now < target ? target - now : day - now + target;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
    return rt::String::fromUtf8(text);
}

// Builds the controls, which last as long as the tab, and sets the fixed captions. What is visible
// is decided later by startup.
PopularsTab::PopularsTab() {
    setName(u"popularsTab");
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"popularsTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    _harborGoods = config.place(rt::make<rt::Sprite>(), u"harborGoods", *this, u"_harborGoods");
    _shipsGoods = config.place(rt::make<rt::Sprite>(), u"shipsGoods", *this, u"_shipsGoods");
    // The pager is optional. If placing it throws, the message is logged and _page stays null, so
    // each later use has to test it; review then shows the first page.
    try {
        _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipsGoodsPage", *this, u"_page");
    } catch (const std::exception& e) {
        utils::Log::print(this, rt::String::fromUtf8(e.what()));
    }
    // Set up here but switched off at once. startup binds it when the role is in the activity's
    // harbour, and reset unbinds it, so a hidden tab does not rebuild its goods boxes.
    _bindPopular = _bindings.setter(mainVO(), u"exchangeInfoVO", this, &PopularsTab::exchangeInfoUpdate);
    _bindPopular->unbind();
    // Unlike the other two this binding is left on: neither startup nor reset touches it, so a
    // change of the current game is handled even while the tab is hidden.
    _bindings.setter(mainVO(), u"currentWorldGameSimpleVO", this, &PopularsTab::onWorldGameChange);
    _bindCD = _bindings.setter(model::MainModelLocator::getInstance()->coolDown, u"popular", this,
                               &PopularsTab::popularCDChange);
    _bindCD->unbind();
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    // Styles of the cool-down text: style1 when it is over, style2 when less than the record's
    // bound_time is left, style3 above that.
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    harboTitle->setHtmlText(lang(u"1500302"));
    shipTitle->setHtmlText(lang(u"1500103"));
    roleToken->setHtmlText(lang(u"1500304"));
    cdLable->setHtmlText(lang(u"1500305"));
    ranktitle->setHtmlText(lang(u"1500329"));
    rankQuantity->setHtmlText(lang(u"1500330"));
    liaoningInfoLink->setHtmlText(lang(u"1500338"));
    worningTxt->setHtmlText(lang(u"1500306"));
    liaoningInfo->setVisible(false);
    liaoningInfoLink->setVisible(false);
    clearCDBtn->setVisible(false);
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(config.entry(u"config").integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(config.entry(u"list").integer(u"lineHeight", 20)));
}

// Takes one of the two clocks off the shared timer. CARRIER_KEY means the carrier count-down; any
// other key is treated as the purchase cool-down. The flags record whether a handler is
// registered, which makes repeated calls harmless and lets startup and popularCDChange add the
// handler again.
void PopularsTab::stopKey(const rt::String& key) {
    if (!utils::MyTimerManager::exists()) return;
    if (key == CARRIER_KEY) {
        if (_carrierTimerOn) _clockKeys.remove(key, rt::TimerEvent::TIMER, this, &PopularsTab::onTimer);
        _carrierTimerOn = false;
    } else {
        if (_popularTimerOn) _clockKeys.remove(key, rt::TimerEvent::TIMER, this, &PopularsTab::getPopulaTimer);
        _popularTimerOn = false;
    }
}

// Switches the controls of the purchase view together. The two gold buttons, the warning text and
// _buyLeftTime are not among them, because their visibility depends on more than the view; callers
// set them separately, after this call where the order matters.
void PopularsTab::showPurchase(bool shown) {
    for (const auto& t : {harboTitle, shipTitle, roleToken, cdLable, ranktitle, rankQuantity, _getGoodsCd, _tokenLeft,
                          _tokenUp, roleQuantity, _cargoNum})
        t->setVisible(shown);
    for (const auto& d : std::initializer_list<rt::Ref<rt::DisplayObject>>{_allPurchaseBtn, bgimg, bgline})
        d->setVisible(shown);
    // No pager without its skin (see the constructor).
    if (_page) _page->setVisible(shown);
    scrollBar->setVisible(shown);
}

// Reached from startup when neither activity runs and from onWorldGameChange when no game is left
// to show, so it must also work in the middle of a running purchase view.
void PopularsTab::showNoActivity() {
    // Zero means no harbour to sail to, so a click on the text opens the activity page instead of
    // the chart.
    _harbor_id = 0;
    worningTxt->setHtmlText(lang(u"1500306"));
    worningTxt->setVisible(true);
    showPurchase(false);
    _buyLeftTime->setVisible(false);
    clearCDBtn->setVisible(false);
    // No tokens to buy for an activity that is not running, and no purchase cool-down ticking
    // to show either gold button again.
    clearToken->setVisible(false);
    _cdListener.clear();
    _bindCD->unbind();
    stopKey(getPopularKey());
}

// Chooses the view from three facts: whether the popular activity runs, whether the carrier
// activity runs, and whether the role's harbour is that of the current game. The carrier branch
// sets captions and link first; when the popular activity runs too, the harbour check below then
// decides about the purchase controls.
void PopularsTab::startup() {
    GameSprite::startup();
    const bool popular = running(POPULAR);
    const bool carrier = running(CARRIER);
    const auto& main = mainVO();
    const auto& channel = *mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    bool harbourCheck = popular;
    if (carrier) {
        // The flag keeps a second startup from registering the clock handler twice.
        if (!_carrierTimerOn) {
            _clockKeys.add(CARRIER_KEY, rt::TimerEvent::TIMER, this, &PopularsTab::onTimer);
            _carrierTimerOn = true;
        }
        liaoningInfoLink->setVisible(true);
        ranktitle->setHtmlText(lang(u"1500335"));
        rankQuantity->setHtmlText(lang(u"1500336"));
        if (popular) {
            liaoningInfo->setVisible(false);
        } else {
            // Carrier activity alone: the purchase controls are shown without a harbour check, and
            // the count-down text takes its place beside them.
            liaoningInfo->setVisible(true);
            _harbor_id = 0;
            showPurchase(true);
            _buyLeftTime->setVisible(true);
            worningTxt->setVisible(false);
            clearCDBtn->setVisible(false);
        }
    } else {
        // The popular-goods ranking's captions again, and no carrier count-down or link.
        ranktitle->setHtmlText(lang(u"1500329"));
        rankQuantity->setHtmlText(lang(u"1500330"));
        liaoningInfo->setVisible(false);
        liaoningInfoLink->setVisible(false);
        if (!popular) showNoActivity();
    }
    if (harbourCheck && main && main->currentWorldGameSimpleVO()) {
        const auto& game = main->currentWorldGameSimpleVO();
        if (main->role() && game->harbor_id == main->role()->harbor_id) {
            // The goods are asked for on each showing in the right harbour; the reply reaches
            // exchangeInfoUpdate through the binding switched on below.
            mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE,
                                                            rt::make<events::exchange::ExchangeGetPopularsEvent>());
            showPurchase(true);
            worningTxt->setVisible(false);
            clearCDBtn->setVisible(false);
            clearToken->setVisible(false);
            _cdListener.clear();
            // The remaining activity time comes as an event on the main channel, not through a
            // binding. The old listener is cleared first, so each update is handled once.
            _cdListener.on(const_cast<rt::EventDispatcher&>(channel), u"popularCDUpdate", this,
                           &PopularsTab::populerLeftTimeUpdate);
            _bindPopular->bind();
            _bindCD->bind();
        } else {
            // Kept for gotoActivityTab, which sends the ship there when the warning text is
            // clicked.
            _harbor_id = game->harbor_id;
            showPurchase(false);
            _buyLeftTime->setVisible(false);
            clearCDBtn->setVisible(false);
            const auto table = common::StaticData::getInstance()->harborsStaticData();
            const auto harbour =
                table ? table->getValueByKey(rt::Value(_harbor_id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
            // A harbour the static table does not hold leaves the name in the sentence empty.
            worningTxt->setHtmlText(utils::StringUtil::substitute(lang(u"1500308"), harbour ? harbour->title : rt::String()));
            worningTxt->setVisible(true);
            _cdListener.clear();
        }
    }
    // Dropped before they are added again, so that showing the tab twice without a reset does not
    // double the clicks.
    _shownListeners.clear();
    _shownListeners.on(*_backUpbtn, rt::MouseEvent::CLICK, this, &PopularsTab::onCloseBtn);
    _shownListeners.on(*_allPurchaseBtn, rt::MouseEvent::CLICK, this, &PopularsTab::onAllPurchaseBtn);
    _shownListeners.on(*clearToken, rt::MouseEvent::CLICK, this, &PopularsTab::click_clearToken);
    _shownListeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &PopularsTab::click_clearCDBtn);
    if (_page) _shownListeners.on(*_page, events::core::PageEvent::FLIP, this, &PopularsTab::pageChange);
    _shownListeners.on(*worningTxt, rt::MouseEvent::CLICK, this, &PopularsTab::gotoActivityTab);
    // The purchase view shows the trade record's tokens and cool-down until the popular record changes.
    if (popular && !worningTxt->visible())
        popularCDChange(rt::Value(model::MainModelLocator::getInstance()->coolDown->exchange()));
    // Has to come after popularCDChange. With no current game this can end in showNoActivity,
    // which stops the purchase clock; in the opposite order the clock would be started again
    // behind the notice.
    if (main) onWorldGameChange(rt::Value(main->currentWorldGameSimpleVO()));
    _shownListeners.on(*liaoningInfoLink, rt::MouseEvent::CLICK, this, &PopularsTab::showLiaoningInfo);
}

// Hides the tab's content and lets go of what only a visible tab needs. The boxes are thrown away,
// since startup requests the goods again and review builds new ones.
void PopularsTab::reset() {
    GameSprite::reset();
    clear();
    tipsOut();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE,
                                                    rt::make<mvc::control::MvcEvent>(u"关闭交易界面"));
    // clear() has just made this text visible. It must be hidden again, because the next startup
    // reads its visibility to tell whether the purchase view is on.
    worningTxt->setVisible(false);
    _bindPopular->unbind();
    _bindCD->unbind();
    _shownListeners.clear();
    _buyLeftTime->setVisible(false);
    // Handlers go before the boxes they are attached to.
    _boxListeners.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harborGoods);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_shipsGoods);
    _goodsBoxes.clear();
    _shipBoxes.clear();
}

// Leaves just the warning text and stops both clocks, the carrier count-down included. Besides
// reset, popularCDChange comes here when it gets no record.
void PopularsTab::clear() {
    showPurchase(false);
    clearToken->setVisible(false);
    clearCDBtn->setVisible(false);
    worningTxt->setVisible(true);
    stopKey(getPopularKey());
    stopKey(CARRIER_KEY);
}

// Adds up the amounts of all cargo lines, not only of the page shown: lines of 3 and 5 give 8.
// Without a record or cargo the sum is 0.
std::int64_t PopularsTab::getCargoesNum() const {
    std::int64_t n = 0;
    const auto cargo = _vo ? _vo->cargoes() : nullptr;
    for (std::size_t i = 0; cargo && i < cargo->length(); ++i)
        if (const auto c = cargo->get(i).as<vo::exchange::CargolItemVO>()) n += c->amount;
    return n;
}

// Takes over a new trade record and redraws. A value of another type, null included, keeps the
// goods shown so far. Entries of an unexpected type are skipped, so the two vectors hold no null
// and review can use them unchecked.
void PopularsTab::exchangeInfoUpdate(const rt::Value& value) {
    const auto info = value.as<vo::exchange::ExchangeInfoVO>();
    if (!info) return;
    // The tab works on a clone, as refreshGoodsNum later writes a new max_quantity into one of the
    // entries.
    _vo = info->clone();
    if (!_vo) return;
    _specialties.clear();
    _cargoes.clear();
    for (std::size_t i = 0; _vo->specialties && i < _vo->specialties->length(); ++i)
        if (auto g = _vo->specialties->get(i).as<vo::exchange::SpecialItemVO>()) _specialties.push_back(g);
    const auto cargo = _vo->cargoes();
    for (std::size_t i = 0; cargo && i < cargo->length(); ++i)
        if (auto c = cargo->get(i).as<vo::exchange::CargolItemVO>()) _cargoes.push_back(c);
    if (_page) {
        _page->setPageNum(static_cast<std::uint32_t>(_cargoes.size()), static_cast<std::uint32_t>(PAGE_SIZE));
        // A pager that has no page yet starts at the first. A page already chosen is kept, so a
        // refresh after a purchase does not jump back.
        if (_page->currentPage() == 0) _page->setCurrentPage(1);
    }
    review();
}

// Registered only when a pager exists, hence no null test. The page is set first because review
// reads it back from the pager.
void PopularsTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    review();
}

// Rebuilds the boxes of both sides from the vectors and _page. Listeners are cleared before the
// boxes and the temp pair is reset, so that nothing refers to a box no longer shown.
void PopularsTab::review() {
    _boxListeners.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harborGoods);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_shipsGoods);
    _goodsBoxes.clear();
    _shipBoxes.clear();
    tempGoodsBox = nullptr;
    tempData = nullptr;
    for (std::size_t i = 0; i < std::min(_specialties.size(), exchange::GoodsBox::MAX_IN_COLUMN); ++i) {
        const auto goods = _specialties[i];
        auto box = rt::make<exchange::GoodsBox>();
        box->setName(rt::String::fromUtf8("goodsBox" + std::to_string(i)));
        // Weak, so that a handler does not keep an outdated goods record alive.
        const auto weakGoods = rt::Weak<vo::exchange::SpecialItemVO>(goods);
        _boxListeners.add(*box, rt::MouseEvent::MOUSE_OVER, rt::weakly(this, [this, weakGoods](rt::Event&) {
                              if (auto g = weakGoods.lock()) goodsOver(g);
                          }));
        _boxListeners.add(*box, rt::MouseEvent::MOUSE_OUT, rt::weakly(this, [this](rt::Event&) { tipsOut(); }));
        // Two columns 145 apart, rows 60 high, filled row by row. The integer division gives the
        // row: i = 5 lands at x 145, y 120.
        box->setX(i % 2 == 0 ? 0 : 145);
        box->setY(60.0 * static_cast<double>(i / 2));
        box->setData(rt::Value(goods));
        _harborGoods->addChild(box);
        _goodsBoxes.push_back(box);
        // After the loop these two hold the last box and its goods, the pair refreshGoodsNum works
        // on; with no specialties they stay null.
        tempGoodsBox = box;
        tempData = goods;
    }
    // Pages count from 1; a pager still at 0 is read as page 1, which keeps the subtraction below
    // from going negative.
    const std::int32_t current = _page ? std::max(1, _page->currentPage()) : 1;
    const std::size_t first = static_cast<std::size_t>(current - 1) * PAGE_SIZE;
    // Cuts the page out of the cargo without passing its end. With 13 lines page 3 has first = 12
    // and end = 12 + min(6, 1) = 13. A page beyond the cargo, as after selling the last line on
    // it, gives end = first and no boxes. The test comes first because the unsigned subtraction
    // would otherwise wrap.
    const std::size_t end =
        first < _cargoes.size() ? first + std::min<std::size_t>(PAGE_SIZE, _cargoes.size() - first) : first;
    for (std::size_t j = first; j < end; ++j) {
        const auto line = _cargoes[j];
        auto box = rt::make<exchange::ShipGoodsBox>();
        box->setName(rt::String::fromUtf8("shipGoodsBox" + std::to_string(j - first)));
        const auto weakLine = rt::Weak<vo::exchange::CargolItemVO>(line);
        _boxListeners.add(*box, rt::MouseEvent::MOUSE_OVER, rt::weakly(this, [this, weakLine](rt::Event&) {
                              if (auto c = weakLine.lock()) cargoOver(c);
                          }));
        _boxListeners.add(*box, rt::MouseEvent::MOUSE_OUT, rt::weakly(this, [this](rt::Event&) { tipsOut(); }));
        box->setX(j % 2 == 0 ? 0 : 145);
        // The row counts from the start of the page: on page 3, where first is 12, j = 13 gives
        // row 0.
        box->setY(60.0 * static_cast<double>((j - first) / 2));
        _shipsGoods->addChild(box);
        box->setData(rt::Value(line), _vo ? _vo->profit_multiply : 0);
        _shipBoxes.push_back(box);
    }
    // Cargo on board against the hold's capacity, such as "8/40".
    _cargoNum->setHtmlText(decimal(getCargoesNum()) + u"/" + decimal(_vo ? _vo->cargo_spaces : 0));
    refreshGoodsNum();
}

// ---- the tips ----------------------------------------------------------------------------

void PopularsTab::goodsOver(const rt::Ref<vo::exchange::SpecialItemVO>& goods) {
    // Locked goods show question marks for title and category, and a text built from their scale
    // replaces the introduction. The name is passed on unchanged.
    const bool locked = goods->limit == exchange::GoodsBox::LOCKED;
    auto item = rt::make<vo::item::ItemBasicVO>();
    item->rare = 10;
    item->name = goods->name;
    item->title = locked ? rt::String(u"???") : goods->title;
    item->introduction =
        locked ? utils::StringUtil::substitute(lang(u"1500227"), goods->scale) : goods->introduction;
    _itemBasicVO = item;
    gameUI::ItemTipPanel::getInstance()->setItemData(item, locked ? rt::String(u"?") : orNull(goods->category), false);
}

// Hands the panel the trade figures of one cargo line. The profit is price minus cost, widened to
// 64 bits before subtracting, so price 80 against cost 100 gives -20.
void PopularsTab::cargoOver(const rt::Ref<vo::exchange::CargolItemVO>& line) {
    exchange::ExchangeTipPanel::getInstance()->setData(
        line->title, orNull(line->category), line->introduction, line->cost, line->price,
        static_cast<std::int32_t>(static_cast<std::int64_t>(line->price) - line->cost), line->trend, line->demands,
        static_cast<std::int32_t>(_vo ? _vo->profit_multiply : 0), line->name, 0, 0, 0);
}

// Closes whichever of the two tips is open. Each panel is asked for only if it exists already, so
// leaving a box or resetting the tab does not call one up.
void PopularsTab::tipsOut() {
    if (auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
    if (exchange::ExchangeTipPanel::exists()) exchange::ExchangeTipPanel::getInstance()->removeEvent();
    _itemBasicVO = nullptr;
}

// Adjusts the goods box drawn last in review to the current game's left value. Without such a box
// or a current game it does nothing. It is called after each redraw and with each update of the
// remaining time.
void PopularsTab::refreshGoodsNum() {
    const auto& main = mainVO();
    const auto game = main ? main->currentWorldGameSimpleVO() : nullptr;
    if (!tempGoodsBox || !game || !tempData) return;
    if (static_cast<std::int64_t>(tempData->max_quantity) - tempData->quantity > game->left) {
        tempData->max_quantity = game->left;
        tempGoodsBox->setData(rt::Value(tempData));
    }
}

// Replaces the ranking list and the role's own quantity. A current game passed in has priority;
// without one the carrier game steps in if that activity runs. The old list is taken out first, so
// it also disappears when no game is found.
void PopularsTab::onWorldGameChange(const rt::Value& value) {
    if (_list && _list->parent()) _list->parent()->removeChild(_list);
    auto game = value.as<vo::main::WorldGameVO>();
    const auto& main = mainVO();
    std::uint32_t quantityText = 0;
    rt::String quantityLabel;
    if (!game && running(CARRIER) && main) {
        worningTxt->setVisible(false);
        game = main->carrierWorldGameSimpleVO();
        quantityLabel = lang(u"1500337");
    } else if (game) {
        quantityLabel = lang(u"1500328");
    }
    // The carrier record can be missing as well, so this test covers both sources.
    if (!game) {
        showNoActivity();
        _shipsGoods->setVisible(false);
        _harborGoods->setVisible(false);
        return;
    }
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"popularsTab");
    const std::int32_t rows = game->ranks ? game->ranks->length() : 0;
    // The list gets one row for each rank and a single column. As its size is fixed when it is
    // made, a new one is made for each change and handed to the scroll bar again.
    _list = config.place(rt::make<components::velmarComponents::List>(rows, 1, &PopulerRankItem::staticClassInfo()),
                         u"list", *this, u"_list");
    _list->setData(game->ranks);
    scrollBar->source(_list);
    // A game without a record for this role shows 0.
    quantityText = game->me ? game->me->quantity : 0;
    roleQuantity->setHtmlText(quantityLabel + decimal(quantityText));
    _shipsGoods->setVisible(true);
    _harborGoods->setVisible(true);
}

// Called by the binding with the popular record and by startup with the trade record; the one that
// came last feeds the display and the buttons. The clock runs only while time is left, and
// _popularTimerOn keeps a second record from adding a second handler, which would count two
// seconds at a time.
void PopularsTab::popularCDChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) {
        clear();
        return;
    }
    _coolDownSimpleVO = record;
    if (record->left_time > 0) {
        if (!_popularTimerOn) {
            _clockKeys.add(getPopularKey(), rt::TimerEvent::TIMER, this, &PopularsTab::getPopulaTimer);
            _popularTimerOn = true;
        }
        // A new record corrects the local count, which otherwise just goes down by one with each
        // tick.
        _getPopularTime = record->left_time;
    } else {
        stopKey(getPopularKey());
        _getPopularTime = 0;
    }
    getPopulaReview();
}

// Counts without looking at the end, so the value can pass below zero until the next record;
// getPopulaReview therefore tests for less than 1 and not for 0.
void PopularsTab::getPopulaTimer(rt::Event&) {
    --_getPopularTime;
    getPopulaReview();
}

// Redraws tokens, cool-down and the two gold buttons from the record and the local count. It runs
// on each tick, and without a record it does nothing.
void PopularsTab::getPopulaReview() {
    const auto& r = _coolDownSimpleVO;
    if (!r) return;
    // Tokens beyond the total are shown apart: 3 of 10 gives "3/10", while 12 of 10 gives "10/10"
    // and "( + 2 )".
    if (r->tokens < r->token_total) {
        _tokenLeft->setHtmlText(decimal(r->tokens) + u"/" + decimal(r->token_total));
        _tokenUp->setVisible(false);
    } else {
        _tokenLeft->setHtmlText(decimal(r->token_total) + u"/" + decimal(r->token_total));
        _tokenUp->setHtmlText(u"( + " + decimal(static_cast<std::int64_t>(r->tokens) - r->token_total) + u" )");
        _tokenUp->setVisible(true);
        _tokenUp->setToolTip(lang(u"1500331"));
    }
    _tokenLeft->setToolTip(lang(u"1500333"));
    if (_getPopularTime < 1) {
        _getGoodsCd->setHtmlText(lang(u"1500307"));
        _getGoodsCd->setStyle(_style1);
    } else {
        _getGoodsCd->setHtmlText(utils::GameFormat::getTimeStringBySecond(_getPopularTime));
        // With a bound_time of 600, 599 seconds left take style2 and 600 still take style3.
        _getGoodsCd->setStyle(_getPopularTime < static_cast<std::int32_t>(r->bound_time) ? _style2 : _style3);
    }
    // Shown while the cool-down runs (unless the token button takes its place below).
    const bool running = _getPopularTime >= 1;
    clearCDBtn->setVisible(running);
    if (running) {
        // Measured after the text was set, so the button follows the text's present width: a text
        // at x 200 and 48 wide puts it at 258.
        clearCDBtn->setX(_getGoodsCd->x() + _getGoodsCd->textWidth() + 10);
        clearCDBtn->setY(_getGoodsCd->y() + 4);
        // The tip contains the time left, so it is renewed with each tick.
        clearCDTooltipBind();
    }
    // Tokens can be bought when none are left, provided the record has a token total and a price.
    // With tokens 0, total 10 and price 5 the button shows; with price 0 it does not.
    const bool buy = r->token_total != 0 && r->token_price != 0 && r->tokens == 0;
    clearToken->setVisible(buy);
    if (buy) {
        clearToken->setX(_tokenLeft->x() + _tokenLeft->textWidth() + 5);
        clearToken->setY(_tokenLeft->y());
    }
    // Without tokens, ending the cool-down would not allow a purchase, so the token button has
    // priority.
    if (buy) clearCDBtn->setVisible(false);
}

void PopularsTab::clearCDTooltipBind() {
    utils::ToolTipUtil::getInstance(clearCDBtn)
        ->setToolTip(model::MainModelLocator::getInstance()->getClearCDTip(lang(u"1500300"), _coolDownSimpleVO,
                                                                          _getPopularTime, u""));
}

// Expects the remaining time in milliseconds as the event's data. An event of another type counts
// as 0 and hides the time, just like an activity that has ended.
void PopularsTab::populerLeftTimeUpdate(rt::Event& e) {
    const auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    _refreshLeftTime = event ? rt::toNumber(event->data) : 0;
    if (_refreshLeftTime > 0) {
        _buyLeftTime->setHtmlText(lang(u"1500125") + utils::GameFormat::getTimeStringByMillisecond(_refreshLeftTime));
        _buyLeftTime->setStyle(_style3);
        _buyLeftTime->setVisible(true);
        // The stock may have shrunk since the last update, so the goods box is brought in line
        // here too.
        refreshGoodsNum();
    } else {
        _buyLeftTime->setVisible(false);
        scrollBar->setVisible(false);
    }
}

// Uses the server's time, so a wrong clock on the player's machine does not shift the count-down.
void PopularsTab::onTimer(rt::Event&) {
    const rt::Date now(utils::ServerTimeManager::getInstance()->serverTime());
    liaoningInfo->setHtmlText(utils::StringUtil::substitute(
                              lang(u"1500339"), carrierCountDown(now.getHours(), now.getMinutes(), now.getSeconds())));
}

// The checks run from the hardest obstacle on: without tokens the click opens the token purchase,
// with a full hold it gives a message, and only then is the cool-down dealt with. No record yet
// means no token check, but a missing trade record counts as a full hold.
void PopularsTab::onAllPurchaseBtn(rt::MouseEvent& e) {
    if (_coolDownSimpleVO && _coolDownSimpleVO->tokens == 0) {
        click_clearToken(e);
        return;
    }
    // Asks for room for at least one more unit: 39 of 40 passes, as 40 > 40 is false, and 40 of 40
    // is refused.
    if (!_vo || getCargoesNum() + 1 > static_cast<std::int64_t>(_vo->cargo_spaces)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1500119")), u"");
        return;
    }
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (!cd) return;
    // The check below needs a record to work on, so an empty one is stored in the model if there
    // is none.
    if (!cd->popular()) cd->popular(rt::make<CoolDownSimpleVO>());
    // requestFun is passed as a weak callback, so an answer that comes after the tab is gone is
    // dropped.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"1500100"), cd->popular(), _getPopularTime, POPULAR_CD,
                                                       vo::main::firstQueueOrdinal(cd->popular()),
                                                       rt::weakly(this, &PopularsTab::requestFun), true);
}

// Sends the bulk purchase for the harbour the role is in now, read at this moment and not when the
// button was clicked. autoCD is handed through from the cool-down check. Without a role the
// harbour is 0.
void PopularsTab::requestFun(bool autoCD) {
    const auto& main = mainVO();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_EXCHANGE,
        rt::make<events::exchange::ExchangeAutoPurchaseEvent>(main && main->role() ? main->role()->harbor_id : 0, autoCD,
                                                              nullptr, true));
}

// Also called by onAllPurchaseBtn when no tokens are left, so both buttons lead to the same panel.
void PopularsTab::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"1500300"), POPULAR_CD, _coolDownSimpleVO, 1));
}

// Gives the panel the locally counted time, as the record's left_time is the value from when it
// arrived.
void PopularsTab::click_clearCDBtn(rt::MouseEvent&) {
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"1500300"), _coolDownSimpleVO,
                                                                         _getPopularTime, POPULAR_CD,
                                                                         vo::main::firstQueueOrdinal(_coolDownSimpleVO)),
                                  {}, false, false);
}

// Only asks for closing; the event goes to the exchange window's channel.
void PopularsTab::onCloseBtn(rt::MouseEvent&) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_EXCHANGE, rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE));
}

// The warning text has two meanings. A harbour id set by startup opens the sea chart towards it; 0
// stands for no activity and leads to the weekly activity page, at the popular-goods entry.
void PopularsTab::gotoActivityTab(rt::MouseEvent&) {
    if (_harbor_id != 0)
        navigate::showNavigate(static_cast<std::int32_t>(_harbor_id));
    else
        assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB,
                                 vo::assistent::AssistentGameSimpleVO::ACTIVITY_POPULAR_NAME);
}

// Opens the same weekly page at the carrier entry, whichever harbour the role is in.
void PopularsTab::showLiaoningInfo(rt::MouseEvent&) {
    assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, CARRIER);
}

}  // namespace game::module::exchange
