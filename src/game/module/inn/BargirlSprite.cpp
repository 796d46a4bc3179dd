/*
 * Drives the inn's bar girl panel: her talk line, favour hearts, ranking, and the drink and gift
 * actions. show binds the model and may request her data; setBargirl then fills the panel, while
 * drinkCD and giftCD bring the cool-downs separately. Because these arrive independently, the
 * clear button depends on the shared _drinkTime in both setBargirl and drinkCD. Drinks and gifts
 * pass through a cool-down check or a pay panel before a RaiseFavorEvent is sent, and links and
 * the harbour button meet in goInfoHarbort. hide unbinds the model and empties the panel.
 */
#include "game/module/inn/BargirlSprite.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/GetBargirlEvent.h"
#include "game/events/inn/RaiseFavorEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/inn/FavoriteItem.h"
#include "game/module/inn/FavoriteRewardInfoPanel.h"
#include "game/module/inn/HarbourHint.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/BargirlFavorsStaticVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::inn {

using S = BargirlSprite;
RT_DEFINE_CLASS(BargirlSprite, "game.module.inn.BargirlSprite") {
    c.var(u"toDrinkBtn", &S::toDrinkBtn)
        .var(u"toGiftBtn", &S::toGiftBtn)
        .var(u"toHarborBtn", &S::toHarborBtn)
        .var(u"gambleBtn", &S::gambleBtn)
        .var(u"clearCDBtn", &S::clearCDBtn)
        .var(u"bgTab", &S::bgTab)
        .var(u"coinsToken", &S::coinsToken)
        .var(u"goldToken", &S::goldToken)
        .var(u"cdText", &S::cdText)
        .var(u"rankTxt", &S::rankTxt)
        .var(u"manTxt", &S::manTxt)
        .var(u"favorTxt", &S::favorTxt)
        .var(u"favor1Txt", &S::favor1Txt)
        .var(u"noManTxt", &S::noManTxt)
        .var(u"rankRwordInfo", &S::rankRwordInfo);
}

using common::Common;
using common::Constants;
using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

void shown(const rt::Ref<rt::DisplayObject>& view, bool visible) { view->setVisible(visible); }

void emptied(const rt::Ref<display::GameTextField>& text) { text->setText(rt::String::empty()); }

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e); }

rt::String decimal(double n) { return rt::numberToString(n); }

// Three tokens out of five read "3/5"; without a cool-down record the text is empty instead of
// "0/0".
rt::String tokensOf(const rt::Ref<CoolDownSimpleVO>& cd) {
    if (!cd) return rt::String::empty();
    return decimal(cd->tokens) + u"/" + decimal(cd->token_total);
}

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// Gives 0 while the main data or its harbour is missing, so callers need no null check of their
// own.
std::uint32_t currentHarbour() {
    const auto& main = mainVO();
    const auto harbor = main ? main->harbor() : nullptr;
    return harbor ? harbor->harbor_id : 0;
}

void sailFor(std::uint32_t harborId) { navigate::showNavigate(static_cast<std::int32_t>(harborId), false, false, 1, true); }

}  // namespace

