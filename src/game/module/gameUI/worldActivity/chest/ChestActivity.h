#pragma once
// The activity column's icon of the chest activity: counted down from its end (the icons' rule),
// its caption's first line the calendar entry's title. It shows only once the server has sent
// the chest cool-down record ("cd"."chest_game"), in the main city and the home harbour. When the
// activity's rewards name partners ("rewords": "<kind>@<partner id>|..."), the first named
// partner's portrait takes the picture's place and the partner card is its tip (no text tip);
// otherwise the introduction is the tip. A click asks for the chest offer
// ("assistant/get_game_chests" with 0 and 0); the offer's reply opens the chest panel.
//
// A partner id the static table does not hold is left out (logged once per id); when no named
// partner is in the table the picture stays and the text tip stays.
//
// Layout: GameUI.xml "chestActivity" (activity, titleText; the panel's own node is its child).
#include <set>
#include <vector>

#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI::worldActivity::chest {

class ChestActivity : public activity::ActivityIcon {
    RT_CLASS(ChestActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"chestActivity";

    ChestActivity();

    void show() override;
    void onWorldGameChange(const rt::Value& value) override;

    // The partners the activity's rewards name, in the rewards' order (kept until rewards that
    // name partners come again).
    const std::vector<rt::Ref<vo::inn::RecruitPartnerSimpleVO>>& partnerSimpleArr() const { return _partners; }

    // The partner ids of a rewards text ("" and texts without "@" name none).
    static std::vector<rt::String> partnerIds(const rt::String& rewords);

protected:
    void started() override;
    double& timeLeftStore() override { return TIME_LEFT; }
    void runningTip(const vo::main::WorldGameVO& record) override;
    void mouseClickHandler(rt::MouseEvent& e) override;

private:
    void readPartners(const vo::main::WorldGameVO& record);
    void partnerOver(rt::MouseEvent& e);
    void partnerOut(rt::MouseEvent& e);

    std::vector<rt::Ref<vo::inn::RecruitPartnerSimpleVO>> _partners;
    std::set<rt::String> _missingLogged;
};

}  // namespace game::module::gameUI::worldActivity::chest
