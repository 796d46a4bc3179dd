#pragma once
// The tip of a daily task's redeem offer: the coins it gives ("810406: <coins>"); nothing shows
// for an offer without coins. One instance for the run, on the UI manager's view-3 layer, built
// from "assistentRedeemToolTip" of the assistant layout's "assistentTab".
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::assistent {

class AssistentRedeemToolTip : public gameUI::ToolTipInfo, public rt::Singleton<AssistentRedeemToolTip> {
    RT_CLASS(AssistentRedeemToolTip, gameUI::ToolTipInfo)
public:
    explicit AssistentRedeemToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::assistent::AssistentRedeemVO>& value);

    rt::Ref<display::GameTextField> coinsText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::assistent
