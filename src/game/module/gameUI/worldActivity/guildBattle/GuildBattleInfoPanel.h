#pragma once
// The guild battle's schedule panel: the week's plan of the bidding and of the battle, the
// introduction of the phase it was opened for, the live count-downs of a running bidding or
// battle (from the two HUD icons' events on "main"), a warning for members without the bid
// right, and the buttons that open the bid panel and enter the battle. Opened by the two icons
// (the bid icon with the value 1: flag 1, title "3000033"; anyone else: flag 0, "3000006") and
// the harbour and navigation screens; each opening asks for "guilds/games".
//
//   GuildBattleInfoPanel::show(1);   // as the bid icon does
//
// Layout: GameUI.xml "guildBattle/guildBattleInfoPanel" (introductionText, applyTimeText,
// startTimeText, warningText, goToBattleBtn, applyBtn, cancelBtn; scrollBar, scrollHeight).
//
// Lifetime: the schedule binding, the button listeners and the two count-down listeners run
// from startup to reset; the panel is made once and kept.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattleInfoPanel : public SinglePanel1, public rt::Singleton<GuildBattleInfoPanel> {
    RT_CLASS(GuildBattleInfoPanel, SinglePanel1)
public:
    // Which entry opened the panel: 1 the bid icon, 0 any other.
    static inline std::uint32_t flag = 0;

    // Opens the panel for value (its flag); a closed panel takes the title of that flag.
    static void show(const rt::Value& value = rt::null);
    // The panel while it is open, else null.
    static rt::Ref<GuildBattleInfoPanel> instance();

    explicit GuildBattleInfoPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    // The plan of a record: "2700031 time" for every day, else "2700017" and the sorted days
    // joined by "/", then " time" unless the time is all-day (eight "0"); the time alone
    // without days; "" without a record.
    static rt::String getTimeStringByWorldGameVO(const rt::Ref<vo::assistent::AssistentGameSimpleVO>& vo);

    rt::Ref<display::GameTextField> introductionText, applyTimeText, startTimeText, warningText;
    rt::Ref<components::Button> goToBattleBtn, applyBtn, cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;
    // The last battle count-down (milliseconds) and bid count-down (seconds) received.
    double timeLeft = 0;
    double timeLeft2 = 0;

protected:
    void startup() override;
    void reset() override;

private:
    void onGuildBattleDataChange(const rt::Value& value);
    void gotoBattleBtnClickHandler(rt::MouseEvent& e);
    void applyBtnClickHandler(rt::MouseEvent& e);
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void initData();
    void initWeekTime();
    // A count at its end: both buttons hidden, the week's times back, no warning.
    void countEnded();
    void leftTimeUpdate(rt::Event& e);
    void leftTimeUpdate2(rt::Event& e);
    void setTitleText();

    bool _open = false;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
