#pragma once
// The chest activity's purchase panel, one for the run, opened by the offer's reply
// ("assistant/get_game_chests": require_golds, require_vip; a key the reply lacks keeps the
// last value, 0 at first). It shows the activity's time text and introduction, the four
// partners of the chests (static partners 94 to 97: portrait, the partner card while the
// pointer is over it), the purchases left of the chest cool-down record ("cd"."chest_game" as
// "tokens / token_total"; OK disabled while none is left) and the gold price. OK sends
// "assistant/take_game_chests" with the offer's price and VIP level and closes; cancel closes.
// The height follows the introduction; the portraits stand 15 below it.
//
//   ChestActivityPanel::show(reply);   // made and centred once, then filled and shown
//
// A partner of 94 to 97 missing from the static table leaves its place empty (logged once).
// The cool-down binding runs while the panel is open (from the offer to its reset); each offer
// reads the current record first.
//
// Layout: GameUI.xml "chestActivity/chestActivityPanel" (timeLabelText, timesLabelText,
// timeText, timesText, infoText) on the purchase question's "buyPanel".
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/module/BuyBasicSinglePanel.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::chest {

class ChestActivityPanel : public BuyBasicSinglePanel, public rt::Singleton<ChestActivityPanel> {
    RT_CLASS(ChestActivityPanel, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<ChestActivityPanel>::Token;
    using rt::Singleton<ChestActivityPanel>::getInstance;
    using rt::Singleton<ChestActivityPanel>::exists;
    using rt::Singleton<ChestActivityPanel>::existing;
    using BuyBasicSinglePanel::show;

    // The partners of the chests, by their ids in the static partner table.
    static constexpr std::array<std::uint32_t, 4> kPartnerIds = {94, 95, 96, 97};
    static constexpr std::int32_t kHeadSize = 50;  // a portrait's side

    // Opens the panel with an offer reply.
    static void show(const rt::Value& value);

    explicit ChestActivityPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    std::uint32_t require_golds = 0;
    std::uint32_t require_vip = 0;
    rt::Ref<display::GameTextField> timeLabelText, timesLabelText, timeText, timesText, infoText;
    rt::Ref<rt::Sprite> headPanel;

protected:
    void startup() override;
    void reset() override;

private:
    void coolDownChange(const rt::Ref<vo::main::CoolDownSimpleVO>& record);
    void addHeadPanel();
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void initHeight();
    void confirmFunction();
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::main::CoolDownVO> _coolDown;
    // The portraits' clips and their partners (null: missing from the table).
    std::vector<std::pair<rt::Ref<rt::MovieClip>, rt::Ref<vo::inn::RecruitPartnerSimpleVO>>> _heads;
    rt::Connections _headListeners;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;   // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::chest
