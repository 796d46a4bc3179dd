#pragma once
// The fixture of the notice service's tests: a game-server fixture (manual clock, language
// table, recorded alerts and neighbours) with a recording HUD (its marquee, notice buttons,
// boss and popular-harbour panels and role panel: the HUD exists), the scenes of
// NoticeViews on the stand-in UI manager, a role named "Me", an empty world-game list, and
// the requests the notices send, recorded by their event ids.
//
//   class MyTest : public testsupport::NoticeFixture {};
//   SystemManager::getInstance()->initEvent(u"NOTIFY_ROLE");
//   EXPECT_EQ(events, (std::vector<std::string>{"roleGetInfoEvent"}));
#include <string>
#include <vector>

#include "rt/Value.h"
#include "support/FakeChat.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/NoticeStandIns.h"

namespace game::vo::main {
class WorldGameVO;
}

namespace testsupport {

class NoticeFixture : public GameServerFixture {
protected:
    void SetUp() override;

    // The chat lines shown, as their body followed by " key=value" for each of keys present.
    static std::vector<std::string> lines(std::initializer_list<const char16_t*> keys = {u"tip", u"isBroadCast", u"channel"});
    // The HUD's calls that change what it shows (hide..., setBossBattleDisplay...).
    std::vector<std::string> hudChanges() const;
    // A world game of category in the list (and back).
    rt::Ref<game::vo::main::WorldGameVO> addGame(std::uint32_t id, const char16_t* category, const char16_t* stopText = u"");

    rt::Ref<FakeGameUI> hud;
    rt::Ref<FakeTextGo> marquee;
    rt::Ref<FakeSystemNotify> buttons;
    NoticeViews views;
    // The requests dispatched on "main" and on the assistant's channel: the event id, with
    // ":" and the fields of those that have any.
    std::vector<std::string> events;
};

}  // namespace testsupport
