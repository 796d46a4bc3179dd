/*
 * Turns one reply and the contest's current step into a drawn bracket with guess buttons.
 * onCreated builds the slots once, and setValue refills them in a fixed order: entries are sorted
 * by round, teams are drawn, which names the buttons, the open round is restored, and the votes
 * are applied on top. Clicks gather in _guessData until OnSubmitGuess sends them. getCoolDown
 * rewrites the remaining time and closes the panel through convertStringToDate at zero. Closing
 * leads to endOpening by way of reset or hide, which undoes the clicks and empties what is
 * pending.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/events/kuafu/KuafuVoteEvent.h"
#include "game/module/gameUI/worldActivity/interservice/CountDownText.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/Timing.h"

namespace game::module::gameUI::worldActivity::interservice {

using M = utils::WorldGameActivityManager;

RT_DEFINE_CLASS(KuafuBillboardPanel, "game.module.gameUI.worldActivity.interservice.KuafuBillboardPanel") {}

namespace {

void notice(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(id)), u""); }

rt::Ref<rt::BitmapFilter> redTint() { return effects::ASStyle::getColorFolter(0xFF0000); }

// Off: greyed, deaf to the mouse and hidden (the partner of a chosen button).
void putAway(const rt::Ref<rt::MovieClip>& b) {
    // Null is accepted because partnerOf and guessBtn return it for a button that does not exist.
    if (!b) return;
    b->setFilterList({effects::ASStyle::GRAY_FILTER()});
    b->setMouseChildren(false);
    b->setMouseEnabled(false);
    b->setVisible(false);
}

// Undoes putAway and also the red tint of a clicked button, because the filter list is emptied as
// a whole.
void restore(const rt::Ref<rt::MovieClip>& b) {
    if (!b) return;
    b->setMouseChildren(true);
    b->setMouseEnabled(true);
    b->setFilterList({});
    b->setVisible(true);
}

// Anything but an array gives an empty list, so a reply without votes goes through the same loops.
std::vector<rt::Value> valuesOf(const rt::Value& list) {
    std::vector<rt::Value> out;
    if (const auto a = list.as<rt::Array>())
        for (std::size_t i = 0; i < a->length(); ++i) out.push_back(a->get(i));
    return out;
}

}  // namespace

void KuafuBillboardPanel::showPanel(const rt::Value& value) { open<KuafuBillboardPanel>(value); }

KuafuBillboardPanel::KuafuBillboardPanel(Token) {}

void KuafuBillboardPanel::onCreated(Token) {
    _listeners.on(*submitbtn, rt::MouseEvent::CLICK, this, &KuafuBillboardPanel::OnSubmitGuess);
    _listeners.on(*myteamBtn, rt::MouseEvent::CLICK, this, &KuafuBillboardPanel::showMyTeamPanel);
    _listeners.on(*helptip, rt::MouseEvent::CLICK, this, &KuafuBillboardPanel::showHelpPanel);
    helptip->setButtonMode(true);
    submitbtn->setEnabled(false);
    myteamBtn->setEnabled(false);
    lefttimetxt->setVisible(false);
    // The buttons must exist before showInfoPanel, whose setGuessBtn looks them up by key.
    initTeamText(true);
    showInfoPanel();
    isAppShowFull(true);
}

std::int32_t KuafuBillboardPanel::level() const {
    const auto record = _main ? _main->interServerGameSimpleVO() : nullptr;
    return record ? static_cast<std::int32_t>(record->level) : M::KUAFU_STEP_END;
}

// The result less one is the index into ROUNDS and the team data: KUAFU_STEP_8TO4_PREPARE gives 2,
// so setValue opens round 1 with its 8 buttons.
std::int32_t KuafuBillboardPanel::getGuessStatus(std::int32_t level) {
    switch (level) {
        case M::KUAFU_STEP_16TO8_PREPARE: return 1;
        case M::KUAFU_STEP_8TO4_PREPARE: return 2;
        case M::KUAFU_STEP_4TO2_PREPARE: return 3;
        case M::KUAFU_STEP_FINALS_PREPARE: return 4;
        default: return 0;
    }
}

std::int32_t KuafuBillboardPanel::getMatchStatus(std::int32_t level) {
    switch (level) {
        case M::KUAFU_STEP_8TO4_PREPARE:
        case M::KUAFU_STEP_8TO4: return 1;
        case M::KUAFU_STEP_4TO2_PREPARE:
        case M::KUAFU_STEP_4TO2: return 2;
        case M::KUAFU_STEP_FINALS_PREPARE:
        case M::KUAFU_STEP_FINALS:
        case M::KUAFU_STEP_BILLBOARD: return 3;
        default: return 0;
    }
}

rt::String KuafuBillboardPanel::getMatchInfo(std::int32_t level) {
    std::size_t part = 0;
    switch (level) {
        case M::KUAFU_STEP_16TO8_PREPARE: part = 2; break;
        case M::KUAFU_STEP_8TO4_PREPARE: part = 3; break;
        case M::KUAFU_STEP_4TO2_PREPARE: part = 4; break;
        case M::KUAFU_STEP_FINALS_PREPARE: part = 5; break;
        case M::KUAFU_STEP_BILLBOARD: part = 6; break;
        default: return rt::String::empty();
    }
    const auto parts = common::lang(u"3400028").split(u"|");
    return part < parts.size() ? parts[part] : rt::String::empty();
}

void KuafuBillboardPanel::showInfoPanel() {
    guesstip->setText(common::lang(u"3400019"));
    const auto record = _main ? _main->interServerGameSimpleVO() : nullptr;
    activityTimeTxt->setHtmlText(
        utils::StringUtil::substitute(common::lang(u"3400005"), record && record->info ? record->info->time : rt::String::empty()));
    activityInfoTxt->setHtmlText(utils::StringUtil::substitute(common::lang(u"3400020"), getMatchInfo(level())));
    setGuessBtn();
}

// Both cases hide the buttons; with enabled false they are also greyed and cut off from the mouse.
// Slots count from 1, as the keys do, so round 0 covers "0_1" to "0_16".
void KuafuBillboardPanel::initGuessBtn(std::int32_t round, std::int32_t len, bool enabled) {
    for (std::int32_t i = 1; i <= len; ++i) {
        const auto b = guessBtn(rt::toString(rt::Value(round)) + u"_" + rt::toString(rt::Value(i)));
        if (!b) continue;
        if (!enabled) putAway(b);
        b->setVisible(false);
    }
}

void KuafuBillboardPanel::onlineRestGuessBtn(std::int32_t round, std::int32_t len) {
    for (std::int32_t i = 1; i <= len; ++i) restore(guessBtn(rt::toString(rt::Value(round)) + u"_" + rt::toString(rt::Value(i))));
}

void KuafuBillboardPanel::setGuessBtn() {
    const std::int32_t lv = level();
    const std::int32_t ms = getMatchStatus(lv);
    // The step in which the round of the match status is fought (the final also in the results).
    static constexpr std::int32_t kFought[4] = {M::KUAFU_STEP_16TO8, M::KUAFU_STEP_8TO4, M::KUAFU_STEP_4TO2, M::KUAFU_STEP_FINALS};
    // In KUAFU_STEP_4TO2_PREPARE the status is 2: rounds 0 and 1 are put away, round 3 is only
    // hidden, and round 2 is left alone for setValue to restore. Once KUAFU_STEP_4TO2 is reached,
    // round 2 is put away too.
    for (std::int32_t round = 0; round < 4; ++round) {
        const std::int32_t len = ROUNDS[round].slots;
        if (round < ms)
            initGuessBtn(round, len, false);
        else if (round > ms)
            initGuessBtn(round, len, true);
        else if (lv == kFought[round] || (round == 3 && lv == M::KUAFU_STEP_BILLBOARD))
            initGuessBtn(round, len, false);
    }
}

void KuafuBillboardPanel::setValue(const rt::Value& value) {
    _endedFilling = false;
    _filling = true;
    // Clears the flag on every way out, the early returns included.
    struct Done {
        bool& filling;
        ~Done() { filling = false; }
    } done{_filling};
    SinglePanel1::setValue(value);
    myVotes.clear();
    if (value.isNullish()) return notice(u"3400030");
    const auto record = _main ? _main->interServerGameSimpleVO() : nullptr;
    // Without the contest's record no step can be read: the bracket stays as it was.
    if (!record) return notice(u"3400030");
    // A new reply ends the count-down of the last one, whatever its step.
    _timers.cancel(_out);
    _out = 0;
    showInfoPanel();
    scoreTxt->setHtmlText(intText(rt::getProperty(value, u"score")));
    myVotes = valuesOf(rt::getProperty(value, u"votes"));
    getTeamData(rt::getProperty(value, u"match"));
    // This reply's votes alone say which guesses came true.
    hideRightGuessMarks();
    // Must come before setVotes and kuafuGetMyTeam: it gives the buttons the names and sids by
    // which both find them.
    initTeam();
    const std::int32_t lv = static_cast<std::int32_t>(record->level);
    const std::int32_t gs = getGuessStatus(lv);
    // Before the votes, because restoring clears filters and shows both buttons of a pair, which
    // would wipe the red tint and bring the partner back.
    if (gs > 0) onlineRestGuessBtn(gs - 1, ROUNDS[gs - 1].slots);
    setVotes(myVotes);
    if (gs > 0) {
        kuafuGetMyTeam(teamData(gs - 1));
        lefttimetxt->setVisible(true);
        totalsec = rt::toInt32(rt::getProperty(value, u"left_seconds"));
        startdata = rt::getTimer();
        const auto first = convertStringToDate(totalsec);
        lefttimetxt->setText(first);
        // A step already over has closed the panel: nothing to count.
        if (totalsec >= 1) _out = _timers.every(500, this, &KuafuBillboardPanel::getCoolDown);
    }
    if (lv == M::KUAFU_STEP_BILLBOARD) myteamBtn->setVisible(false);
}

void KuafuBillboardPanel::initTeam() {
    // Round 0 has no earlier guess to confirm, so right-guess marks start with round 1.
    for (std::int32_t round = 0; round < 4; ++round)
        if (!teamData(round).empty()) initTeamData(round, round > 0, &myVotes);
    if (!teamData(4).empty()) {
        championitem->setVisible(true);
        showChampion(&myVotes);
    }
    const std::int32_t lv = level();
    const std::int32_t ms = getMatchStatus(lv);
    // Colour 3 replaces the win or loss colour of initTeamData for the round at hand, hence after
    // the drawing. In the final the champion's marker gets it too; in the results step the colours
    // stay as drawn.
    if (ms < 3) {
        for (const auto& marker : teamTxt(ms)) marker->setColor(3);
    } else if (lv != M::KUAFU_STEP_BILLBOARD) {
        for (const auto& marker : teamTxt(3)) marker->setColor(3);
        championitem->setColor(3);
    }
}

// Works from the round and idx kept on the button, not from its name, which initTeamData changes.
rt::Ref<rt::MovieClip> KuafuBillboardPanel::partnerOf(const rt::Ref<rt::MovieClip>& button) const {
    if (!button) return nullptr;
    const auto round = rt::toInt32(rt::getProperty(*button, u"round"));
    const auto idx = rt::toInt32(rt::getProperty(*button, u"idx"));
    return guessBtn(rt::toString(rt::Value(round)) + u"_" + rt::toString(rt::Value(getNextIndex(idx))));
}

void KuafuBillboardPanel::setVotes(const std::vector<rt::Value>& votes) {
    for (const auto& vote : votes) {
        // A vote for round 1 and sid 7 looks for "r_1_7"; when no button bears that name, the vote
        // is passed over.
        const auto b = guessBtnNamed(rt::toInt32(rt::getProperty(vote, u"round")), rt::Value(rt::toInt32(rt::getProperty(vote, u"sid"))));
        if (!b) continue;
        b->setMouseChildren(false);
        b->setMouseEnabled(false);
        b->setFilterList({redTint()});
        b->setVisible(true);
        // Visible only if initTeam, run just before, confirmed the guess; then the tint goes to
        // the first child that is not "g" and the search stops.
        if (const auto g = b->getChildByName(u"g"); g && g->visible()) {
            // The right-guess mark keeps its own colours.
            b->setFilterList({});
            for (std::int32_t i = 0; i < b->numChildren(); ++i)
                if (const auto child = b->getChildAt(i); child->name() != u"g") {
                    child->setFilterList({redTint()});
                    break;
                }
        }
        putAway(partnerOf(b));
    }
}

void KuafuBillboardPanel::onGuess(const rt::Ref<rt::MovieClip>& b) {
    // The round and sid were stored on the button by createTxt and initTeamData; the vote holds
    // them as integers.
    auto vote = rt::make<rt::DynObject>();
    vote->set(u"round", rt::Value(rt::toInt32(rt::getProperty(*b, u"round"))));
    vote->set(u"sid", rt::Value(rt::toInt32(rt::getProperty(*b, u"sid"))));
    _guessData.push_back(rt::Value(vote));
    b->setMouseChildren(false);
    b->setMouseEnabled(false);
    b->setFilterList({redTint()});
    // Remembered even after submitting, so that endOpening can restore this button and its
    // partner.
    saveGuessBtn.push_back(b);
    putAway(partnerOf(b));
    if (!_guessData.empty()) submitbtn->setEnabled(true);
}

void KuafuBillboardPanel::OnSubmitGuess(rt::MouseEvent&) {
    if (!_guessData.empty()) {
        auto votes = rt::make<rt::Array>();
        // The pending votes are copied into a fresh array, so clearing the list afterwards does
        // not touch what was sent.
        for (const auto& v : _guessData) votes->push(v);
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::kuafu::KuafuVoteEvent>(votes));
    }
    _guessData.clear();
    submitbtn->setEnabled(false);
}

// Finds the player's entry by uid, then goes from its button to the partner button and from that
// one's sid back to the opponent's entry. It depends on initTeam having put the names and sids in
// place.
void KuafuBillboardPanel::kuafuGetMyTeam(const std::vector<rt::Value>& match) {
    const auto own = _main && _main->role() ? _main->role()->uid : rt::String::empty();
    const rt::Value* mine = nullptr;
    for (const auto& t : match) {
        const auto role = rt::getProperty(t, u"role");
        if (role.isObject() && rt::toString(rt::getProperty(role, u"uid")) == own) {
            mine = &t;
            break;
        }
    }
    if (!mine) return;
    myteamBtn->setEnabled(true);
    const auto role = rt::getProperty(*mine, u"role");
    const auto round = rt::toInt32(rt::getProperty(*mine, u"round"));
    const auto partner = partnerOf(guessBtnNamed(round, rt::getProperty(role, u"sid")));
    if (!partner) return;
    const auto otherSid = rt::toInt32(rt::getProperty(*partner, u"sid"));
    rt::Value other = rt::null;
    for (const auto& t : match) {
        const auto r = rt::getProperty(t, u"role");
        if (r.isObject() && rt::toInt32(rt::getProperty(t, u"round")) == round && rt::toInt32(rt::getProperty(r, u"sid")) == otherSid)
            other = r;
    }
    if (other.isNull()) return;
    auto pairing = rt::make<rt::DynObject>();
    pairing->set(u"myteam", role);
    pairing->set(u"otherteam", other);
    myteamData = rt::Value(pairing);
}

void KuafuBillboardPanel::showMyTeamPanel(rt::MouseEvent&) {
    if (!myteamData.isNullish()) KuafuMyTeamPanel::show(myteamData);
}

void KuafuBillboardPanel::showHelpPanel(rt::MouseEvent&) {
    components::Alert::show(common::lang(u"3400034"), std::nullopt, nullptr, true, 0, u"alert1", u" ");
}

void KuafuBillboardPanel::getCoolDown() {
    // Whole seconds: from 10 seconds, 3400 ms make 3 elapsed and 7 left, and at 10000 ms 0 is
    // left, which closes the panel.
    const std::int32_t elapsed = (rt::getTimer() - startdata) / 1000;
    const auto text = convertStringToDate(totalsec - elapsed);
    lefttimetxt->setText(text);
}

rt::String KuafuBillboardPanel::convertStringToDate(std::int32_t s) {
    if (s < 1) {
        _timers.cancel(_out);
        _out = 0;
        // A close during setValue would be undone if the opening went on to add the panel to its
        // layer; addToLayer checks this mark.
        if (_filling) _endedFilling = true;
        closePanel();
        return u"00:00:00";
    }
    return countDownText(s);
}

void KuafuBillboardPanel::startup() {
    SinglePanel1::startup();
    _started = true;
}

void KuafuBillboardPanel::hide() {
    // Read before the base hides the panel, since isShow may differ afterwards.
    const bool opening = isShow() && !_started;
    KuafuBracketPanel::hide();
    // Hidden before its start-up, the panel gets no reset: its opening ends here.
    if (opening) endOpening();
}

void KuafuBillboardPanel::addToLayer() {
    if (_endedFilling) return;
    KuafuBracketPanel::addToLayer();
}

void KuafuBillboardPanel::reset() {
    SinglePanel1::reset();
    _started = false;
    endOpening();
}

void KuafuBillboardPanel::endOpening() {
    _timers.cancel(_out);
    _out = 0;
    com::norrik::utils::MyDisplayObject::removeAllChildren(roleHead);
    // The clicked buttons and their partners go back to visible and clickable; the list is emptied
    // only after the loop. A second call finds nothing left to undo.
    for (const auto& b : saveGuessBtn) {
        restore(b);
        restore(partnerOf(b));
    }
    saveGuessBtn.clear();
    _guessData.clear();
    // Nothing is pending any more.
    submitbtn->setEnabled(false);
}

}  // namespace game::module::gameUI::worldActivity::interservice
