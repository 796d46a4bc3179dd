// The role and fort tips of the guild battle: the sailors and life shares (no division by a zero
// total), the status line, the tag from the achievement table, the fixed sizes and a refill.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/GuildFortToolTip.h"
#include "game/module/navigate/RoleInfoToolTip.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace guildbattletipstest {

// Holds just the two tables the role tip looks names up in. Both loaders do nothing, so a table
// contains exactly the rows a test adds and an unknown id is sure to miss.
class Tables : public game::common::interfaces::IStaticData {
    RT_CLASS(Tables, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> achievementStaticData = rt::make<game::utils::HashMap>();
    rt::Ref<game::utils::HashMap> peeragesStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Registers both tables under their own names, so they can be found by name as well as through the
// C++ type. A renamed member needs its string here renamed too.
RT_DEFINE_CLASS(Tables, "guildbattletipstest.Tables") {
    c.var(u"achievementStaticData", &Tables::achievementStaticData)
        .var(u"peeragesStaticData", &Tables::peeragesStaticData);
}

}  // namespace guildbattletipstest

namespace {

using game::module::navigate::GuildFortToolTip;
using game::module::navigate::RoleInfoToolTip;
using game::vo::corps::CorpsBossInfoVO;
using game::vo::corps::CorpsFortVO;
using game::vo::main::RoleVO;

// Returns a reference to the model singleton's own pointer, so a value set through it is seen by
// whatever reads the same model, the tips included.
const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class GuildBattleTipsTest : public UiFixture {
protected:
    // Layout, texts and tables are all set before a test first asks for a tip, and the base
    // fixture runs before any of them. A test that needs other rows adds them to the tables later.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(R"(<GameUI><roleInfoToolTip>
            <text style="gameTextField" name="nickNameText"/><text style="gameTextField" name="levelText"/>
            <text style="gameTextField" name="guildtitleText"/><text style="gameTextField" name="forceText"/>
            <text style="gameTextField" name="tagText"/><text style="gameTextField" name="sailorText"/>
            </roleInfoToolTip><guildFortToolTip>
            <text style="gameTextField" name="nameText"/><text style="gameTextField" name="titleText"/>
            <text style="gameTextField" name="levelText"/><text style="gameTextField" name="rankText"/>
            <text style="gameTextField" name="lifeText"/><text style="gameTextField" name="statusText"/>
            </guildFortToolTip></GameUI>)");
        // Each text is different, so the words a tip shows tell which branch was taken: "Fallen",
        // "Open", "Held" and "No battle" come from four separate ids.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"040120", "Commoner"}, {"110822", "No guild"}, {"201329", "No tag"}, {"3000049", "Fallen"},
                 {"3000050", "Open"}, {"3000052", "Held"}, {"3000057", "No battle"}})
            setText(id, text);
        tables = rt::make<guildbattletipstest::Tables>();
        // The only row in the achievement table. Its task_id 40 is what a role's tag_id has to
        // match, and the angle brackets in the title make missing escaping visible in the
        // htmlText.
        auto tag = rt::make<game::vo::achievement::AchievementVO>();
        tag->task_id = 40;
        tag->title = u"Sea <Wolf>";
        tag->achieve_rare = 3;
        tables->achievementStaticData->add(rt::Value(tag));
        game::common::Common::staticData() = tables;
        // A world game object that is present counts as a running battle. The status test swaps it
        // for null to get the "No battle" line.
        mainVO()->guildWorldGameSimpleVO(rt::make<game::vo::main::WorldGameVO>());
    }
    // Peerage, guild title and tag are left at their defaults, so a role from here shows the
    // fallback texts until a test sets those fields.
    static rt::Ref<RoleVO> role(double left, double total) {
        auto r = rt::make<RoleVO>();
        r->nickname = u"Anna";
        r->level = 12;
        r->force = 3400;
        r->left_sailors = left;
        r->total_sailors = total;
        return r;
    }
    // The life is a double and can therefore be NaN, while the total is unsigned and can only be
    // zero or more. A fort is closed to entry unless the caller says otherwise.
    static rt::Ref<CorpsFortVO> fort(double life, std::uint32_t total, bool open = false) {
        auto f = rt::make<CorpsFortVO>();
        f->title = u"North Fort";
        f->is_allow_enter = open;
        f->boss = rt::make<CorpsBossInfoVO>();
        f->boss->life = life;
        f->boss->total_life = total;
        f->boss->level = 4;
        f->boss->rank = 2;
        // The boss's title sits in a nested object that has to be attached before the next line
        // can write through it.
        f->boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
        f->boss->bossSimpleVO()->title = u"Kraken";
        return f;
    }
    rt::Ref<guildbattletipstest::Tables> tables;
};

