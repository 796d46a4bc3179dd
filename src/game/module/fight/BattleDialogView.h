#pragma once
// The speech box of the battle screen: a background, the speaker's portrait and name and the
// spoken line, typed out step by step. The dialogue step of the playback hands it one line at a
// time with the portrait to show and a function to call once the line has closed:
//
//   dialog->setData(line, u"ch_anna", [this] { next(); });
//   // fade in (time407) -> portrait and typing (35 ms a step; a tap completes it) ->
//   // pause (time406) -> fade out (time407) -> next()
//   dialog->clear();   // stops and hides it; the function is not called
//
// The parts come from the fight layout's `battleDialog` (its `background` view, `roleName`,
// `roleHead` and `dialogtx`). A portrait name without "ch_" (the empty one included), or one
// that is no plain name, shows "ch_pirates". The speaker's name is shown in the name field and,
// green, at the head of the typed line. A box that leaves the stage stops as clear does.
#include <cstdint>
#include <functional>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"

namespace game::module::fight {

class BattleDialogView : public rt::Sprite {
    RT_CLASS(BattleDialogView, rt::Sprite)
public:
    static constexpr const char16_t* DEFAULT_HEAD = u"ch_pirates";
    static constexpr std::uint32_t TYPE_DELAY = 35;

    BattleDialogView();

    void setData(const rt::Ref<vo::battle::BattleDialogVO>& data, const rt::String& portraitName,
                 std::function<void()> fun);
    void clear();

    // The portrait a name shows.
    static rt::String headOf(const rt::String& portraitName);

    rt::Ref<rt::DisplayObject> _dialogBg;
    rt::Ref<components::GameLoader> roleHeadImg;
    rt::Ref<display::GameTextField> roleNametext;
    rt::Ref<utils::MoveHtmlText> _dialogtxt;
    const rt::String& headString() const { return _headString; }
    bool closing() const { return _timers.pending(_timerOut); }

private:
    void onShowInit();
    void onShowComplete();
    void textOver(rt::Event& e);
    void hideThis();
    void onHideComplete();
    void removedFromStage(rt::Event& e);

    rt::Ref<vo::battle::BattleDialogVO> _battleDialogVo;
    std::function<void()> _completeFun;
    rt::String _headString = u"";
    rt::Timers::Id _timerOut = 0;
    rt::Timers _timers;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fight
