/*
 * Runs the shop window: a shelf of goods, the best offers, a log whose lines open a role's
 * information, and a refresh that is free or costs gold. Requests go out as events, and drawing
 * follows two bound model values rather than any direct reply. A new shopInfoVO redraws all three
 * lists, while the "shop" cool-down sets _getShopTime, which the timer's ticks then count down.
 * getShopReview turns that count into the text and the choice of refresh button.
 */
#include "game/module/exchange/ShopPanel.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/exchange/ExchangeGetShopEvent.h"
#include "game/events/exchange/ExchangeShopRefreshEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/exchange/ShopShelfItem.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::exchange {

using P = ShopPanel;
RT_DEFINE_CLASS(ShopPanel, "game.module.exchange.ShopPanel") {
    c.var(u"tokenTxt", &P::tokenTxt)
        .var(u"cdTxt", &P::cdTxt)
        .var(u"freeRefreshBtn", &P::freeRefreshBtn)
        .var(u"goldRefreshBtn", &P::goldRefreshBtn)
        .var(u"backUpbtn", &P::backUpbtn)
        .var(u"clearToken", &P::clearToken);
}

using common::lang;
using utils::StringUtil;
using vo::exchange::ShopShelfItemVO;

namespace {

rt::String escape(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

rt::Ref<display::GameTextField> label() { return rt::make<display::GameTextField>(0, false, false, u"left"); }

// Makes an empty sprite at the place of the layout entry of the same name. shopInfoVOUpdate
// empties and refills these holders, so what it adds is positioned relative to them.
rt::Ref<rt::Sprite> holder(const ui::Layout& layout, const char16_t* name, rt::DisplayObjectContainer& panel) {
    return layout.place(rt::make<rt::Sprite>(), name, panel, name);
}

}  // namespace

void ShopPanel::showPanel(const rt::Value& value) { open<ShopPanel>(value); }

ShopPanel::ShopPanel(Token)
    : TopCentredPanel(lang(u"1500500"), common::WindowName::EXCHANGE_SHOP_PANEL, 795, 440, u"singlePanel2") {}

void ShopPanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_EXCHANGE(), u"shopPanel");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    shelfSp = holder(layout, u"shelfSp", *this);
    bestShelfSp = holder(layout, u"bestShelfSp", *this);
    logsSp = holder(layout, u"logsSp", *this);
    // One of the two refresh buttons shows (they share a place) before any cool-down arrives.
    getShopReview();
    const auto& locator = model::MainModelLocator::getInstance();
    // Bound last, because both handlers write into the texts, buttons and holders made above.
    _bindings.setter(locator->main, u"shopInfoVO", this, &ShopPanel::shopInfoVOUpdate);
    _bindings.setter(locator->coolDown, u"shop", this, &ShopPanel::shopCDChange);
    followResize();
}

void ShopPanel::startup() {
    SinglePanel1::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::exchange::ExchangeGetShopEvent>());
    // Cleared before adding, so a second startup without a reset between cannot double the
    // handlers; a doubled one would send two refreshes for one click.
    _shownListeners.clear();
    _shownListeners.on(*freeRefreshBtn, rt::MouseEvent::CLICK, this, &ShopPanel::freeRefreshClick);
    _shownListeners.on(*goldRefreshBtn, rt::MouseEvent::CLICK, this, &ShopPanel::goldRefreshClick);
    _shownListeners.on(*backUpbtn, rt::MouseEvent::CLICK, this, &ShopPanel::closeClick);
}

void ShopPanel::reset() {
    SinglePanel1::reset();
    // Only the click handlers go here. The bindings and the count-down are not touched, so the
    // lists and the time can still follow the model.
    _shownListeners.clear();
}

void ShopPanel::closeClick(rt::MouseEvent&) { closePanel(); }

// ---- the cool-down --------------------------------------------------------------------------

