// The contestant info panel: one panel filled at once from the bracket's role object (the
// peerage, force, guild, achievement and server lines, the portrait replaced), the guild name
// escaped, and the copy button putting only the shown nickname on the clipboard with its tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Clipboard.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "game/common/OpenerFakes.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::interservice::KuafuUserInfoPanel;

// Each case passes a role as JSON to show() and reads the fields of the one panel back through
// panel(). The lines depend on the layout, the fallback texts and the two static tables, all of
// which SetUp provides.
class KuafuUserInfoPanelTest : public WindowFixture {
protected:
    // The tables and texts must be ready before the first show(), which looks up the peerage and
    // the achievement while it fills the lines.
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "fight.icon.CopyIcon", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        // The nickname field sizes itself to its text from a fixed left edge at 180, so its width
        // changes with the name and the copy button's place can be checked against it.
        Constants::UIC_KUAFU() = rt::XML::parse(uR"(<Kuafu><uesrinfopanel><roleHead/>
            <displayObject view="fight.icon.CopyIcon" name="copyBtn"/>
            <text name="nickNameText" property='{"x": 180, "autoSize": "left"}'/><text name="levelText"/>
            <text name="designationText"/><text name="forceText"/><text name="guildtitleText"/><text name="tagText"/>
            <text name="serverText"/><button style="button1" name="cancelBtn"/></uesrinfopanel></Kuafu>)");
        // The first three are the fallbacks for a role without peerage, guild or achievement; the
        // last is the tip shown after copying.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"040120", "Commoner"}, {"110822", "No guild"}, {"201329", "No title"}, {"110828", "Copied"}})
            setText(id, text);
        auto res = rt::make<testsupport::QueueRecorder>();
        // One achievement, 77, and one peerage, level 2. Other ids find no row and lead to the
        // fallback texts; the rarity 5 sets the colour of the title.
        res->json[u"TaskStaticData"] = testsupport::json(
            R"([{"task_id": 77, "subclass_id": 1, "title": "Admiral", "detail": "Won it", "achieve_rare": 5}])");
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([{"level": 2, "title": "Baron"}])");
        game::common::CommonNew::res() = res;
    }
    static rt::Ref<KuafuUserInfoPanel> panel() { return KuafuUserInfoPanel::existing(); }
    static void show(const std::string& role) {
        KuafuUserInfoPanel::show(testsupport::json(role));
    }
};

TEST_F(KuafuUserInfoPanelTest, TheRoleObjectFillsEveryLineAtOnce) {
    // The guild is compared as HTML because its escaping is what matters, the other lines as plain
    // text.
    struct Case {
        const char* name;
        std::string role;
        std::string nickname, level, force, guildHtml, tag;
        std::uint32_t tagColor;
        std::string server;
    };
    // The full role stands between two bare ones, so the last case also proves that nothing of
    // Bo's is left in the panel. In the first, tag_id 5 equals the row's rarity but not its
    // task_id 77, so it gives "No title". In the second, peerage 2 finds "Baron" and level 7 makes
    // "Baron（7）". Missing keys read as empty text or 0.
    const std::vector<Case> cases = {
        {"no peerage, no guild, no title, no server",
         R"({"nickname": "Ann", "peerage_level": 0, "level": 40, "force": 0, "guild_title": "", "tag_id": 5,
             "server_title": ""})",
         "Ann", "Commoner（40）", "0", "No guild", "No title", 0x383838, ""},
        {"everything, the guild escaped",
         R"({"nickname": "<b>Bo</b>", "peerage_level": 2, "level": 7, "force": 4567, "guild_title": "<a href='event:x'>G</a>",
             "tag_id": 77, "server_title": "S2:Amber Isles"})",
         "<b>Bo</b>", "Baron（7）", "4567", "&lt;a href=&apos;event:x&apos;&gt;G&lt;/a&gt;", "Admiral",
         game::vo::item::ItemBasicVO::rareColor(5), "S2:Amber Isles"},
        {"keys missing", R"({})", "", "Commoner（0）", "0", "No guild", "No title", 0x383838, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.role);
        advance(2000);
        const auto p = panel();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->stage());
        EXPECT_EQ(p->nickNameText->text().toUtf8(), c.nickname);
        EXPECT_EQ(p->levelText->text().toUtf8(), c.level);
        EXPECT_EQ(p->forceText->text().toUtf8(), c.force);
        EXPECT_EQ(p->guildtitleText->htmlText().toUtf8(), c.guildHtml);
        EXPECT_EQ(p->tagText->text().toUtf8(), c.tag);
        EXPECT_EQ(p->tagText->color(), c.tagColor);
        EXPECT_EQ(p->serverText->text().toUtf8(), c.server);
        // The panel is filled once per case, so a portrait added without removing the old one
        // would give 2 in the second case.
        EXPECT_EQ(p->roleHead->numChildren(), 1) << "one portrait";
        // The button sits 10 pixels after the end of the name, so it has to be placed again after
        // the nickname is written, when the field has its new width.
        EXPECT_DOUBLE_EQ(p->copyBtn->x(), p->nickNameText->x() + p->nickNameText->width() + 10);
    }
    EXPECT_EQ(panel()->panelName(), u"kuafuPlayerInfoView");
}

TEST_F(KuafuUserInfoPanelTest, CopyPutsOnlyTheShownNicknameOnTheClipboard) {
    testsupport::FeedbackLog feedback;
    // The guild title is there to show that it is not copied along, and the tags in the nickname
    // to show that they are copied unchanged.
    show(R"({"nickname": "<b>Ann</b>", "guild_title": "x"})");
    advance(2000);
    // The event is sent straight to the button, without the pointer. The same call can then be
    // made on the closed panel below, where a pointer would have nothing to hit.
    panel()->copyBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8(),
              "<b>Ann</b>");
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Copied|"}));

    // Closed, the copy button does nothing; shown again, it copies the new name.
    panel()->closePanel();
    advance(2000);
    panel()->copyBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // No second tip has appeared, so the click on the closed panel did not reach the copying.
    EXPECT_EQ(feedback.lines.size(), 1u);
    // Reopening has to make the button work again, now with the new role's name instead of the one
    // copied before.
    show(R"({"nickname": "Bo"})");
    advance(2000);
    panel()->copyBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(rt::toString(rt::Clipboard::getInstance()->getData(rt::ClipboardFormats::TEXT_FORMAT)).toUtf8(), "Bo");
}

}  // namespace
