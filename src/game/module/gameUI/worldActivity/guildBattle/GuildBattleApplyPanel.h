#pragma once
// The guild battle's bid panel: the guild's coins and current bid (ten-thousands form, plain
// numbers in the tips), the highest bid so far, the bidding's introduction and the amount to
// bid (proposed: the history bid from 10000, else 10000). The amount is read once by its
// leading digits; below 10000 it is refused ("3000109"), otherwise the payment panel asks with
// that amount and its confirmation sends "guilds/bid" with it unless the guild holds fewer
// coins ("3000021") or no bid data has arrived (nothing is sent). Each opening asks for
// "guilds/getbidinfo".
//
// Layout: GameUI.xml "guildBattle/guildBattleApplyPanel" (introductionText, currentCoinsText,
// historyCoinsText, applyBtn, cancelBtn; serachName places the amount box, whose text field is
// "nameText"; scrollBar, scrollHeight).
//
// Lifetime: the bid-data binding and the button listeners run from startup to reset.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattleApplyPanel : public SinglePanel1, public rt::Singleton<GuildBattleApplyPanel> {
    RT_CLASS(GuildBattleApplyPanel, SinglePanel1)
public:
    static constexpr double MIN_BID = 10000;

    static void show(const rt::Value& value = rt::null);

    explicit GuildBattleApplyPanel(Token);
    void onCreated(Token);

    rt::Ref<display::GameTextField> introductionText, currentCoinsText, historyCoinsText;
    rt::Ref<rt::Sprite> serachName;
    rt::Ref<rt::TextField> nameText;
    rt::Ref<components::Button> applyBtn, cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;

    // The amount as the panel reads it: the leading digits of the amount text (NaN without).
    double amount() const;

protected:
    void startup() override;
    void reset() override;

private:
    void onGuildBidDataChange(const rt::Value& value);
    void clear();
    void applyBtnClickHandler(rt::MouseEvent& e);
    void confirmFunction(double amount);
    void click_closeHandler(rt::MouseEvent& e);

    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