void ShopPanel::shopCDChange(const rt::Value& value) {
    auto cd = value.as<vo::main::CoolDownSimpleVO>();
    // A value that is no cool-down keeps the last one and its running count.
    if (!cd) return;
    _coolDownSimpleVO = cd;
    if (cd->left_time < 1) {
        stopTimer();
        _getShopTime = 0;
    } else {
        auto timers = utils::MyTimerManager::getInstance();
        // The key is registered once. A new cool-down that arrives while the timer runs only
        // replaces the remaining time; a second registration would take 2 off at each tick.
        if (!timers->hasEventListenerByKey(getPopularKey())) {
            _clockKeys.add(getPopularKey(), rt::TimerEvent::TIMER, this, &ShopPanel::getPopulaTimer);
            _timing = true;
        }
        _getShopTime = rt::toInt32(rt::Value(cd->left_time));
    }
    getShopReview();
}

void ShopPanel::stopTimer() {
    // _timing records that this panel registered the tick, so calling this without a running
    // count-down does nothing. The manager may be absent, and then there is nothing to remove.
    if (!_timing) return;
    _timing = false;
    if (auto timers = utils::MyTimerManager::existing())
        if (timers->hasEventListenerByKey(getPopularKey()))
            _clockKeys.remove(getPopularKey(), rt::TimerEvent::TIMER, this, &ShopPanel::getPopulaTimer);
}

void ShopPanel::getPopulaTimer(rt::TimerEvent&) {
    // From 1 the tick gives 0, and the review swaps the gold button for the free one. The tick
    // does not remove itself: that is left to shopCDChange, and a count below 0 shows the same as
    // 0.
    _getShopTime -= 1;
    getShopReview();
}

void ShopPanel::getShopReview() {
    // Before the first cool-down arrives the panel shows 0 tokens.
    const std::uint32_t tokens = _coolDownSimpleVO ? _coolDownSimpleVO->tokens : 0;
    tokenTxt->setText(rt::numberToString(tokens));
    if (tokens != 0) clearToken->setVisible(false);
    // Exactly one of the two refresh buttons is visible after each call. They share a place, so
    // both must be set in either branch.
    if (_getShopTime < 1) {
        cdTxt->setText(lang(u"1500307"));
        freeRefreshBtn->setVisible(true);
        goldRefreshBtn->setVisible(false);
    } else {
        cdTxt->setText(utils::GameFormat::getTimeStringBySecond(_getShopTime));
        freeRefreshBtn->setVisible(false);
        goldRefreshBtn->setVisible(true);
        // The price comes with the shop data, which may arrive after the cool-down. As this runs
        // at each tick, the tip then appears with the next one and also follows a changed price.
        if (_shopInfoVo)
            utils::ToolTipUtil::getInstance(goldRefreshBtn)
                ->setToolTip(StringUtil::substitute(lang(u"1500510"), rt::Value(_shopInfoVo->refresh_golds)));
    }
}

void ShopPanel::freeRefreshClick(rt::MouseEvent&) {
    // The same event as after a paid refresh in buyHandler: the panel sends no sign of which
    // button was used.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::exchange::ExchangeShopRefreshEvent>());
}

void ShopPanel::goldRefreshClick(rt::MouseEvent&) {
    // Without the shop data there is no price to ask for, so the click does nothing. Otherwise the
    // refresh is sent only from buyHandler, which the pay panel gets as a weakly bound callback.
    if (!_shopInfoVo) return;
    PayPanel::showPayPanel(StringUtil::substitute(lang(u"1500512"), rt::Value(_shopInfoVo->refresh_golds)),
                           static_cast<std::int32_t>(_shopInfoVo->refresh_golds), rt::weakly(this, &ShopPanel::buyHandler),
                           u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
}

void ShopPanel::buyHandler() {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::exchange::ExchangeShopRefreshEvent>());
}

// ---- the shop -------------------------------------------------------------------------------

