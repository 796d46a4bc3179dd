// The unlock-movie settings and the tab settings read from feature layout elements.
#include "game/vo/feature/FeatureViewSettingVO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/vo/feature/FeatureViewTabSettingVO.h"
#include "rt/Array.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::vo::feature::FeatureViewSettingVO;
using game::vo::feature::FeatureViewTabSettingVO;

// Reads feature layout elements into settings objects, first from single elements made out of
// attribute text, then from small documents and from the bundled one. The helper here wraps the
// attributes in an element and builds one setting, while readAll walks a document and gives a
// collection by viewkey. The tests fix how each attribute is read when it is absent or malformed,
// and that tab settings keep scales which feature settings halve.
rt::Ref<FeatureViewSettingVO> setting(const std::string& attributes) {
    return rt::make<FeatureViewSettingVO>(rt::XML::parse(rt::String::fromUtf8("<feature " + attributes + "/>")));
}

// Turns the split scene list into plain strings for comparison. An absent scene attribute gives
// one empty entry, so the list has length 1 and not 0.
std::vector<std::string> scenes(const FeatureViewSettingVO& vo) {
    std::vector<std::string> out;
    for (const rt::Value& id : vo.sceneList()->items()) out.push_back(rt::toString(id).toUtf8());
    return out;
}

// Scales are stored at half the attribute's value, so "1.2" gives 0.6 and "3" gives 1.5. The three
// flags are true only for the text "1": "2" and "true" both read as false. leftTopScale and
// gameScale are numbers, and "true" gives 0 there.
TEST(FeatureViewSettingVOTest, ReadsItsAttributes) {
    struct Case {
        std::string attributes;
        double scaleX;
        bool showMovie, appX, appY;
        std::uint32_t gameScale, leftTopScale;
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {R"(scaleX="1.2" showMovie="1" scene="2|3")", 0.6, true, false, false, 0, 0, {"2", "3"}},
        {R"(showMovie="2" scene="0" appX="1" appY="1")", 0, false, true, true, 0, 0, {"0"}},
        {R"(appX="true" appY="2" leftTopScale="true" gameScale="0")", 0, false, false, false, 0, 0, {""}},
        {R"(gameScale="19" leftTopScale="1" scaleX="x")", std::nan(""), false, false, false, 19, 1, {""}},
        {"", 0, false, false, false, 0, 0, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto vo = setting(c.attributes);
        // NaN is unequal to itself, so the scale read from "x" needs a check of its own.
        if (std::isnan(c.scaleX))
            EXPECT_TRUE(std::isnan(vo->scaleX));
        else
            EXPECT_DOUBLE_EQ(vo->scaleX, c.scaleX);
        EXPECT_EQ(vo->showMovie(), c.showMovie);
        EXPECT_EQ(vo->appX, c.appX);
        EXPECT_EQ(vo->appY, c.appY);
        EXPECT_EQ(vo->gameScale, c.gameScale);
        EXPECT_EQ(vo->leftTopScale, c.leftTopScale);
        EXPECT_EQ(scenes(*vo), c.scenes);
    }
    auto full = setting(R"(viewkey="bottom_icon_church" x="4" y="5" scaleY="3" moveX="900" moveY="-7" labelID="L1")");
    EXPECT_EQ(full->viewkey, u"bottom_icon_church");
    EXPECT_EQ(full->x, 4);
    EXPECT_EQ(full->y, 5);
    EXPECT_EQ(full->scaleY, 1.5);
    EXPECT_EQ(full->moveX, 900);
    EXPECT_EQ(full->moveY, -7);
    EXPECT_EQ(full->labelID, u"L1");
    EXPECT_EQ(full->scene, u"");
}

// Three elements with two different keys leave two settings, and "a" has the moveX of its second
// element. A null document gives an empty collection. The tab's "1.5" stays 1.5, where a feature
// would hold 0.75.
TEST(FeatureViewSettingVOTest, ADocumentGivesOneSettingPerKeyAndTheTabScalesUnhalved) {
    auto document = rt::XML::parse(uR"(<Feature><features>
        <feature viewkey="a" moveX="1"/><feature viewkey="b"/><feature viewkey="a" moveX="2"/>
      </features><tab scaleX="1.5" scaleY="2"/></Feature>)");
    auto all = FeatureViewSettingVO::readAll(document);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[u"a"]->moveX, 2) << "a later element of a key replaces the earlier one";
    EXPECT_TRUE(FeatureViewSettingVO::readAll(nullptr).empty());
    auto tab = rt::make<FeatureViewTabSettingVO>(document->child(u"tab")->at(0));
    EXPECT_EQ(tab->scaleX, 1.5);
    EXPECT_EQ(tab->scaleY, 2);
}

TEST(FeatureViewSettingVOTest, TheBundledDocumentHasSettingsOfEveryKind) {
    auto document = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Feature.xml"));
    auto all = FeatureViewSettingVO::readAll(document);
    bool twoScenes = false, appX = false, gameScale = false;
    for (const auto& [key, vo] : all) {
        // Each flag gathers over all settings, so one matching element anywhere in the document is
        // enough.
        twoScenes |= vo->sceneList()->length() == 2;
        appX |= vo->appX;
        gameScale |= vo->gameScale != 0;
    }
    EXPECT_TRUE(twoScenes && appX && gameScale);
    rt::Ref<rt::XML> config = document->child(u"config")->at(0);
    ASSERT_TRUE(config);
    // A missing or unreadable attribute fails here too, since neither 0 nor NaN is greater than 0.
    for (const char16_t* name : {u"bgAlpha", u"width", u"height", u"stopTime"})
        EXPECT_GT(rt::toNumber(config->attribute(name)), 0) << rt::String(name).toUtf8();
}

}  // namespace
