#pragma once
// What the contest's two bracket panels share: the frame (an empty title, the panel name
// "kuafuPlayoffsView", 1000 x 600, style "singlePanel3"), the layout node Kuafu.xml "billboard"
// built into the panel's fields, and the sixteen-team bracket drawn from a reply's `match`.
// KuafuBillboardPanel guesses on it; KuafuViewMatchPanel shows a past contest read-only.
//
// The bracket: rounds 0 to 3 of 16, 8, 4 and 2 slots, each split into a left and a right column
// (slot indices run down the left column, then down the right one), a team marker per slot in
// `_mainPanel` ("team<round>_<slot>"), the report marker of pair k of round r beside slot k of
// round r + 1 ("vs<r>_<k>", the final's "vs3_1" beside the champion, its link below the image),
// the hidden champion's marker "championitem", and, in the guessing panel only, a guess button
// per slot in `_guessPanel` ("ui.kuafu.guess", its right-guess mark "g" hidden, stored under
// "<round>_<slot>", named "r_<round>_<sid>" once its slot is filled; dynamic members round, idx
// and sid). Made once, restyled by each filling; a slot or pair a later reply leaves out keeps
// what an earlier one wrote.
//
// A match entry: round (0 to 3, 4 for the champion; others ignored), is_win, battle (the pair's
// report id, read from the pair's first entry), role (sid, uid, nickname, server_title; null
// leaves the slot unnamed). Entries fill their round's slots in reply order; more than a
// round's slots are ignored. A name is the nickname, "#" and the server title before its first
// ":". Both panels open on the panel layer (view 3), where the contestant's profile and the own
// pairing they open come above them.
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuTeamItem;
class KuafuReportItem;

class KuafuBracketPanel : public SinglePanel1 {
    RT_CLASS(KuafuBracketPanel, SinglePanel1)
public:
    // The geometry of a round: its columns' x, the first row's y and the row gap.
    struct RoundLayout {
        std::int32_t slots;
        double leftX;
        double rightX;
        double firstY;
        double rowGap;
    };
    static const RoundLayout ROUNDS[4];

    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::Button> submitbtn;
    rt::Ref<components::Button> myteamBtn;
    rt::Ref<display::GameTextField> activityTimeTxt;
    rt::Ref<display::GameTextField> activityInfoTxt;
    rt::Ref<display::GameTextField> lefttimetxt;
    rt::Ref<display::GameTextField> guesstip;
    rt::Ref<display::GameTextField> scoreTxt;
    rt::Ref<display::GameTextField> scoreTitleTxt;  // the guessing score's caption before scoreTxt
    rt::Ref<rt::MovieClip> helptip;
    rt::Ref<rt::DisplayObject> championbg;
    rt::Ref<KuafuTeamItem> championitem;
    rt::Ref<rt::Sprite> roleHead;
    rt::Ref<rt::Sprite> _mainPanel;
    rt::Ref<rt::Sprite> _guessPanel;

    // Team markers of rounds 0 to 3 in slot order (the champion's is championitem).
    const std::vector<rt::Ref<KuafuTeamItem>>& teamTxt(std::int32_t round) const { return _teamTxt[round]; }
    // Match entries of rounds 0 to 4 in reply order.
    const std::vector<rt::Value>& teamData(std::int32_t round) const { return _teamData[round]; }
    // The guess button and the report marker under a key ("0_3"); null when there is none.
    rt::Ref<rt::MovieClip> guessBtn(const rt::String& key) const;
    rt::Ref<KuafuReportItem> vs(const rt::String& key) const;
    // The guess button named "r_<round>_<sid>" in _guessPanel; null when there is none.
    rt::Ref<rt::MovieClip> guessBtnNamed(std::int32_t round, const rt::Value& sid) const;

    // Consecutive chunks of length elements; empty when the size is no multiple of length.
    template <class T>
    static std::vector<std::vector<T>> splitArray(const std::vector<T>& src, std::size_t length) {
        std::vector<std::vector<T>> out;
        if (length == 0 || src.size() % length != 0) return out;
        for (std::size_t i = 0; i < src.size(); i += length) out.emplace_back(src.begin() + i, src.begin() + i + length);
        return out;
    }
    // The pair partner of slot index i (from 1).
    static std::int32_t getNextIndex(std::int32_t i) { return i % 2 == 1 ? i + 1 : i - 1; }
    // A slot's name: the nickname, "#" and the server title before its first ":".
    static rt::String teamName(const rt::Value& role);
    // The decimal text of a number taken as an int ("" for none).
    static rt::String intText(const rt::Value& v);

protected:
    // The frame and the layout's parts.
    KuafuBracketPanel();

    // Makes the layers and the bracket (with guess buttons when withGuess).
    void initTeamText(bool withGuess);
    // Sorts match into the five data arrays.
    void getTeamData(const rt::Value& match);
    // Frames, names, data and battle ids of one round's slots; with votes (the guessing panel),
    // the guess buttons' sid and names, and, when isshow, the right-guess marks of those votes.
    void initTeamData(std::int32_t round, bool isshow, const std::vector<rt::Value>* votes);
    // The champion's marker from the first round-4 entry (nothing without its role).
    void showChampion(const std::vector<rt::Value>* votes);
    // Hides every guess button's right-guess mark "g".
    void hideRightGuessMarks();
    // Called by a click on a guess button.
    virtual void onGuess(const rt::Ref<rt::MovieClip>&) {}
    // On the panel layer, under the profile and pairing panels it opens.
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

    ui::Layout config;

private:
    void createTxt(std::int32_t round, bool withGuess);
    rt::Ref<rt::MovieClip> getGuessMc();
    void markRightGuess(const std::vector<rt::Value>& votes, const rt::Value& role, std::int32_t round);
    void guessClick(rt::MouseEvent& e);

    std::vector<rt::Ref<KuafuTeamItem>> _teamTxt[4];
    std::vector<rt::Value> _teamData[5];
    std::map<rt::String, rt::Ref<rt::MovieClip>> _guessDic;
    std::map<rt::String, rt::Ref<KuafuReportItem>> _vsDic;
    rt::Connections _guessListeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