// The share is left / total * 100 with at most one decimal: 1 of 8 gives 12.5%, 2 of 3 gives
// 66.7%. None left of 40 is a real share and reads 0%, whereas a zero total or a NaN count gives
// an empty line.
TEST_F(GuildBattleTipsTest, TheSailorsShare) {
    struct Case {
        double left, total;
        const char16_t* line;
    } cases[] = {
        {0, 0, u""},  // no crew size: the line stays empty
        {5, 0, u""},
        {2, 2, u"100%"},
        {1, 8, u"12.5%"},
        {1, 3, u"33.3%"},
        {2, 3, u"66.7%"},
        {0, 40, u"0%"},
        {std::numeric_limits<double>::quiet_NaN(), 10, u""},
    };
    const auto& tip = RoleInfoToolTip::getInstance();
    // One tip is refilled for all rows, so the NaN row, which follows "0%", also proves that an
    // empty result wipes the previous text.
    for (const auto& c : cases) {
        tip->setData(role(c.left, c.total));
        EXPECT_EQ(tip->sailorText->text(), c.line) << c.left << " of " << c.total;
    }
}

// Fills the tip three times: with a bare role for the fallbacks, with the same role completed, and
// with null.
TEST_F(GuildBattleTipsTest, TheRoleLinesAndTheirDefaults) {
    auto peerage = rt::make<game::vo::main::PeerageSimpleVO>();
    peerage->level = 3;
    peerage->title = u"Baron";
    const auto& tip = RoleInfoToolTip::getInstance();
    auto r = role(1, 2);
    tip->setData(r);
    EXPECT_EQ(tip->nickNameText->text(), u"Anna");
    // The level stands in full-width brackets, written as escapes here, after the peerage title.
    // The peerage table is still empty at this point, so the title falls back to "Commoner".
    EXPECT_EQ(tip->levelText->text(), u"Commoner\uFF0812\uFF09") << "no peerage";
    EXPECT_EQ(tip->guildtitleText->text(), u"No guild");
    EXPECT_EQ(tip->forceText->text(), u"3400");
    EXPECT_EQ(tip->tagText->text(), u"No tag") << "tag 0 is not in the table";

    // The row arrives after the first fill has already shown the fallback, so the next fill must
    // look in the table again and not reuse its earlier miss.
    tables->peeragesStaticData->add(rt::Value(peerage));
    r->peerage_level = 3;
    r->guild_title = u"Corsairs & Co";
    r->tag_id = 40;
    tip->setData(r);
    EXPECT_EQ(tip->levelText->text(), u"Baron\uFF0812\uFF09");
    // Escaping shows only in htmlText(), where the ampersand reads as an entity; text() would give
    // the plain character whether or not the title was treated as markup.
    EXPECT_EQ(tip->guildtitleText->htmlText(), u"Corsairs &amp; Co") << "the guild's title is text, not markup";
    EXPECT_EQ(tip->tagText->htmlText(), u"<font color='#00a2ff'>Sea &lt;Wolf&gt;</font>")
        << "the title as text in the colour of its rarity";

    tip->setData(nullptr);
    // Walks over pointers to the tip's field references, so each of the six lines is checked
    // without copying a reference.
    for (const auto* f : {&tip->nickNameText, &tip->levelText, &tip->guildtitleText, &tip->forceText, &tip->tagText,
                          &tip->sailorText})
        EXPECT_EQ((*f)->text(), u"") << "no role clears the tip";
}

// The status is decided in a fixed order: no battle comes first, then an open fort, and only then
// the life, where zero is "Fallen" and anything above is "Held". So 0 of 1000 in an open fort
// reads "Open", and an open fort without a battle reads "No battle". NaN life counts as 0, while
// 300 of a zero total keeps its number and is still "Held".
TEST_F(GuildBattleTipsTest, TheFortsLifeAndStatus) {
    struct Case {
        double life;
        std::uint32_t total;
        bool open, battle;
        const char16_t *lifeLine, *status;
    } cases[] = {
        {500, 1000, false, true, u"500<font color='#00fe00'>(50%)</font>", u"Held"},
        {0, 1000, false, true, u"0<font color='#00fe00'>(0%)</font>", u"Fallen"},
        {0, 0, false, true, u"0<font color='#00fe00'>(0%)</font>", u"Fallen"},  // no total life: 0%, no division
        {300, 0, false, true, u"300<font color='#00fe00'>(0%)</font>", u"Held"},
        {1, 3, true, true, u"1<font color='#00fe00'>(33.3%)</font>", u"Open"},
        {0, 1000, true, true, u"0<font color='#00fe00'>(0%)</font>", u"Open"},
        {500, 1000, true, false, u"500<font color='#00fe00'>(50%)</font>", u"No battle"},
        {std::numeric_limits<double>::quiet_NaN(), 1000, false, true, u"0<font color='#00fe00'>(0%)</font>", u"Fallen"},
    };
    const auto& tip = GuildFortToolTip::getInstance();
    for (const auto& c : cases) {
        // The battle is set before the fill, because the status line is checked straight after
        // setData with no time passing in between.
        mainVO()->guildWorldGameSimpleVO(c.battle ? rt::make<game::vo::main::WorldGameVO>() : nullptr);
        tip->setData(fort(c.life, c.total, c.open));
        EXPECT_EQ(tip->lifeText->htmlText(), c.lifeLine) << c.life << " of " << c.total;
        EXPECT_EQ(tip->statusText->text(), c.status) << c.life << " of " << c.total;
    }
    // These lines come from the last row's fort. The first name is the fort's own title, the
    // second that of its boss, and the level and rank are the boss's too.
    EXPECT_EQ(tip->nameText->text(), u"North Fort");
    EXPECT_EQ(tip->titleText->text(), u"Kraken");
    EXPECT_EQ(tip->levelText->text(), u"Level.4");
    EXPECT_EQ(tip->rankText->text(), u"2");
}

