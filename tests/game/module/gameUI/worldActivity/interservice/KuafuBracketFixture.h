#pragma once
// The contest bracket's tests: the window fixture with the bracket's skins (the team plate of four
// frames, the versus image, the guess button with a body "bg" under its mark "g", the help
// button), the panel style, a billboard layout, the texts by id in brackets ("[3400019]", the
// step names of "3400028" as S0 to S6), the player "me" and the contest's record at a step;
// replies are made from a compact list of teams. The panels the bracket opens (the contestant's
// profile, the own pairing) show the names they were given.
#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/OpenerFakes.h"
#include "support/Json.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "game/events/kuafu/KuafuGetReportEvent.h"
#include "game/events/kuafu/KuafuVoteEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/JSON.h"
#include "rt/XML.h"

class KuafuBracketFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        setStyle("singlePanel3", R"({"background": {"data": "panel.Bg", "x": 10, "y": 10, "w": 40, "h": 40},
            "topTitle": {"view": "font.panel.Title"}, "closeBtn": {"view": "win.Close", "property": {}, "paddingRight": 10, "paddingTop": 6}})");
        setStyle("alert1", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        defineSymbols(R"([{"name": "ui_kuafu_teamitem", "kind": "MovieClip", "frames": 4, "scripts": {"1": "stop"}, "bounds": [0, 0, 120, 28]},
            {"name": "ui_kuafu_vs", "kind": "BitmapData", "size": [43, 31]},
            {"name": "ui.kuafu.guess", "kind": "MovieClip", "bounds": [0, 0, 24, 24],
             "children": [{"name": "bg", "type": "MovieClip", "bounds": [0, 0, 24, 24]}, {"name": "g", "type": "MovieClip", "bounds": [0, 0, 12, 12]}]},
            {"name": "ui_kuafu_help", "kind": "MovieClip", "bounds": [0, 0, 30, 30]},
            {"name": "ui_kuafu_IconBg", "kind": "MovieClip", "bounds": [0, 0, 160, 100]}])");
        for (const char* id : {"190104", "3400005", "3400019", "3400020", "3400021", "3400022", "3400030", "3400031", "3400034"})
            setText(id, std::string("[") + id + "]" + (id == std::string("3400005") || id == std::string("3400020") ? "{0}" : ""));
        setText("3400028", "S0|S1|S2|S3|S4|S5|S6");
        game::common::Constants::UIC_KUAFU() = rt::XML::parse(uR"(<Kuafu><billboard>
            <displayObject view="ui_kuafu_help" name="helptip" property='{"x":930,"y":36}'/>
            <text style="gameTextField" name="activityTimeTxt" property='{"x":300,"y":36,"width":400,"height":20}'/>
            <text style="gameTextField" name="activityInfoTxt" property='{"x":300,"y":56,"width":400,"height":20}'/>
            <text style="gameTextField" name="guesstip" property='{"x":60,"y":548,"width":340,"height":20}'/>
            <text style="gameTextField" name="scoreTxt" property='{"x":420,"y":548,"width":100,"height":20}'/>
            <text style="gameTextField" name="lefttimetxt" property='{"x":560,"y":548,"width":100,"height":20}'/>
            <button style="button1" name="submitbtn" labelID="3400021" property='{"x":740,"y":542}'/>
            <button style="button1" name="myteamBtn" labelID="3400022" property='{"x":840,"y":542}'/>
            <roleHead property='{"x":440,"y":380}'/></billboard>
            <uesrinfopanel><text name="nickNameText"/><text name="levelText"/><text name="designationText"/><text name="forceText"/><text name="guildtitleText"/><text name="tagText"/><text name="serverText"/><displayObject view="ui_kuafu_help" name="copyBtn"/></uesrinfopanel><myteamitem><text name="pname"/></myteamitem></Kuafu>)");
        // The profile's tables: none of the achievements or peerages.
        auto res = rt::make<testsupport::QueueRecorder>();
        res->json[u"TaskStaticData"] = testsupport::json("[]");
        res->json[u"PeeragesStaticData"] = testsupport::json("[]");
        game::common::CommonNew::res() = res;
        auto me = rt::make<game::vo::main::RoleVO>();
        me->uid = u"me";
        main()->role(me);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        channel->addEventListener(game::events::kuafu::KuafuVoteEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& votes = static_cast<game::events::kuafu::KuafuVoteEvent&>(e).votes;
            sent.push_back("vote:" + (votes ? rt::JSON::stringify(rt::Value(votes)).toUtf8() : std::string("null")));
        });
        channel->addEventListener(game::events::kuafu::KuafuGetReportEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("report:" + static_cast<game::events::kuafu::KuafuGetReportEvent&>(e).battle_id.toUtf8());
        });
    }

    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The contest's record at a step (its time "20:00").
    static void step(std::uint32_t level) {
        auto record = rt::make<game::vo::main::WorldGameVO>();
        record->level = level;
        record->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
        record->info->time = u"20:00";
        main()->interServerGameSimpleVO(record);
    }

    // One team of a round: its sid s (nickname "N<s>", server "S<s>:x", uid "u<s>" unless given),
    // whether it won, its pair's battle id.
    struct Team {
        int round;
        int sid;
        bool win = false;
        std::string battle = "";
        std::string uid = "";
    };
    static std::string entry(const Team& t) {
        const std::string s = std::to_string(t.sid);
        return "{\"round\":" + std::to_string(t.round) + ",\"is_win\":" + (t.win ? "true" : "false") + ",\"battle\":\"" + t.battle +
               "\",\"role\":" +
               (t.sid == 0 ? std::string("null")
                           : "{\"sid\":" + s + ",\"uid\":\"" + (t.uid.empty() ? "u" + s : t.uid) + "\",\"nickname\":\"N" + s +
                                 "\",\"server_title\":\"S" + s + ":x\"}") +
               "}";
    }
    // The 16 teams of round 0, sids 1 to 16.
    static std::vector<Team> sixteen() {
        std::vector<Team> teams;
        for (int sid = 1; sid <= 16; ++sid) teams.push_back({0, sid});
        return teams;
    }
    // A reply: the teams, the votes (a JSON array, "" for none), left_seconds and score.
    static rt::Value reply(const std::vector<Team>& teams, const std::string& votes = "[]", int left = 3725, int score = 7) {
        std::string match;
        for (const auto& t : teams) match += (match.empty() ? "" : ",") + entry(t);
        return rt::JSON::parse(rt::String::fromUtf8("{\"match\":[" + match + "]," + (votes.empty() ? "" : "\"votes\":" + votes + ",") +
                                                    "\"left_seconds\":" + std::to_string(left) + ",\"score\":" + std::to_string(score) + "}"));
    }

    // The nickname the contestant's profile shows ("" while it is not shown).
    static std::string profileName() {
        using game::module::gameUI::worldActivity::interservice::KuafuUserInfoPanel;
        const auto p = KuafuUserInfoPanel::exists() ? KuafuUserInfoPanel::existing() : nullptr;
        return p && p->isShow() && p->nickNameText ? p->nickNameText->text().toUtf8() : "";
    }
    // The names on the own pairing's two cards ("" while it is not shown).
    static std::string pairingNames() {
        using game::module::gameUI::worldActivity::interservice::KuafuMyTeamPanel;
        const auto p = KuafuMyTeamPanel::exists() ? KuafuMyTeamPanel::existing() : nullptr;
        if (!p || !p->isShow()) return "";
        const auto name = [](const rt::Ref<rt::Sprite>& card) {
            const auto t = card ? rt::as<game::display::GameTextField>(card->getChildByName(u"pname")) : nullptr;
            return t ? t->text().toUtf8() : std::string("?");
        };
        return name(p->leftteam) + " vs " + name(p->rightteam);
    }

    std::vector<std::string> sent;
};
