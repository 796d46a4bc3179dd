#pragma once
// The new-player guide's exchange steps. So far the figures its trading steps read of the market
// (exchangeProfit, exchangeSpecial), the sailing arrow, and a record of the other calls made to it
// (calls(), one name per call); the steps come with the guide's exchange part.
#include <cstdint>
#include <string>
#include <vector>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Point;
}

namespace game::module::guide {

class GuideExchangeManager : public rt::Object, public rt::Singleton<GuideExchangeManager>,
                             protected GuideSteps {
    RT_CLASS(GuideExchangeManager, rt::Object)
public:
    explicit GuideExchangeManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideExchangeManager() const { return false; }

    // The guide's trading step, run by the trading tab after each new exchange information.
    void guideExchangeTab() { _calls.push_back("guideExchangeTab"); }
    // Hides the guide's sailing arrow.
    void hideNavigateGuide() { _calls.push_back("hideNavigateGuide"); }
    // The step that leads the player to sail to the harbour of the exchange information.
    void sailExchangeScene() { _calls.push_back("sailExchangeScene"); }
    // The sailing arrow at a stage point (the guide's arrow 4 with the text "040258").
    void guideSailHarborScene(const rt::Ref<rt::Point>& p);
    // The hold's gain at the current market: the sum of (price - cost) x amount over its goods;
    // -1 without market data, 0 with an empty hold.
    std::int32_t exchangeProfit() const;
    // What is left to buy at the current market: the sum of max_quantity - quantity over its
    // specialties; -1 without market data.
    std::int32_t exchangeSpecial() const;

    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::guide