// A missing boss stops the tip from appearing, yet the name is still filled in and the life line
// stays empty.
TEST_F(GuildBattleTipsTest, AFortWithoutABossShowsItsNameAndNoTip) {
    const auto& tip = GuildFortToolTip::getInstance();
    auto f = fort(10, 100);
    f->boss = nullptr;
    tip->setData(f);
    // Two seconds is twice the wait after which the other tests find a tip shown, so a tip that is
    // merely late would be caught.
    advance(2000);
    EXPECT_EQ(tip->nameText->text(), u"North Fort");
    EXPECT_EQ(tip->lifeText->text(), u"");
    EXPECT_FALSE(tip->isShow());
}

TEST_F(GuildBattleTipsTest, FixedSizesARefillAndOneTipOnTheView3Layer) {
    const auto& roleTip = RoleInfoToolTip::getInstance();
    const auto& fortTip = GuildFortToolTip::getInstance();
    EXPECT_EQ(roleTip, RoleInfoToolTip::getInstance());
    EXPECT_EQ(roleTip->parent().get(), ui->view3Layer.get());
    EXPECT_EQ(fortTip->parent().get(), ui->view3Layer.get());
    auto longName = role(1, 2);
    // Two hundred wide letters would stretch a background measured from its text, so equal sizes
    // for both names prove the size is fixed.
    longName->nickname = rt::String(std::u16string(200, u'W'));
    for (const auto& r : {role(1, 2), longName}) {
        roleTip->setData(r);
        EXPECT_EQ(roleTip->bgWidth(), 150);
        EXPECT_EQ(roleTip->bgHeight(), 140);
    }
    auto longFort = fort(1, 2);
    longFort->title = rt::String(std::u16string(200, u'W'));
    for (const auto& f : {fort(1, 2), longFort}) {
        fortTip->setData(f);
        EXPECT_EQ(fortTip->bgWidth(), 210);
        EXPECT_EQ(fortTip->bgHeight(), 115);
    }

    // The tip is given a second to appear before isShow() is read; nothing is claimed about the
    // moment right after setData.
    roleTip->setData(role(1, 2));
    advance(1000);
    EXPECT_TRUE(roleTip->isShow());
    auto other = role(1, 4);
    other->nickname = u"Ben";
    // Fills the tip while it is still shown. Afterwards it must be visible with the new role's
    // lines, 1 of 4 being 25%.
    roleTip->setData(other);
    advance(1000);
    EXPECT_TRUE(roleTip->isShow()) << "a second fill shows again";
    EXPECT_EQ(roleTip->nickNameText->text(), u"Ben");
    EXPECT_EQ(roleTip->sailorText->text(), u"25%");
    // Hiding is checked after a further second, so removeEvent() may take some time to put the tip
    // away.
    roleTip->removeEvent();
    advance(1000);
    EXPECT_FALSE(roleTip->isShow());
}

// Has no expectations of its own: it passes if nothing fails once both tips are dropped while on
// screen. Time runs on afterwards and the mouse moves, so a timer, tween or mouse handler still
// pointing at a dropped tip would be reached here.
TEST_F(GuildBattleTipsTest, DroppedWhileShown) {
    RoleInfoToolTip::getInstance()->setData(role(1, 2));
    GuildFortToolTip::getInstance()->setData(fort(1, 2));
    advance(1000);
    rt::Singletons::drop<RoleInfoToolTip>();
    rt::Singletons::drop<GuildFortToolTip>();
    advance(1000);
    input().move(5, 5);
    advance(1000);
}

}  // namespace