ShopPanel::LogLine ShopPanel::composeLog(const rt::String& message) {
    // Builds the line anew instead of passing the message's markup on: text is escaped piece by
    // piece, and only links with the show-role prefix are written out again as links. For "Hi <a
    // href='x'>Bob</a>!" open is 3, the target "x" lacks the prefix, the text "Bob" is kept, at
    // moves to 22 and the result is "Hi Bob!".
    LogLine out;
    if (message.isNull()) return out;
    const rt::String prefix = rt::String(u"event:") + gameUI::chatnew::ChatItem::SHOW_ROLE + utils::SystemManager::SYSTME_PARAM_SPLIT;
    rt::String html;
    double at = 0;
    const double end = static_cast<double>(message.length());
    while (at < end) {
        const int open = message.indexOf(u"<a ", at);
        if (open < 0) break;
        html += escape(message.substring(at, open));
        // The link's target (href='…' or href="…", whose quotes may hold a '>'), then the tag's end.
        rt::String target;
        int after = open;
        const int href = message.indexOf(u"href=", open);
        const int firstEnd = message.indexOf(u">", open);
        // The href counts only if it stands before the first ">", or a link without one would take
        // the href of a later tag. The length test keeps the look at the quote inside the message.
        if (href >= 0 && (firstEnd < 0 || href < firstEnd) && href + 5 < static_cast<int>(message.length())) {
            const rt::String quote = message.charAt(href + 5);
            if (quote == u"'" || quote == u"\"") {
                const int stop = message.indexOf(quote, href + 6);
                // Without a closing quote the target stays empty and after stays at open, so the
                // tag ends at its first ">".
                if (stop > 0) {
                    target = message.substring(href + 6, stop);
                    after = stop;
                }
            }
        }
        const int tagEnd = message.indexOf(u">", after);
        const int close = tagEnd < 0 ? -1 : message.indexOf(u"</a>", tagEnd);
        if (close < 0) {  // a cut link: the rest is text
            at = open;
            break;
        }
        const rt::String text = message.substring(tagEnd + 1, close);
        at = close + 4;
        std::vector<rt::String> parts;
        // Behind the prefix a target must hold exactly a uid and a nickname: "12", the separator
        // and "Ann" give two parts. One part, three parts or an empty uid leave only the text.
        if (target.startsWith(prefix)) parts = target.substring(prefix.length()).split(utils::SystemManager::SYSTEM_SPLIT);
        if (parts.size() == 2 && !parts[0].isEmpty()) {
            // The first accepted link names the role for the whole line, since the click handler
            // sits on the line's field and not on a single link. Later links do not replace it.
            if (out.uid.isEmpty()) {
                out.uid = parts[0];
                out.nickname = parts[1];
            }
            html += u"<a href='" + prefix + escape(parts[0]) + utils::SystemManager::SYSTEM_SPLIT + escape(parts[1]) + u"'>" +
                    escape(text) + u"</a>";
        } else {
            html += escape(text);  // no link of the client's own: its text only
        }
    }
    // Adds what follows the last link, or the whole message if it has none. After a cut link at is
    // its "<a ", and the text before that was already added, so nothing appears twice.
    if (at < end) html += escape(message.substring(at));
    out.html = html;
    return out;
}