BargirlSprite::BargirlSprite() {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INN(), u"gambleTab/bargirlSprite");
    // The build order sets what lies on top: the skins come first, then the holder of the
    // portrait, then the texts and buttons.
    config.build(*this, *this, {Layout::Kind::DisplayObject});
    _girlImg = config.place(rt::make<rt::Sprite>(), u"girlImg", *this, u"girlImg");
    config.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    rankTxt->setText(lang(u"810402"));
    manTxt->setText(lang(u"810404"));
    favorTxt->setText(lang(u"810403"));
    favor1Txt->setText(lang(u"810403"));
    rankRwordInfo->setHtmlText(lang(u"810419"));

    _main = model::InnModelLocator::getInstance()->innInfo;
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    // The three setters are the way model data gets into the panel. They are registered once here,
    // then switched on by show and off by hide.
    _bindings.setter(_main, u"bargirl", this, &S::setBargirl);
    _bindings.setter(cd, u"bargirlDrink", this, &S::drinkCD);
    _bindings.setter(cd, u"bargirlGift", this, &S::giftCD);

    const auto hearts = config.entry(u"heartContainer");
    // The skin name and the spacing are kept because makeHeart builds the hearts anew for each bar
    // girl update.
    _starView = hearts.key(u"starView");
    _gap = hearts.integer(u"gap");
    _heartContainer = config.place(rt::make<rt::Sprite>(), u"heartContainer", *this, u"heartContainer");
    _roleList = config.place(rt::make<components::velmarComponents::List>(5, 1, &FavoriteItem::staticClassInfo(), 0, 0,
                                                                          u"", false),
                             u"roleList", *this, u"roleList");
    _girlImgLoad = rt::make<components::GameLoader>(u"", 0, 0, true);
    _girlImgLoad->setName(u"girlImgLoad");
    _girlImgLoad->setX(-20);
    _girlImgLoad->setY(2);
    _girlImg->addChild(_girlImgLoad);
    _listeners.on(*clearCDBtn, rt::MouseEvent::CLICK, this, &BargirlSprite::click_clearCDBtn);

    const auto normal = Layout::of(Constants::UIC_GAME_UI(), u"cdList/normal");
    // Both styles are read once and chosen between by drinkCdReview, depending on how much of the
    // cool-down is left.
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");

    _talkText = config.place(rt::make<components::TextLink>(), u"talkText", *this, u"talkText");
    _listeners.on(*_talkText, rt::TextEvent::LINK, this, &BargirlSprite::talkTextClick);
    // The text holds the favour level names joined by "_". Levels count from 1 and the list from
    // 0, so level 1 is the first name.
    _arrFavor = lang(u"810414").split(u"_");
    noManTxt->setText(lang(u"810416"));

    // A panel just made counts as hidden: the setters must not run before show, and clear then
    // wipes what they may have written so far.
    _bindings.unbind();
    clear();
    // Listeners in _listeners last as long as the panel, unlike those in _shownListeners, which
    // show adds and hide removes.
    _listeners.on(*gambleBtn, rt::MouseEvent::CLICK, this, &BargirlSprite::gambleBtnClickHandler);
}

void BargirlSprite::show() {
    _bindings.bind();
    shown(gambleBtn, model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::INN_GAMBLE));
    // A second show without a hide would otherwise leave two handlers on each button, and one
    // click would send two requests.
    _shownListeners.clear();
    const auto on = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    on(toDrinkBtn, &BargirlSprite::toDrinkHandle);
    on(toHarborBtn, &BargirlSprite::toHarborHandle);
    on(toGiftBtn, &BargirlSprite::toGiftHandle);
    on(rankRwordInfo, &BargirlSprite::showRankRwordInfo);
    const auto& main = mainVO();
    const auto harbor = main ? main->harbor() : nullptr;
    if (harbor && harbor->bargirl_id != 0) {
        // _bGirl tells setBargirl whether this harbour has a bar girl, and it is set before the
        // request goes out so that the reply is not dropped.
        _bGirl = true;
        dispatch(rt::make<events::inn::GetBargirlEvent>());
    } else {
        _bGirl = false;
        // Without a bar girl here, the request is sent only while the main data or its discovered
        // harbours are missing. setBargirl ignores her part of a reply, as _bGirl is false.
        if (!main || !main->discoverHarborsVO()) dispatch(rt::make<events::inn::GetBargirlEvent>());
    }
    setVisible(true);
    showTab(_bGirl);
}

void BargirlSprite::hide() {
    setVisible(false);
    // Unbinding comes before clear, or a model change could fill the fields again after they were
    // emptied. The drink clock is not stopped here, so a registered clock goes on lowering
    // _drinkTime while the panel is hidden.
    _bindings.unbind();
    clear();
    _shownListeners.clear();
}

