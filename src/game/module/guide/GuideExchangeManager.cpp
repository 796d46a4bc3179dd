/*
 * Leads the player through a trade by comparing two figures from the exchange information: the
 * gain on the hold and what is left to buy. isGotoGuideExchangeManager picks the step by scene and
 * open window. City and harbour share showTradeStep, which chooses between staying to trade and
 * moving on, while the exchange window has its own choice of buttons. sailExchangeScene marks the
 * held information as stale, and hasExchangeInfo then answers false until the model holds another
 * object.
 */
#include "game/module/guide/GuideExchangeManager.h"

#include <cmath>
#include <limits>

#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/module/exchange/IExchange.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideOpener.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/Log.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideExchangeManager, "game.module.guide.GuideExchangeManager") {}

using common::SceneName;
using common::WindowName;
using utils::Log;

namespace {

// A whole-number member of a row or value object; 0 when it has none or it is not finite.
std::int64_t numberOf(const rt::Value& v, const char16_t* name) {
    const auto o = v.as<rt::Object>();
    if (!o || !rt::hasProperty(*o, name)) return 0;
    const double n = rt::toNumber(rt::getProperty(*o, name));
    if (!std::isfinite(n)) return 0;
    // Members beyond 2^40 are no real figures; bounding them keeps the products in range.
    constexpr double kBound = 1099511627776.0;
    return static_cast<std::int64_t>(std::trunc(std::fmax(-kBound, std::fmin(kBound, n))));
}

std::int32_t clampToInt(std::int64_t sum) {
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    // The lower limit is -2147483647 rather than the type's minimum, so the range is symmetric.
    if (sum < -std::numeric_limits<std::int32_t>::max()) return -std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum);
}

// Adds without leaving the 64-bit range.
std::int64_t addBounded(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // A sum can only overflow when both operands have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<std::int64_t>::max()
                                                       : std::numeric_limits<std::int64_t>::min();
    return r;
}

}  // namespace

bool GuideExchangeManager::hasExchangeInfo() const {
    // The test compares references, so the stale object stays unread until the model holds a
    // different one.
    return _main && _main->exchangeInfoVO() && _main->exchangeInfoVO() != _staleInfo;
}

std::int32_t GuideExchangeManager::exchangeProfit() const {
    if (!hasExchangeInfo()) return -1;
    const auto cargoes = _main->exchangeInfoVO()->cargoes();
    if (!cargoes) return 0;
    // Gains and losses offset each other: 5 goods bought at 100 and priced 120 add 100, 10 bought
    // at 90 and priced 80 take 100 away, and the result is 0. A missing member counts as 0.
    std::int64_t sum = 0;
    for (const rt::Value& good : cargoes->items())
        sum = addBounded(sum, (numberOf(good, u"price") - numberOf(good, u"cost")) * numberOf(good, u"amount"));
    return clampToInt(sum);
}

std::int32_t GuideExchangeManager::exchangeSpecial() const {
    if (!hasExchangeInfo()) return -1;
    const auto& specialties = _main->exchangeInfoVO()->specialties;
    if (!specialties) return 0;
    // A specialty with max_quantity 50 and quantity 20 adds 30; one at 10 of 10 adds nothing.
    std::int64_t sum = 0;
    for (const rt::Value& s : specialties->items())
        sum = addBounded(sum, numberOf(s, u"max_quantity") - numberOf(s, u"quantity"));
    return clampToInt(sum);
}

bool GuideExchangeManager::isGuideExchange() const {
    const auto t = target();
    return t && t->tab == WindowName::EXCHANGE_TAB;
}

void GuideExchangeManager::showPlacement(const rt::String& key, const char16_t* label) {
    showGuide(GuideManager::getInstance()->guidePositionDict(key), label);
}

bool GuideExchangeManager::isGotoGuideExchangeManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        hideGuide();
        return false;
    }
    // From here on the target is a trading one, and false means that the scene and window fit none
    // of the cases below.
    if (t->tab != WindowName::EXCHANGE_TAB) return false;
    const auto scene = static_cast<std::uint32_t>(_main->nowScene());
    const bool window = hasWindow();
    if (scene == SceneName::MAIN_CITY && !window) {
        guideExchangeMainCity();
        return true;
    }
    if (scene == SceneName::MAIN_HARBOR && !window) {
        guideExchangeMainHarbor();
        return true;
    }
    // A window is open here, since the harbour without one was handled above; it has to be closed
    // before the harbour's placements can be used.
    if (scene == SceneName::MAIN_HARBOR) {
        GuideManager::getInstance()->guideCloseBtn();
        return true;
    }
    if (scene == SceneName::NAVIGATE && !window) {
        world::WorldManager::getInstance()->checkGuide(false);
        return true;
    }
    // In the city with a window open, the step is claimed for the exchange tab alone.
    if (scene == SceneName::MAIN_CITY && windowPanelName() == WindowName::EXCHANGE_TAB) {
        guideExchangeTab();
        return true;
    }
    return false;
}

