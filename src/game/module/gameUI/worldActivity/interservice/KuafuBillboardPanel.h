#pragma once
// The contest's bracket panel, opened with the whole reply of "kuafu/billboard" or
// "kuafu/result" (match, votes, score, left_seconds): the bracket of KuafuBracketPanel, the
// contest's time and step, the score, and in a preparation step (levels 3, 5, 7, 9 of
// MainVO::interServerGameSimpleVO) the guess buttons of the round being guessed, the player's
// submitted votes (red; with the right-guess mark "g" once the team went on), the submit button,
// the own pairing (myteamBtn, enabled once the player's team is in the round being guessed;
// hidden in the results step 11) and a count-down of the step. One guess per pair: a click tints
// the chosen button red and hides its partner; submit sends "kuafu/vote" with the pending votes
// [{round, sid}] and disables itself. Closing (also during the opening effect) drops unsent
// guesses and restores the buttons clicked since the panel was opened; each reply draws the
// right-guess marks from its own votes alone.
//
// The count-down recomputes the seconds left from the runtime clock every 500 ms, so late ticks
// do not drift; at zero it shows "00:00:00" and closes the panel (a reply whose step has no
// second left leaves the panel closed). At most one runs: a second
// reply, a close and the panel's end stop it.
//
// Without a value, or without the contest's record, the panel shows "3400030" and keeps what it
// showed.
//
//   KuafuBillboardPanel::showPanel(reply);
#include <vector>

#include "game/module/gameUI/worldActivity/interservice/KuafuBracketPanel.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuBillboardPanel : public KuafuBracketPanel, public rt::Singleton<KuafuBillboardPanel> {
    RT_CLASS(KuafuBillboardPanel, KuafuBracketPanel)
public:
    static void showPanel(const rt::Value& value = rt::null);
    explicit KuafuBillboardPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;
    // Closed before its start-up (during its opening effect), the panel ends its opening as a
    // reset does.
    void hide() override;

    // The step's statuses: the round open to guesses plus one (0 for none), the round being
    // prepared or fought, and the step's name ("" for none).
    static std::int32_t getGuessStatus(std::int32_t level);
    static std::int32_t getMatchStatus(std::int32_t level);
    static rt::String getMatchInfo(std::int32_t level);
    // "hh:mm:ss" of s seconds (the hours may take more digits); below 1 it also stops the
    // count-down and closes the panel.
    rt::String convertStringToDate(std::int32_t s);

    // The running count-down (0: none), its start on the runtime clock and its seconds then.
    rt::Timers::Id _out = 0;
    std::int32_t startdata = 0;
    std::int32_t totalsec = 0;
    // Guesses not submitted yet, the reply's votes, the buttons clicked since the opening, and
    // the player's pairing ({myteam, otherteam}; null until found).
    std::vector<rt::Value> _guessData;
    std::vector<rt::Value> myVotes;
    std::vector<rt::Ref<rt::MovieClip>> saveGuessBtn;
    rt::Value myteamData = rt::null;

protected:
    void startup() override;
    void reset() override;
    void onGuess(const rt::Ref<rt::MovieClip>& button) override;
    // Not when the step ended while the reply was drawn: the panel stays closed.
    void addToLayer() override;

private:
    void showInfoPanel();
    void setGuessBtn();
    void initGuessBtn(std::int32_t round, std::int32_t len, bool enabled = true);
    void onlineRestGuessBtn(std::int32_t round, std::int32_t len);
    void initTeam();
    void setVotes(const std::vector<rt::Value>& votes);
    void OnSubmitGuess(rt::MouseEvent& e);
    void kuafuGetMyTeam(const std::vector<rt::Value>& match);
    void showHelpPanel(rt::MouseEvent& e);
    void showMyTeamPanel(rt::MouseEvent& e);
    void getCoolDown();
    // What closing ends: the count-down, unsent guesses and the buttons clicked since the opening.
    void endOpening();
    std::int32_t level() const;
    // The partner of button (its pair's other button); null when there is none.
    rt::Ref<rt::MovieClip> partnerOf(const rt::Ref<rt::MovieClip>& button) const;

    bool _started = false;      // between startup and reset
    bool _filling = false;      // in setValue
    bool _endedFilling = false;  // the count-down closed the panel in setValue
    rt::Timers _timers;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