void BargirlSprite::clear() {
    _talkText->setText(rt::String::empty());
    emptied(coinsToken);
    emptied(goldToken);
    emptied(cdText);
    showTab(false);
    // The notice and the harbour button are not in showTab's list because they depend on the data,
    // so they need hiding on their own.
    shown(noManTxt, false);
    shown(toHarborBtn, false);
}

// Switches the parts that belong to a bar girl being present. The talk line, the gamble button,
// the ranking notice and the harbour button are left alone.
void BargirlSprite::showTab(bool value) {
    for (const rt::Ref<rt::DisplayObject>& v : std::initializer_list<rt::Ref<rt::DisplayObject>>{
             bgTab, rankTxt, manTxt, favorTxt, favor1Txt, toDrinkBtn, rankRwordInfo, toGiftBtn, _girlImgLoad,
             _heartContainer, coinsToken, goldToken, _roleList, cdText, clearCDBtn})
        shown(v, value);
}

// A missing model, bar girl or target answers false, so callers can ask at any time.
bool BargirlSprite::targetIsStuff() const {
    const auto girl = _main ? _main->bargirl() : nullptr;
    if (!girl || girl->target.isNullish()) return false;
    const auto target = girl->target.as<rt::DynObject>();
    return target && rt::toString(target->get(u"category")) == u"STUFF";
}