void ShopPanel::shopInfoVOUpdate(const rt::Value& value) {
    auto info = value.as<vo::exchange::ShopInfoVO>();
    // A value that is no shop data leaves the lists as they are.
    if (!info) return;
    _shopInfoVo = info;
    const auto layout = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"shopPanel");

    bestShelfSp->removeChildren();
    const auto bestRows = layout.entry(u"best_shelfItem");
    const auto best = info->best_shelf;
    for (std::size_t c = 0; best && c < best->length(); ++c) {
        const auto entry = best->get(c).as<ShopShelfItemVO>();
        if (!entry) continue;
        // The row follows the position in the list, so a skipped entry leaves its row empty: the
        // entry at 2 stands at y 50 even if the one at 1 is missing.
        const double y = 25 * static_cast<double>(c);
        const rt::String n = rt::numberToString(static_cast<double>(c));
        auto name = bestRows.place(label(), u"nameTxt", *bestShelfSp, u"bestName" + n);
        auto price = bestRows.place(label(), u"priceTxt", *bestShelfSp, u"bestPrice" + n);
        name->setY(y);
        price->setY(y);
        name->setText(ShopShelfItem::entryName(*entry));
        const std::uint32_t off = ShopShelfItem::discountText(entry->discount);
        // Any gold price makes this a gold offer, and the coins are then ignored. The same flag
        // picks the price, the icon and its tip, so the three agree.
        const bool gold = entry->golds != 0;
        price->setText(gold ? StringUtil::substitute(lang(u"1500513"), rt::Value(entry->golds), rt::Value(off))
                            : StringUtil::substitute(lang(u"1500513"),
                                                     rt::Value(utils::GameFormat::getMyriadNumber2(entry->coins)),
                                                     rt::Value(off)));
        if (auto mark = layout.view(gold ? u"goldIcon" : u"coinsIcon", *bestShelfSp, (gold ? u"bestGold" : u"bestCoins") + n)) {
            mark->setY(y);
            utils::ToolTipUtil::getInstance(mark)->setToolTip(lang(gold ? u"810407" : u"810406"));
        }
    }

    // The handlers and the remembered links go before their fields do, so _logLinks never
    // describes lines of an earlier drawing.
    _logListeners.clear();
    _logLinks.clear();
    logsSp->removeChildren();
    const auto logRows = layout.entry(u"logsItem");
    const auto logs = info->logs;
    for (std::size_t h = 0; logs && h < logs->length(); ++h) {
        const rt::Value row = logs->get(h);
        const auto object = row.as<rt::Object>();
        // An entry without a message becomes an empty line that still takes its 38 of height.
        const rt::String message = object && rt::hasProperty(*object, u"message")
                                       ? rt::toString(rt::getProperty(*object, u"message"))
                                       : rt::String(u"");
        const LogLine line = composeLog(message);
        auto text = logRows.place(label(), u"nameTxt", *logsSp, u"logLine" + rt::numberToString(static_cast<double>(h)));
        text->setY(38 * static_cast<double>(h));
        text->setHtmlText(line.html);
        // Remembers which field shows which role; showRoleInfor finds the entry again by the
        // field's identity.
        _logLinks.push_back({text.get(), line.uid, line.nickname});
        _logListeners.on(*text, rt::MouseEvent::CLICK, this, &ShopPanel::showRoleInfor);
    }

    shelfSp->removeChildren();
    const auto shelf = info->shelf;
    std::size_t i = 0;
    for (std::size_t k = 0; shelf && k < shelf->length(); ++k) {
        const auto entry = shelf->get(k).as<ShopShelfItemVO>();
        if (!entry) continue;
        auto item = rt::make<ShopShelfItem>();
        item->setName(u"shelfItem" + rt::numberToString(static_cast<double>(i)));
        item->setData(entry);
        // Two columns 155 apart and rows 85 apart. i counts only the items made, so skipped
        // entries leave no gap here: i = 3 gives x 155 and y 85.
        item->setX(i % 2 == 1 ? 155 : 0);
        item->setY(85 * static_cast<double>(i / 2));
        shelfSp->addChild(item);
        ++i;
    }
}

void ShopPanel::showRoleInfor(rt::MouseEvent& e) {
    // currentTarget is the field the handler was registered on, which is what _logLinks stores.
    const rt::Object* field = e.currentTarget();
    for (const auto& link : _logLinks) {
        if (link.field != field) continue;
        // No window opens for a line without a role link, for uid "0" or for the uid in
        // Common::uid().
        if (link.uid.isEmpty() || link.uid == u"0" || link.uid == common::Common::uid()) return;
        auto role = rt::make<vo::rank::RoleRankSimpleVO>();
        role->user_id = link.uid;
        role->nickname = link.nickname;
        rank::RankUserInfoWindow::show(rt::Value(role));
        return;
    }
}

}  // namespace game::module::exchange
