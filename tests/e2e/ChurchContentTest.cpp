// The church's blessing content as the client bundles it: the static blessing and priest tables
// read through the real parsers (the kinds of every rarity, both types, kinds built from
// fragments, effects of known names only), and each blessing cell built from the bundled
// Church.xml, church library, styles and English texts with no missing skin, style key or
// "error id_" text.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <vector>
#include <string>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/module/church/BlessFragmentItem.h"
#include "game/module/church/BlessListItem.h"
#include "game/module/church/ItemBless.h"
#include "game/module/church/PriestListItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/PriestsVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/ButtonLabel.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using namespace game::vo::church;
using game::utils::HashMap;

// Parses the bundled church tables and builds the church's cells from the bundled layouts, so a
// gap between content and code fails here. Set-up loads styles, libraries, English texts and
// layouts, then puts the tables in place and has StaticData parse them. The tests read kinds and
// priests back from that shared singleton, turn small JSON replies into value objects and hand
// these to cells on the stage. Missing content shows in the fixture's log lines or its list of
// missing texts, which two of the tests check at their end.
class ChurchContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        pugi::xml_document language;
        // A fatal failure in SetUp keeps the test body from running, so an unreadable language
        // file is reported here and not as a long run of missing texts.
        ASSERT_TRUE(language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str()));
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        using game::common::Constants;
        Constants::UIC_CHURCH() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml"));
        Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        // Both tables must be in the resource before initStaticData() runs, because the parsed
        // kinds and priests the tests look up come from them.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = table("items.json");
        res->json[u"PriestStaticData"] = table("priest.json");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    static rt::Value table(const char* file) {
        // The view points into the bytes just read, so the parse has to stay in the same full
        // expression; a view kept in a local could outlive them.
        return rt::JSON::parse(std::string_view(testsupport::readFileBytes(testsupport::bundledContent() / "static" / file)));
    }
    static rt::Ref<HashMap> kinds() { return game::common::StaticData::getInstance()->blessStaticData(); }
    // The lines logged since `from`, but the item pictures (this fixture serves no files).
    std::vector<std::string> logsSince(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < logs().size(); ++i)
            if (logs()[i].find("URL: assets/img/items/") == std::string::npos) out.push_back(logs()[i]);
        return out;
    }
    // The log is checked from the mark on, but the missing texts are checked as a whole, so one
    // noted before the mark fails the test too. Only the first entry of each is printed.
    void expectClean(std::size_t logsBefore) {
        const auto lines = logsSince(logsBefore);
        EXPECT_TRUE(lines.empty()) << (lines.empty() ? "" : lines.front());
        EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());
    }
    // The ASSERT leaves this helper alone: a null field is recorded as a failure, and the calling
    // test goes on to its next check.
    static void expectNoErrorText(const rt::Ref<game::display::GameTextField>& t) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->htmlText().toUtf8().find("error id_"), std::string::npos) << t->htmlText().toUtf8();
    }
};

TEST_F(ChurchContentTest, TheBundledTablesHoldEveryKindTheChurchShows) {
    auto table = kinds();
    ASSERT_TRUE(table);
    ASSERT_GT(table->length(), 0);
    const std::set<std::u16string> known(BlessEffectVO::EFFECTS.begin(), BlessEffectVO::EFFECTS.end());
    std::set<std::int32_t> rarities;
    std::set<std::uint32_t> types;
    std::set<std::u16string> effects;
    bool fragments = false;
    // The cast is asserted before the trace reads item_id; from there on, each failure in the loop
    // names the kind it belongs to.
    for (const rt::Value& v : table->arr()->items()) {
        auto k = v.as<BlessBasicVO>();
        ASSERT_TRUE(k);
        SCOPED_TRACE(k->item_id);
        rarities.insert(k->rare);
        types.insert(k->type);
        // One kind with a fragment price is enough; the flag is checked after the loop.
        fragments = fragments || k->fragments > 0;
        // A kind with an empty effect list fails here, before the loop below could pass over it
        // without checking anything.
        ASSERT_TRUE(k->effects && k->effects->length() > 0);
        for (const rt::Value& e : k->effects->items()) {
            auto effect = e.as<BlessEffectVO>();
            ASSERT_TRUE(effect);
            EXPECT_TRUE(known.count(std::u16string(effect->effect.data()))) << effect->effect.toUtf8();
            effects.insert(effect->effect.data());
        }
        // The owned form of the kind composes a text from the English table.
        auto owned = BlessVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            R"({"item_id":)" + std::to_string(k->item_id) + R"(,"effects":)" +
            rt::JSON::stringifyUtf8(rt::Value(k->effects)) + "}")));
        // The JSON above carries only the id and the effects, so the rarity has to be looked up
        // from the static kind by item_id. The cast is there because the table's rarity is signed
        // and the owned one unsigned.
        EXPECT_EQ(owned->rare(), static_cast<std::uint32_t>(k->rare));
        EXPECT_FALSE(owned->effectString().isEmpty());
    }
    // The sets are compared whole, so a rarity added to the table, such as 7, fails just as a lost
    // one does, and this list must change with the content.
    EXPECT_EQ(rarities, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 10}));
    EXPECT_EQ(types, (std::set<std::uint32_t>{0, 1}));
    EXPECT_TRUE(fragments);
    // These four must each occur in some kind; other known effects may be absent from the table.
    for (const char16_t* e : {u"EFFECT_ATTACK_ADD", u"EFFECT_SPEED_MULTIPLY", u"EFFECT_ANTI_CRIT_RATE_ADD", u"EFFECT_ACQUIRE_SCORE_ADD"})
        EXPECT_TRUE(effects.count(e)) << rt::String(e).toUtf8();
    // Checked after the loop, since composing each effectString() is what looks the texts up.
    EXPECT_TRUE(config->missingTexts.empty()) << (config->missingTexts.empty() ? "" : config->missingTexts[0].toUtf8());

    auto priests = game::common::StaticData::getInstance()->priestStaticData();
    ASSERT_TRUE(priests);
    for (int id = 1; id <= 5; ++id) {
        // The priests are keyed by text, not by number: priest 3 is found under "id3".
        auto p = priests->getValueByKey(rt::Value(u"id" + rt::numberToString(id))).as<PriestsVO>();
        ASSERT_TRUE(p) << id;
        EXPECT_FALSE(p->title.isEmpty());
        // A reply's priest shows the bundled texts.
        auto replied = PriestsVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            R"({"id":)" + std::to_string(id) + R"(,"title":"from the reply"})")));
        // The reply sends a title of its own, so equal titles prove that the table's text wins
        // over the one sent.
        EXPECT_EQ(replied->title, p->title);
    }
}