void BargirlSprite::setBargirl(const rt::Value& value) {
    // In a harbour without a bar girl the update is dropped; otherwise it would show fields that
    // showTab has just hidden.
    if (!_bGirl) return;
    const auto girl = value.as<vo::inn::BargirlVO>();
    if (!girl) return;
    using com::norrik::utils::MyString;
    // Her line is server-written: only the game's own markup is kept.
    const rt::String talk = utils::SystemManager::serverText(girl->talk);
    // A target harbour other than 0 turns the panel into a signpost: the line and a button lead
    // there, and drinks and gifts are put away. With 0 the panel offers drinks and gifts.
    if (girl->_targetHarbor != 0) {
        _talkText->setMouseEnabled(true);
        _talkText->setUnderline(true);
        // The harbour id becomes the link's event text. Id 12 is sent as "12", which talkTextClick
        // turns back into the number 12.
        _talkText->setHtmlText(MyString::getEventHtmlString(
            talk + getTargetHarborDirectionDescription(girl->_targetHarbor), decimal(girl->_targetHarbor)));
        // Kept for toHarborHandle, whose button carries no id itself.
        _infoHarborID = girl->_targetHarbor;
        shown(toHarborBtn, true);
        for (const rt::Ref<rt::DisplayObject>& v : std::initializer_list<rt::Ref<rt::DisplayObject>>{
                 toDrinkBtn, toGiftBtn, coinsToken, goldToken, cdText, clearCDBtn})
            shown(v, false);
    } else {
        const auto target = girl->target.as<rt::DynObject>();
        if (target && rt::toString(target->get(u"category")) == u"STUFF") {
            _talkText->setMouseEnabled(true);
            _talkText->setUnderline(true);
        } else {
            _talkText->setUnderline(false);
        }
        // The event text "#" is no number, so a click on this line reaches goInfoHarbort with
        // harbour 0 and the target's category decides what opens.
        _talkText->setHtmlText(MyString::getEventHtmlString(talk, u"#"));
        for (const rt::Ref<rt::DisplayObject>& v : std::initializer_list<rt::Ref<rt::DisplayObject>>{
                 toDrinkBtn, toGiftBtn, coinsToken, goldToken, cdText})
            shown(v, true);
        shown(toHarborBtn, false);
        // The clear button is left out of the list above because it belongs on screen only while
        // at least one second of cool-down is left.
        if (_drinkTime >= 1) shown(clearCDBtn, true);
    }
    // A bar girl made without a reply has no ranking: the rows stay as they were.
    if (girl->ranks && girl->ranks->length() > 0) {
        shown(noManTxt, false);
        _roleList->setData(girl->ranks);
    } else if (girl->ranks) {
        // An empty ranking brings up the notice; a null one changes neither the notice nor the
        // rows.
        shown(noManTxt, true);
    }
    _girlImgLoad->loadElement(utils::ImgUrlUtil::ifNamed(&utils::ImgUrlUtil::getBattleDlgHeadPic, girl->name));
    makeHeart(girl->favor_level);

    // The tips need the level's record; without one they keep their last text (logged).
    const auto table = common::StaticData::getInstance()->bargirlFavorsStaticData();
    const auto level = table ? table->getValueByKey(rt::Value(girl->favor_level)).as<vo::inn::BargirlFavorsStaticVO>()
                             : nullptr;
    if (level) {
        const std::size_t at = girl->favor_level;
        // Level 1 reads entry 0. Level 0, or a level past the end of the list, gives an empty name
        // instead of reading outside it.
        const rt::String name = at >= 1 && at <= _arrFavor.size() ? _arrFavor[at - 1] : rt::String::empty();
        // The wording depends on the value: a miracle_rare of 0 or 1 takes "810418", and 2 or more
        // takes "810417". Both get the number as their parameter.
        const rt::String rare =
            utils::StringUtil::substitute(lang(level->miracle_rare < 2 ? u"810418" : u"810417"), rt::Value(level->miracle_rare));
        utils::ToolTipUtil::getInstance(_heartContainer)
            ->setToolTip(lang(u"810405") + decimal(girl->favor) + u"(" + name + u")\n " + rare);
    } else {
        utils::Log::print(this, u"no favour level record", rt::Value(girl->favor_level));
    }
    // Drink and gift share the text "810415". Its first parameter is the price with its unit and
    // its second is "1" for a drink and "2" for a gift.
    utils::ToolTipUtil::getInstance(toDrinkBtn)
        ->setToolTip(utils::StringUtil::substitute(lang(u"810415"), rt::Value(decimal(girl->drink_coins) + lang(u"810406")),
                                                   rt::Value(rt::String(u"1"))));
    // The text and the price are kept together because toGiftHandle hands both to the pay panel,
    // possibly long after this update.
    _payPanelStr = utils::StringUtil::substitute(lang(u"810415"), rt::Value(decimal(girl->gift_golds) + lang(u"810407")),
                                                 rt::Value(rt::String(u"2")));
    utils::ToolTipUtil::getInstance(toGiftBtn)->setToolTip(_payPanelStr);
    _payPanelGold = static_cast<std::int32_t>(girl->gift_golds);
}

// Rebuilds the row of hearts from nothing, so a lower level leaves no hearts over from a higher
// one.
void BargirlSprite::makeHeart(std::uint32_t count) {
    while (_heartContainer->numChildren() > 0) _heartContainer->removeChildAt(0);
    // The level comes with the data, so the loop runs on a count taken with MAX_STARS as its limit
    // and not on the raw number.
    const std::uint32_t hearts = utils::shownCount(count, utils::MAX_STARS);
    for (std::uint32_t i = 0; i < hearts; ++i) {
        const auto heart = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(_starView));
        // The hearts share one skin name, so when one cannot be made the rest could not be either;
        // the loop stops after a single log entry.
        if (!heart) {
            utils::Log::print(this, u"no heart skin", _starView);
            return;
        }
        heart->setName(u"heart" + decimal(i));
        // With a gap of 20 the hearts stand at 0, 20, 40 and so on, the first at the container's
        // left edge.
        heart->setX(static_cast<double>(i) * _gap);
        _heartContainer->addChild(heart);
    }
}

