#pragma once
// The new-player guide's trading steps, for a task whose target is the exchange tab: from the
// hold's gain (exchangeProfit) and what the harbour still sells (exchangeSpecial) it sends the
// player to the exchange to buy or sell, or out of the harbour to sea, pointing at the city's or
// harbour's placements, the exchange window's one-click buttons ("040244" purchase, "040245"
// sale) or, on the world map, the harbour to sail to ("040258"). Without exchange information
// (hasExchangeInfo false; after sailExchangeScene until the next reply) it sends the player to the
// exchange.
#include <array>
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideExchangeManager : public rt::Object, public rt::Singleton<GuideExchangeManager>,
                             protected GuideSteps {
    RT_CLASS(GuideExchangeManager, rt::Object)
public:
    explicit GuideExchangeManager(Token) {}
    void onCreated(Token) { init(); }

    // A guide target on the exchange tab.
    bool isGuideExchange() const;
    // Whether the trading step is the guide's step (then it has pointed or handed it on).
    bool isGotoGuideExchangeManager();

    // The exchange window's step, run by the trading tab after each new exchange information.
    void guideExchangeTab();
    // Hides the guide's sailing arrow (the sailing scene with no window, on a sailing or trading
    // target).
    void hideNavigateGuide();
    // Back in the harbour from another scene: the exchange information held now counts as none
    // (until the next one arrives; the model keeps it) and the way into the city is shown.
    void sailExchangeScene();
    // The sailing arrow at a stage point (the guide's arrow 4 with the text "040258").
    void guideSailHarborScene(const rt::Ref<rt::Point>& p);
    // Whether the main model holds exchange information.
    bool hasExchangeInfo() const;
    // The hold's gain at the current market: the sum of (price - cost) x amount over its goods;
    // -1 without exchange information (ask hasExchangeInfo: a real loss of 1 reads the same), 0
    // with no or an empty hold. Summed in 64 bits, clamped to the 32-bit range.
    std::int32_t exchangeProfit() const;
    // What is left to buy at the current market: the sum of max_quantity - quantity over its
    // specialties; -1 without exchange information, 0 without specialties.
    std::int32_t exchangeSpecial() const;

private:
    void guideExchangeMainCity();
    void guideExchangeMainHarbor();
    // The placement at stay without exchange information and while the trade pays (no loss
    // with specialties left to buy, a gain without them), else the one at go. labels, for the
    // log: no information, paying and losing with specialties, losing and paying without.
    void showTradeStep(const rt::String& stay, const rt::String& go, const std::array<const char16_t*, 5>& labels) const;
    // The guide document's placement of that key shown (label: the caller, for the log).
    static void showPlacement(const rt::String& key, const char16_t* label);

    // The exchange information held at the last return to the harbour (read as none).
    rt::Ref<vo::exchange::ExchangeInfoVO> _staleInfo;
};

}  // namespace game::module::guide