// A priest's gold button of the bundled layout says what it does, in each language, its words
// whole in the button's fixed width.
TEST_F(ChurchContentTest, APriestsGoldButtonSaysItPaysInGoldWholeInBothLanguages) {
    for (const auto& [language, label] : {std::pair{"en", "Use gold"}, std::pair{"zh_cn", "金币祝福"}}) {
        SCOPED_TRACE(language);
        // The texts are switched before the cell is made, and each pass makes a new cell, so no
        // label is carried over from the language before.
        loadContentTexts(language);
        auto cell = rt::make<game::module::church::PriestListItem>();
        stage()->addChild(cell);
        cell->setData(rt::Value(PriestsVO::getInstanceByObject(rt::JSON::parse(
            std::string_view(R"({"id":2,"require_golds":20,"is_allow_coins":true,"is_allow_golds":true})")))));
        ASSERT_TRUE(cell->goldBlessBtn && cell->goldBlessBtn->visible());
        EXPECT_EQ(cell->goldBlessBtn->label().toUtf8(), label);
        // The width is the same for both labels, so the button must not grow with its text;
        // labelWhole then checks that the words fit into it.
        EXPECT_EQ(cell->goldBlessBtn->width(), 65);
        EXPECT_TRUE(testsupport::labelWhole(*cell->goldBlessBtn));
        // Taken off so that the next language's cell stands on the stage alone.
        stage()->removeChild(cell);
    }
}

TEST_F(ChurchContentTest, EachCellBuildsFromTheBundledLayoutAndLibrary) {
    // The mark is taken after set-up, so only lines logged while the cells are built and run count
    // against the test.
    const std::size_t before = logs().size();
    auto priests = game::common::StaticData::getInstance()->priestStaticData();
    for (int id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        auto cell = rt::make<game::module::church::PriestListItem>();
        stage()->addChild(cell);
        auto p = PriestsVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            R"({"id":)" + std::to_string(id) + R"(,"require_golds":20,"is_allow_coins":true,"is_allow_golds":true})")));
        cell->setData(rt::Value(p));
        EXPECT_TRUE(cell->priest && cell->image() && cell->direction() && cell->goldBlessBtn);
        expectNoErrorText(cell->priestName);
        stage()->removeChild(cell);
    }
    // Every kind in the table goes through three cells: as a drawn blessing, as a fragment offer
    // and as an owned blessing. A picture missing for a single kind is therefore found under its
    // item_id.
    for (const rt::Value& v : kinds()->arr()->items()) {
        auto k = v.as<BlessBasicVO>();
        SCOPED_TRACE(k->item_id);
        auto drawn = rt::make<game::module::church::BlessListItem>();
        stage()->addChild(drawn);
        drawn->setData(rt::Value(BlessItemVO::getInstanceByObject(
            rt::JSON::parse(std::string_view(R"({"item_id":)" + std::to_string(k->item_id) + R"(,"blessing_id":1})")))));
        EXPECT_TRUE(drawn->picture().glow());
        expectNoErrorText(drawn->pickTxt);
        expectNoErrorText(drawn->sellTxt);
        stage()->removeChild(drawn);
        auto fragment = rt::make<game::module::church::BlessFragmentItem>();
        stage()->addChild(fragment);
        // This cell takes the table's own entry and not an object made from a reply. Kinds without
        // a fragment price are shown in it too, and must build just as well.
        fragment->setData(v);
        EXPECT_TRUE(fragment->picture().glow() && fragment->exChangeBtn);
        expectNoErrorText(fragment->nameText);
        expectNoErrorText(fragment->needFragmentText);
        stage()->removeChild(fragment);
        auto owned = rt::make<game::module::church::ItemBless>();
        stage()->addChild(owned);
        owned->setData(rt::Value(BlessVO::getInstanceByObject(rt::JSON::parse(std::string_view(
            R"({"item_id":)" + std::to_string(k->item_id) + R"(,"role_item_id":"r","level":2,"lock":true})")))));
        // The JSON sets lock to true, which is why the lock icon has to be visible and not merely
        // present.
        EXPECT_TRUE(owned->picture().glow() && owned->lockIcon && owned->lockIcon->visible());
        expectNoErrorText(owned->blessLVText);
        stage()->removeChild(owned);
    }
    // Time runs on before the check so that work the cells put off to a later frame or timer can
    // still log its failure; checking at once would miss it.
    advance(1000);
    expectClean(before);
}

}  // namespace