void BargirlSprite::talkTextClick(rt::TextEvent& e) {
    // A link's event text is its kind, "@" and its parameters: only a role link of exactly two
    // parameters naming another player opens a profile.
    const rt::String& link = e.text;
    const int at = link.indexOf(utils::SystemManager::SYSTME_PARAM_SPLIT);
    if (at >= 0 && link.substring(0, at) == gameUI::chatnew::ChatItem::SHOW_ROLE) {
        const auto parts = link.substring(at + 1).split(utils::SystemManager::SYSTEM_SPLIT);
        // Each wrong shape ends the click without a message: a parameter count other than two, an
        // empty or "0" id, or the player's own id.
        if (parts.size() != 2 || parts[0].isEmpty() || parts[0] == u"0" || parts[0] == Common::uid()) return;
        auto role = rt::make<vo::rank::RoleRankSimpleVO>();
        // The profile window is opened from a record holding just the id and nickname that came
        // with the link.
        role->user_id = parts[0];
        role->nickname = parts[1];
        rank::RankUserInfoWindow::show(rt::Value(role));
        return;
    }
    if (at >= 0) return;  // a link of another kind
    const double id = rt::toNumber(link);
    // "12" becomes harbour 12, while text such as "#" is not a number and becomes 0. The id is
    // stored too, so the harbour button afterwards follows the same target.
    _infoHarborID = rt::isNaN(id) ? 0 : rt::toUint32(id);
    goInfoHarbort(_infoHarborID);
}

// Tries the nearest way first: the present harbour opens discovery, a discovered one starts the
// voyage, and an undiscovered one gives a message. For a STUFF target, discovery opens after the
// last two cases as well.
void BargirlSprite::goInfoHarbort(std::uint32_t harborId) {
    if (harborId == currentHarbour()) {
        discover::showDiscover();
        return;
    }
    if (model::MainModelLocator::getInstance()->isDiscover(harborId)) {
        // The flag is set before the voyage starts, and only on this way to the gamble harbour;
        // gambleBtnClickHandler sails there without setting it.
        if (harborId == Common::GAMBLE_HARBOR_ID()) Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = true;
        sailFor(harborId);
    } else {
        const auto girl = _main ? _main->bargirl() : nullptr;
        if (!girl || girl->target.isNullish()) return;
        // A STUFF target gets no message, since the line below opens discovery for it.
        if (!targetIsStuff()) net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"810413")), u"");
    }
    // Example: a STUFF line clicked in harbour 5 arrives with id 0. That is not the present
    // harbour, and if it is not a discovered one either, nothing is shown until this line opens
    // discovery.
    if (targetIsStuff()) discover::showDiscover(true);
}

void BargirlSprite::gambleBtnClickHandler(rt::MouseEvent&) { sailFor(Common::GAMBLE_HARBOR_ID()); }

void BargirlSprite::toHarborHandle(rt::MouseEvent&) { goInfoHarbort(_infoHarborID); }

void BargirlSprite::showRankRwordInfo(rt::MouseEvent&) { FavoriteRewardInfoPanel::showPanel(rt::null); }

void BargirlSprite::toDrinkHandle(rt::MouseEvent&) {
    // Without a drink cool-down yet the check runs on an empty one (no time left, no tokens).
    if (!_drinkCD) _drinkCD = rt::make<CoolDownSimpleVO>();
    // The request is not sent here: the check receives requestFun as its callback, and that sends
    // it. The weak binding keeps a late answer from reaching a panel that is gone.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"810408"), _drinkCD, _drinkTime, CoolDownSimpleVO::BARGIRL_DRINK,
                                                        vo::main::firstQueueOrdinal(_drinkCD),
                                                        rt::weakly(this, &BargirlSprite::requestFun), true);
}

// The first argument tells a drink (false) from a gift (true, in toGiftEvent). The second passes
// on the choice the cool-down check handed over.
void BargirlSprite::requestFun(bool autoCD) { dispatch(rt::make<events::inn::RaiseFavorEvent>(false, autoCD)); }

