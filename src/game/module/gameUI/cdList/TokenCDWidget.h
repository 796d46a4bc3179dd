#pragma once
// The cool-down widgets that are also paid in tokens (discovery, story, exchange): besides the
// skeleton, a token button (clearToken) after the text in place of the clear button when no
// token is left and tokens can be bought, which buys one at once when the player's auto-buy
// setting (name, "token") is on and opens the token dialog otherwise; a tip on the text telling
// when the next token comes back; and the token-restored notice scheduled on every record and
// every tip.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class TokenCDWidget : public CDWidget {
    RT_CLASS(TokenCDWidget, CDWidget)
public:
    void update(const rt::Value& value) override;
    // The text's tip: the restore period, the wait for the next token and the extra restores.
    rt::String setBackTime();

protected:
    explicit TokenCDWidget(const Traits& traits);
    void review() override;
    void reset() override;
    // The skeleton's line (the exchange widget draws its own).
    virtual void drawLine() { CDWidget::review(); }
    void setTimeFun();
    void click_clearToken(rt::MouseEvent& e);
};

}  // namespace game::module::gameUI::cdList
