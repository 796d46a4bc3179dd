/*
 * Builds a knockout bracket of four rounds and a champion place, and draws match entries into it.
 * initTeamText creates markers, buttons and reports, the last two kept by "round_index" keys; it
 * has to run once before any drawing. getTeamData then sorts a reply's entries by round, and
 * initTeamData and showChampion write them into the markers. Drawing also renames guess buttons
 * after their teams, and guessBtnNamed and the right-guess marks depend on those names. A click on
 * a button ends in onGuess with the button found in the dictionary.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuBracketPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuReportItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/utils/Initialization.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::interservice {

using P = KuafuBracketPanel;
RT_DEFINE_CLASS(KuafuBracketPanel, "game.module.gameUI.worldActivity.interservice.KuafuBracketPanel") {
    c.var(u"submitbtn", &P::submitbtn)
        .var(u"myteamBtn", &P::myteamBtn)
        .var(u"activityTimeTxt", &P::activityTimeTxt)
        .var(u"activityInfoTxt", &P::activityInfoTxt)
        .var(u"lefttimetxt", &P::lefttimetxt)
        .var(u"guesstip", &P::guesstip)
        .var(u"scoreTxt", &P::scoreTxt)
        .var(u"scoreTitleTxt", &P::scoreTitleTxt)
        .var(u"helptip", &P::helptip)
        .var(u"championbg", &P::championbg);
}

// Slots, left and right x, first y and row distance of each round. From round to round the slots
// halve, the distance about doubles, and the first row lies midway between two earlier ones: 115
// is between 83 and 145. The final has one row a side, so its distance is 0.
const KuafuBracketPanel::RoundLayout KuafuBracketPanel::ROUNDS[4] = {
    {16, 72, 807, 83, 62}, {8, 174, 704, 115, 123}, {4, 266, 611, 175, 248}, {2, 359, 518, 299, 0}};

namespace {

rt::String key(std::int32_t round, std::int32_t index) {
    return rt::toString(rt::Value(round)) + u"_" + rt::toString(rt::Value(index));
}

// A text member, "" when it is missing or null.
rt::String textOf(const rt::Value& o, const rt::String& name) {
    const auto v = rt::getProperty(o, name);
    return v.isNullish() ? rt::String::empty() : rt::toString(v);
}

}  // namespace

KuafuBracketPanel::KuafuBracketPanel()
    : SinglePanel1(u"", common::WindowName::KUAFU_PLAYOFF_VIEW, 1000, 600, u"singlePanel3") {
    _main = model::MainModelLocator::getInstance()->main;
    config = ui::Layout::of(common::Constants::UIC_KUAFU(), u"billboard");
    using K = ui::Layout::Kind;
    config.build(*this, *this, {K::Button, K::Text, K::StaticText, K::DisplayObject});
    roleHead = config.place(rt::make<rt::Sprite>(), u"roleHead", *this, u"roleHead");
}

rt::String KuafuBracketPanel::teamName(const rt::Value& role) {
    // The server title is cut at its first colon: nickname "Ann" and title "S12:North" give
    // "Ann#S12". A title without a colon stays whole.
    auto server = textOf(role, u"server_title");
    if (const auto colon = server.indexOf(u":"); colon >= 0) server = server.substring(0, colon);
    return textOf(role, u"nickname") + u"#" + server;
}

// Turned into an integer first, so a sid reads the same when a button is named and when it is
// looked up.
rt::String KuafuBracketPanel::intText(const rt::Value& v) { return rt::toString(rt::Value(rt::toInt32(v))); }

rt::Ref<rt::MovieClip> KuafuBracketPanel::guessBtn(const rt::String& k) const {
    const auto it = _guessDic.find(k);
    return it == _guessDic.end() ? nullptr : it->second;
}

rt::Ref<KuafuReportItem> KuafuBracketPanel::vs(const rt::String& k) const {
    const auto it = _vsDic.find(k);
    return it == _vsDic.end() ? nullptr : it->second;
}

rt::Ref<rt::MovieClip> KuafuBracketPanel::guessBtnNamed(std::int32_t round, const rt::Value& sid) const {
    // Finds a button only after initTeamData has renamed it; before that it still bears its
    // "guess" name.
    if (!_guessPanel) return nullptr;
    return rt::as<rt::MovieClip>(_guessPanel->getChildByName(u"r_" + intText(rt::Value(round)) + u"_" + intText(sid)));
}

void KuafuBracketPanel::initTeamText(bool withGuess) {
    _mainPanel = rt::make<rt::Sprite>();
    _mainPanel->setName(u"mainPanel");
    addChild(_mainPanel);
    // Added after the main panel, so the buttons lie in front of markers and reports.
    _guessPanel = rt::make<rt::Sprite>();
    _guessPanel->setName(u"guessPanel");
    addChild(_guessPanel);
    for (std::int32_t round = 0; round < 4; ++round) createTxt(round, withGuess);
    // createTxt makes the reports of rounds 0 to 2 along with the winners' slots; the final has no
    // following round, so its report is made here.
    auto final = rt::make<KuafuReportItem>();
    final->setName(u"vs3_1");
    final->setX(472);
    final->setY(298);
    _mainPanel->addChild(final);
    _vsDic[u"3_1"] = final;
    final->setGuanjun();
    championitem = rt::make<KuafuTeamItem>();
    championitem->rt::DisplayObject::setName(u"championitem");
    championitem->setX(438);
    championitem->setY(220);
    _mainPanel->addChild(championitem);
    championitem->setVisible(false);
}

void KuafuBracketPanel::createTxt(std::int32_t round, bool withGuess) {
    const auto& r = ROUNDS[round];
    std::vector<std::int32_t> slots;
    for (std::int32_t i = 1; i <= r.slots; ++i) slots.push_back(i);
    // Half the slots go to each side: in round 0, slots 1 to 8 stand left and 9 to 16 right.
    const auto columns = splitArray(slots, slots.size() / 2);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const bool left = column == 0;
        for (std::size_t row = 0; row < columns[column].size(); ++row) {
            const std::int32_t slot = columns[column][row];
            auto marker = rt::make<KuafuTeamItem>();
            // The display name only: the marker's own setName writes its team link.
            marker->rt::DisplayObject::setName(u"team" + key(round, slot));
            marker->setX(left ? r.leftX : r.rightX);
            marker->setY(r.firstY + static_cast<double>(row) * r.rowGap);
            _mainPanel->addChild(marker);
            _teamTxt[round].push_back(marker);
            if (withGuess) {
                auto button = getGuessMc();
                button->setName(u"guess" + key(round, slot));
                _guessPanel->addChild(button);
                _guessDic[key(round, slot)] = button;
                rt::setProperty(*button, u"idx", rt::Value(slot));
                rt::setProperty(*button, u"round", rt::Value(round));
                _guessListeners.on(*button, rt::MouseEvent::CLICK, this, &KuafuBracketPanel::guessClick);
                button->setX(left ? marker->x() + 95 : marker->x() - 14);
                button->setY(marker->y() - 15);
            }
            // The report beside a slot belongs to the match whose winner fills it: slot 3 of round
            // 1 gets "0_3", the match of slots 5 and 6 in round 0.
            if (round > 0) {
                auto report = rt::make<KuafuReportItem>();
                report->setName(u"vs" + key(round - 1, slot));
                report->setX(left ? marker->x() - 83 : marker->x() + 120);
                report->setY(marker->y());
                _mainPanel->addChild(report);
                _vsDic[key(round - 1, slot)] = report;
            }
        }
    }
}

rt::Ref<rt::MovieClip> KuafuBracketPanel::getGuessMc() {
    auto button = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"ui.kuafu.guess"));
    if (!button) button = rt::make<rt::MovieClip>();  // without its skin: an empty button
    if (const auto g = button->getChildByName(u"g")) g->setVisible(false);
    button->setButtonMode(true);
    return button;
}

void KuafuBracketPanel::hideRightGuessMarks() {
    for (const auto& [k, button] : _guessDic)
        if (const auto g = button->getChildByName(u"g")) g->setVisible(false);
}

void KuafuBracketPanel::guessClick(rt::MouseEvent& e) {
    auto* target = e.currentTargetAs<rt::MovieClip>();
    if (!target) return;
    // Looks the target up in the dictionary, because onGuess takes a counted reference and the
    // event gives a bare pointer.
    for (const auto& [k, button] : _guessDic)
        if (button.get() == target) return onGuess(button);
}

void KuafuBracketPanel::getTeamData(const rt::Value& match) {
    // Cleared even when the reply has no match list, so no entries of an earlier reply are left.
    for (auto& data : _teamData) data.clear();
    const auto entries = match.as<rt::Array>();
    if (!entries) return;
    for (std::size_t i = 0; i < entries->length(); ++i) {
        const auto t = entries->get(i);
        if (!t.isObject()) continue;  // no entry: nothing to draw
        const auto round = rt::toNumber(rt::getProperty(t, u"round"));
        // Written as a negation so that NaN is turned away too. Rounds 0 to 3 are the bracket and
        // 4 is the champion.
        if (!(round >= 0 && round < 5)) continue;
        _teamData[static_cast<std::int32_t>(round)].push_back(t);
    }
}

// A team that appears in a round has won the one before. With round 2 and sid 7, a vote of round 1
// for sid 7 shows the "g" of button "r_1_7", named when round 1 was drawn; the rounds are
// therefore drawn in rising order.
void KuafuBracketPanel::markRightGuess(const std::vector<rt::Value>& votes, const rt::Value& role, std::int32_t round) {
    const auto sid = rt::getProperty(role, u"sid");
    for (const auto& vote : votes) {
        if (!rt::looseEquals(rt::getProperty(vote, u"sid"), sid)) continue;
        if (rt::toNumber(rt::getProperty(vote, u"round")) != round - 1) continue;
        if (const auto button = guessBtnNamed(rt::toInt32(rt::getProperty(vote, u"round")), sid))
            if (const auto g = button->getChildByName(u"g")) g->setVisible(true);
        return;
    }
}

void KuafuBracketPanel::initTeamData(std::int32_t round, bool isshow, const std::vector<rt::Value>* votes) {
    const auto& teamArr = _teamData[round];
    const auto& txtArr = _teamTxt[round];
    std::int32_t pair = 0;
    // An entry's place among those of its round decides its slot: the first goes to slot 1.
    // Entries beyond the last marker are not drawn.
    for (std::size_t i = 0; i < teamArr.size() && i < txtArr.size(); ++i) {
        const auto& t = teamArr[i];
        const auto& marker = txtArr[i];
        marker->setColor(rt::toBoolean(rt::getProperty(t, u"is_win")) ? 1 : 2);
        const auto role = rt::getProperty(t, u"role");
        const bool named = role.isObject();
        if (named) {
            marker->setName(teamName(role));
            // Keys count from 1 and the loop from 0, hence the + 1. Without votes the buttons keep
            // their names and sids.
            if (const auto button = votes ? guessBtn(key(round, static_cast<std::int32_t>(i) + 1)) : nullptr) {
                const auto sid = rt::getProperty(role, u"sid");
                rt::setProperty(*button, u"sid", sid);
                button->setName(u"r_" + intText(rt::Value(round)) + u"_" + intText(sid));
            }
        }
        marker->data(t);
        // Entries pair up as 0 and 1, 2 and 3; entry 4 opens pair 3. The battle id is taken from
        // the first of the two, and an empty one leaves the report unchanged.
        if (i % 2 == 0) {
            ++pair;
            const auto battle = rt::getProperty(t, u"battle");
            if (!battle.isNullish() && !rt::toString(battle).isEmpty())
                if (const auto report = vs(key(round, pair))) report->battle_id(rt::toString(battle));
        }
        if (isshow && named && votes) markRightGuess(*votes, role, round);
    }
}

void KuafuBracketPanel::showChampion(const std::vector<rt::Value>* votes) {
    if (_teamData[4].empty()) return;
    const auto& e = _teamData[4].front();
    const auto role = rt::getProperty(e, u"role");
    if (!role.isObject()) return;
    championitem->setColor(3);
    championitem->setName(teamName(role));
    championitem->data(e);
    // The champion counts as round 4, so the vote confirmed is that of round 3, the final.
    if (votes) markRightGuess(*votes, role, 4);
}

}  // namespace game::module::gameUI::worldActivity::interservice