void BargirlSprite::toGiftHandle(rt::MouseEvent&) {
    // The text and price are those of the last setBargirl. toGiftEvent, again bound weakly, sends
    // the gift when the panel calls back.
    PayPanel::showPayPanel(_payPanelStr, _payPanelGold, rt::weakly(this, &BargirlSprite::toGiftEvent),
                           gameUI::setting::AutoBuySettingManager::INN_BARGIRL_GIFT,
                           gameUI::setting::AutoBuySettingManager::FUNCTION, 1);
}

void BargirlSprite::toGiftEvent() { dispatch(rt::make<events::inn::RaiseFavorEvent>(true, false)); }

void BargirlSprite::drinkCD(const rt::Value& value) {
    const auto cd = value.as<CoolDownSimpleVO>();
    if (!cd) return;  // nothing to count down from
    _drinkCD = cd;
    // A local copy that drinkTimer counts down; the record's own left_time is not changed by it.
    _drinkTime = cd->left_time;
    auto timers = utils::MyTimerManager::getInstance();
    if (_drinkTime < 1) {
        if (timers->hasEventListenerByKey(getDrinkKey()))
            _clockKeys.remove(getDrinkKey(), rt::TimerEvent::TIMER, this, &BargirlSprite::drinkTimer);
        emptied(cdText);
        shown(clearCDBtn, false);
    } else {
        // Model updates may come while the clock runs. Without this test a second listener could
        // be added, and the time would fall by two on each tick.
        if (!timers->hasEventListenerByKey(getDrinkKey()))
            _clockKeys.add(getDrinkKey(), rt::TimerEvent::TIMER, this, &BargirlSprite::drinkTimer);
        shown(clearCDBtn, true);
        // The tip is made from the record and the time left, so it is renewed with each update
        // that has a running cool-down.
        clearCDTooltipBind();
    }
    coinsToken->setText(tokensOf(_drinkCD));
    // Draws the new time at once instead of waiting for the next tick.
    drinkCdReview();
}

// Counts the time down by one for each tick and redraws. Reaching zero hides the text and the
// button through drinkCdReview; the clock listener itself is removed in drinkCD, on the next
// update without time left.
void BargirlSprite::drinkTimer(rt::TimerEvent&) {
    _drinkTime -= 1;
    drinkCdReview();
}

void BargirlSprite::drinkCdReview() {
    if (_drinkTime < 1) {
        emptied(cdText);
        shown(clearCDBtn, false);
        _cdStyle = 0;
        return;
    }
    cdText->setText(lang(u"810410") + utils::GameFormat::getTimeStringBySecond(_drinkTime));
    // The bound itself is not below: with a bound_time of 600, 599 seconds left take style 2 and
    // 600 take style 3. Without a record style 3 applies.
    const bool below = _drinkCD && _drinkTime < static_cast<std::int64_t>(_drinkCD->bound_time);
    _cdStyle = below ? 2 : 3;
    const rt::Value& s = below ? _style2 : _style3;
    // A style missing from the layout leaves the field with the look it has.
    if (!s.isNullish()) cdText->setStyle(s);
}

void BargirlSprite::clearCDTooltipBind() {
    utils::ToolTipUtil::getInstance(clearCDBtn)
        ->setToolTip(model::MainModelLocator::getInstance()->getClearCDTip(lang(u"810408"), _drinkCD, _drinkTime, u""));
}

void BargirlSprite::click_clearCDBtn(rt::MouseEvent&) {
    // Passes the seconds left at the moment of the click, not the figure the server sent with the
    // record.
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"810408"), _drinkCD, _drinkTime,
                                                                         CoolDownSimpleVO::BARGIRL_DRINK,
                                                                         vo::main::firstQueueOrdinal(_drinkCD)),
                                  {}, false, false);
}

// Gifts have a token count but no clock or clear button here, so the text is all there is to
// update; a null record empties it.
void BargirlSprite::giftCD(const rt::Value& value) {
    goldToken->setText(tokensOf(value.as<CoolDownSimpleVO>()));
}

}  // namespace game::module::inn
