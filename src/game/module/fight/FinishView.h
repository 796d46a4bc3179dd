#pragma once
// The battle's finish panel: the outcome emblem, the viewer's gains (ResultView) and losses (scaled
// by the report's loss rate), both sides' loss rates, the estimate of skill, equipment and force
// with links to the windows that raise them, or for a spectator one sentence naming the winner;
// and the buttons: replay, back, share into the chat and copy the battle's link.
//
//   auto finish = rt::make<FinishView>();      // built from the fight layout's `finish`
//   finish->setValue(rt::Value(report->result()));
//   finish->resultLinkStr(root + u"?fid=" + id);
//   // replay: closes in 0.2 s and sends DataEvent "replay"; back: sends "back" at once and closes
//   // 500 ms later (after an arena battle with a protected chest, the pop-up "0500003" first)
//
// The battle screen keeps one of its own ("finish", made by make()); show() opens the shared one,
// the class's singleton (existing() answers it, null before the first show). The result and the
// viewer's side come from the battle model's report and the main model's role. Listeners live
// from startup to reset.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::fight {

class ResultView;

class FinishView : public SinglePanel1, public rt::Singleton<FinishView> {
    RT_CLASS(FinishView, SinglePanel1)
public:
    explicit FinishView(Token);
    // A panel of the caller's own, apart from the shared one (the battle screen's).
    static rt::Ref<FinishView> make();
    // Opens the shared panel (made and centred on the first call) with a battle result.
    static void show(const rt::Value& value);

    void setValue(const rt::Value& value = rt::null) override;
    void resultLinkStr(const rt::String& value) { _resultLinkStr = value; }
    const rt::String& resultLinkStr() const { return _resultLinkStr; }
    void setLocalShareBattle(bool flag);
    // Closes at once and sends "back" (the chat after a share).
    void backHandler();
    void click_closeBtn(rt::MouseEvent* e = nullptr) override;

    bool _isArenaBattle = false;
    std::int32_t lossInt = 0;
    rt::Ref<rt::Sprite> finishImg;
    rt::Ref<display::GameTextField> leftLost, rightLost;
    rt::Ref<rt::DisplayObject> winbg, winlabbg;
    rt::Ref<display::GameTextField> winLabe, lostLabe, otherLabe;
    rt::Ref<components::Button> backBtn;
    rt::Ref<rt::DisplayObject> shareReportBtn, copyRepotBtn, replayBtn;
    rt::Ref<rt::MovieClip> isLos;
    rt::Ref<rt::Sprite> getBox;
    rt::Ref<rt::MovieClip> loseBox;
    rt::Ref<ResultView> _resultView;
    rt::Ref<display::GameTextField> skillLabe, equipmentLabe, forceLabe, updateSkill, updateEquipment, forceInfo;
    rt::Ref<rt::DisplayObject> okIcon1, okIcon2, okIcon3;
    rt::Ref<rt::MovieClip> skillBar, equipmentBar, forceBar;
    bool backPending() const { return _timers.pending(_timeOutID); }

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void resultChanged(const rt::Value& data);
    void setView(const rt::Ref<vo::battle::BattleResultVO>& value, const rt::String& part);
    void setOtherShow(const rt::Ref<vo::battle::BattleResultVO>& value);
    bool isOtherView() const;
    void listLosses(const rt::Ref<vo::battle::BattlePlayerResultVO>& side);
    void lossOrDraw();
    void placeIcon(const rt::String& className);
    void click_backBtn(rt::MouseEvent& e);
    void backUpdateHandler();
    void click_replayBtn(rt::MouseEvent& e);
    void copyHandler(rt::MouseEvent& e);
    void shareHandler(rt::MouseEvent& e);
    void sharePanelHideHandler(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);
    void onSceneChange(const rt::Value& scene);
    void dispatchChoice(const rt::String& choice);

    rt::String _resultLinkStr = u"";
    rt::Ref<rt::Object> _clickBtn;
    rt::Timers::Id _timeOutID = 0;
    rt::Timers _timers;
    rt::Connections _shown;      // the buttons' listeners while shown
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::fight