void GuideExchangeManager::guideExchangeMainCity() {
    // In the city, staying means the window that holds the target's tab and going means the
    // harbour.
    showTradeStep(WindowName::getInstance()->getWindowNameByTabName(target()->tab), rt::numberToString(SceneName::MAIN_HARBOR),
                  {u"guideExchangeMainCity", u"guideExchangeMainCity1", u"guideExchangeMainCity2", u"guideExchangeMainCity3",
                   u"guideExchangeMainCity4"});
}

void GuideExchangeManager::guideExchangeMainHarbor() {
    // In the harbour, staying means going back into the city to trade and going means putting to
    // sea.
    showTradeStep(rt::numberToString(SceneName::MAIN_CITY), rt::numberToString(SceneName::NAVIGATE),
                  {u"guideExchangeMainHarbor1", u"guideExchangeMainHarbor2", u"guideExchangeMainHarbor3",
                   u"guideExchangeMainHarbor4", u"guideExchangeMainHarbor5"});
}

void GuideExchangeManager::showTradeStep(const rt::String& stay, const rt::String& go,
                                         const std::array<const char16_t*, 5>& labels) const {
    // This test must come first: without information both figures are -1, which would read as a
    // loss with goods left to buy and send the player away.
    if (!hasExchangeInfo()) return showPlacement(stay, labels[0]);
    const std::int32_t p = exchangeProfit(), s = exchangeSpecial();
    // A gain of 0 is decided by the specialties. With gain 0 and 30 left to buy the player stays
    // (labels[1]); with gain 0 and nothing left the player goes (labels[3]). Gain -20 with 30 left
    // goes (labels[2]), and gain 500 with nothing left stays (labels[4]).
    if (s != 0) {
        if (p >= 0) return showPlacement(stay, labels[1]);
        return showPlacement(go, labels[2]);
    }
    if (p <= 0) return showPlacement(go, labels[3]);
    showPlacement(stay, labels[4]);
}

void GuideExchangeManager::guideExchangeTab() {
    if (!ready()) return;
    // The trading tab calls this directly, outside the step check, so scene, panel and target are
    // all tested again.
    if (static_cast<std::uint32_t>(_main->nowScene()) != SceneName::MAIN_CITY ||
        _main->nowPanelName() != WindowName::EXCHANGE_TAB || !hasWindow() ||
        windowPanelName() != WindowName::EXCHANGE_TAB || !isGuideExchange())
        return;
    if (!hasExchangeInfo()) return;
    const std::int32_t p = exchangeProfit(), s = exchangeSpecial();
    const auto window = this->window<exchange::IExchange>();
    // A gain is sold first, even with specialties left. Gain 0 with 30 left points at the purchase
    // button; gain -200, or 0 with nothing left, leads to closing the window.
    if (p > 0) {
        arrowAt(window ? window->getAutoSellBtnPoint() : nullptr, u"040245");
    } else if (s != 0 && p == 0) {
        arrowAt(window ? window->getAutoPurchaseBtnPoint() : nullptr, u"040244");
    } else {
        GuideManager::getInstance()->guideCloseBtn();
    }
}

void GuideExchangeManager::sailExchangeScene() {
    if (!ready()) return;
    // The figures of the information held now are read as none until the next one arrives; the
    // model keeps it (the voyage's own reply may have brought it just before the return).
    _staleInfo = _main->exchangeInfoVO();
    // The city's placement is shown directly, without going through showTradeStep, as there are no
    // valid figures to weigh yet.
    showPlacement(rt::numberToString(SceneName::MAIN_CITY), u"sailExchangeScene");
}

void GuideExchangeManager::guideSailHarborScene(const rt::Ref<rt::Point>& p) {
    Log::print(this, u"在出航场景上引导点击某个港口 ");
    GuideManager::getInstance()->guideOperate(p, u"040258", 4, 1);
}

void GuideExchangeManager::hideNavigateGuide() {
    if (!ready()) return;
    if (static_cast<std::uint32_t>(_main->nowScene()) != SceneName::NAVIGATE || hasWindow()) return;
    const auto t = target();
    if (!t) return;
    // A trading target counts whatever its scene is, while a target without a tab must name the
    // sailing scene.
    if ((t->tab.isEmpty() && t->scene == u"5") || t->tab == WindowName::EXCHANGE_TAB) showOrHideGuideByVisible(false);
}

}  // namespace game::module::guide
