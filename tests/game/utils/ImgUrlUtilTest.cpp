// The asset URL scheme: one row per rule, Japanese portrait folders, and the absolute forms.
#include <gtest/gtest.h>

#include <functional>

#include "game/common/CommonNew.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/Error.h"

namespace {

using game::common::CommonNew;
using game::utils::ImgUrlUtil;

// One row of the table in EveryRule. The call sits in build and not as a ready string, because the
// result depends on the language set just before the row is checked.
struct Rule {
    // Printed when the row does not match. Rows that call the same function twice carry a suffix
    // such as "jp" or "small", so a failure points to one row.
    const char* name;
    // Set before build runs. The jp rows expect an extra outside folder in portrait paths, and the
    // kr row of getAdImgByLanguage expects its code inside the path, while getAdImg ignores it.
    const char16_t* language;
    std::function<rt::String()> build;
    const char16_t* expected;
};

// Walks the whole table with EXPECT and not ASSERT, so one wrong row does not hide the rows after
// it.
TEST(ImgUrlUtilTest, EveryRule) {
    using U = ImgUrlUtil;
    // Rows do not depend on each other's order, since each names its own language. The
    // getTargetImg rows show two independent tests on the text: "portraits/55/outside/ships" has
    // its folders swapped to portraits/outside/55 and, because it also contains "ships", gets _wn
    // before .png. The getStoryBg null row gives "nulls.jpg": the missing name reads as "null",
    // then comes the s of the small form, where the large form has b.
    const Rule rules[] = {
        {"getSeaImage", u"zh_cn", [] { return U::getSeaImage(u"Sea1"); }, u"assets/img/seaBg/Sea1.jpg"},
        {"getTalkImage", u"zh_cn", [] { return U::getTalkImage(u"T2"); }, u"assets/img/talk/T2.jpg"},
        {"getFightSkill", u"zh_cn", [] { return U::getFightSkill(u"Fire"); }, u"assets/img/fight/skill/Fire.swf"},
        {"getFightEffect", u"zh_cn", [] { return U::getFightEffect(u"Hit"); }, u"assets/img/fight/effect/Hit.swf"},
        {"getFightState", u"zh_cn", [] { return U::getFightState(u"Stun"); }, u"assets/img/fight/state/Stun.swf"},
        {"getBossFight", u"zh_cn", [] { return U::getBossFight(u"Kraken"); }, u"assets/img/boss/Kraken_F.swf"},
        {"getBoss", u"zh_cn", [] { return U::getBoss(u"Kraken"); }, u"assets/img/boss/Kraken.swf"},
        {"getSceneBgName", u"zh_cn", [] { return U::getSceneBgName(u"3"); }, u"fight_bg3"},
        {"getFightSceneBg", u"zh_cn", [] { return U::getFightSceneBg(u"3"); }, u"assets/img/fight/bg/fight_bg3.swf"},
        {"getBg", u"zh_cn", [] { return U::getBg(u"Port"); }, u"assets/img/bg/Port.swf"},
        {"getFightBg", u"zh_cn", [] { return U::getFightBg(u"Sea"); }, u"assets/img/fight/Sea.swf"},
        {"getFightShip", u"zh_cn", [] { return U::getFightShip(u"ShipA01"); }, u"assets/img/ships/ShipA01.swf"},
        {"getStoryBg", u"zh_cn", [] { return U::getStoryBg(u"Story1"); }, u"assets/img/story/story1b.jpg"},
        {"getStoryBg small", u"zh_cn", [] { return U::getStoryBg(u"Story1", true); }, u"assets/img/story/story1s.jpg"},
        {"getStoryBg null", u"zh_cn", [] { return U::getStoryBg(rt::String(), true); }, u"assets/img/story/nulls.jpg"},
        {"getAdImgByLanguage", u"kr", [] { return U::getAdImgByLanguage(u"Ad1"); }, u"assets/language/kr/img/ad/Ad1.jpg"},
        {"getAdImg", u"kr", [] { return U::getAdImg(u"Ad1"); }, u"assets/img/ad/Ad1.jpg"},
        {"getWindowNPC", u"zh_cn", [] { return U::getWindowNPC(u"Npc1"); }, u"assets/img/portraits/Npc1.swf"},
        {"getWindowNPC jp", u"jp", [] { return U::getWindowNPC(u"Npc1"); }, u"assets/img/portraits/outside/Npc1.png"},
        {"getActivityIcon", u"zh_cn", [] { return U::getActivityIcon(u"Gift"); }, u"assets/img/activity/Gift.png"},
        {"getIcon", u"zh_cn", [] { return U::getIcon(u"Gold"); }, u"assets/img/icons/Gold.png"},
        {"getLegionPic", u"zh_cn", [] { return U::getLegionPic(12); }, u"assets/img/legionBadge/12.jpg"},
        {"getShipSeOrWnImg", u"zh_cn", [] { return U::getShipSeOrWnImg(u"ShipA01"); }, u"assets/img/ships/shipa01_wn.png"},
        {"getShipSeOrWnImg se", u"zh_cn", [] { return U::getShipSeOrWnImg(u"ShipA01", u"se"); }, u"assets/img/ships/shipa01_se.png"},
        {"getTargetImg ships", u"zh_cn", [] { return U::getTargetImg(u"ships/Boat"); }, u"assets/img/ships/boat_wn.png"},
        {"getTargetImg portraits", u"zh_cn", [] { return U::getTargetImg(u"portraits/55/outside/X"); }, u"assets/img/portraits/outside/55/x.png"},
        {"getTargetImg plain", u"zh_cn", [] { return U::getTargetImg(u"Items/Rum"); }, u"assets/img/items/rum.png"},
        // the tests look at the text as given, before it is lower-cased
        {"getTargetImg Ships", u"zh_cn", [] { return U::getTargetImg(u"Ships/Boat"); }, u"assets/img/ships/boat.png"},
        {"getTargetImg Portraits", u"zh_cn", [] { return U::getTargetImg(u"Portraits/55/Outside/X"); }, u"assets/img/portraits/55/outside/x.png"},
        // only the first occurrence is moved
        {"getTargetImg portraits twice", u"zh_cn", [] { return U::getTargetImg(u"portraits/55/outside/portraits/55/outside/A"); }, u"assets/img/portraits/outside/55/portraits/55/outside/a.png"},
        {"getTargetImg ship portrait", u"zh_cn", [] { return U::getTargetImg(u"portraits/55/outside/ships"); }, u"assets/img/portraits/outside/55/ships_wn.png"},
        {"getCardImg", u"zh_cn", [] { return U::getCardImg(u"Card7"); }, u"assets/img/card/card7.png"},
        {"getShipImg", u"zh_cn", [] { return U::getShipImg(u"ShipA01"); }, u"assets/img/ships/shipa01.png"},
        {"getDiscoverPic", u"zh_cn", [] { return U::getDiscoverPic(u"D1"); }, u"assets/img/discover/d1.jpg"},
        {"getGeneral120Pic", u"zh_cn", [] { return U::getGeneral120Pic(u"P01"); }, u"assets/img/portraits/120/p01.png"},
        {"getGeneral120Pic jp", u"jp", [] { return U::getGeneral120Pic(u"P01"); }, u"assets/img/portraits/outside/120/p01.png"},
        {"getMiraclesPic", u"zh_cn", [] { return U::getMiraclesPic(u"M1"); }, u"assets/img/miracles/m1.jpg"},
        {"getGeneralPic", u"zh_cn", [] { return U::getGeneralPic(u"P01"); }, u"assets/img/portraits/55/p01.png"},
        {"getGeneralPic jp", u"jp", [] { return U::getGeneralPic(u"P01"); }, u"assets/img/portraits/outside/55/p01.png"},
        {"getGoodPic", u"zh_cn", [] { return U::getGoodPic(u"Rum"); }, u"assets/img/items/rum.png"},
        {"getBattleDlgHeadPic", u"zh_cn", [] { return U::getBattleDlgHeadPic(u"P01"); }, u"assets/img/portraits/200/p01.png"},
        {"getBattleDlgHeadPic jp", u"jp", [] { return U::getBattleDlgHeadPic(u"P01"); }, u"assets/img/portraits/outside/200/p01.png"},
        {"getSkillPic", u"zh_cn", [] { return U::getSkillPic(u"S1"); }, u"assets/img/skills/s1.png"},
        {"getUnchartedImage", u"zh_cn", [] { return U::getUnchartedImage(u"Grid"); }, u"assets/img/uncharted/grid.png"},
        {"getUnchartedImage jpg", u"zh_cn", [] { return U::getUnchartedImage(u"Grid", u"jpg"); }, u"assets/img/uncharted/grid.jpg"},
        {"getImage", u"zh_cn", [] { return U::getImage(u"Logo"); }, u"assets/img/logo.png"},
        {"getImage jpg", u"zh_cn", [] { return U::getImage(u"Logo", u"jpg"); }, u"assets/img/logo.jpg"},
        {"getGeneralBody", u"zh_cn", [] { return U::getGeneralBody(3); }, u"assets/swf/createRole/Body3.swf"},
        {"getWorldItem", u"zh_cn", [] { return U::getWorldItem(u"Map1"); }, u"http://res.example.com/assets/img/world/Map1.jpg?=2"},
        {"getCity", u"zh_cn", [] { return U::getCity(u"C1"); }, u"http://res.example.com/assets/img/city/C1.swf"},
    };
    CommonNew::resServer() = u"http://res.example.com/";
    for (const Rule& rule : rules) {
        // Has to come before build, which reads the current language when it is called. Swapping
        // the two steps would test each row under the language of the row before it.
        CommonNew::setLanguage(rule.language);
        EXPECT_EQ(rule.build(), rt::String(rule.expected)) << rule.name;
    }
}

// Holds only while no resource server is set; the value that EveryRule assigns would appear in
// front of both paths. The "?=2" ending of getWorldItem does not depend on the server and stays in
// the relative form.
TEST(ImgUrlUtilTest, AbsoluteFormsWithoutResourceServerStayRelative) {
    EXPECT_EQ(ImgUrlUtil::getWorldItem(u"Map1"), rt::String(u"assets/img/world/Map1.jpg?=2"));
    EXPECT_EQ(ImgUrlUtil::getCity(u"C1"), rt::String(u"assets/img/city/C1.swf"));
}

// A null name joined into a path becomes the text "null", whereas lower-casing a null name throws.
// A function that starts or stops lower-casing its name therefore changes sides in this test.
TEST(ImgUrlUtilTest, NullNamesFailOnlyWhereTheNameIsLowerCased) {
    // Default-constructed, which makes it a null string and not an empty one; that is why the
    // paths below contain "null".
    const rt::String none;
    EXPECT_EQ(ImgUrlUtil::getBoss(none), rt::String(u"assets/img/boss/null.swf"));
    EXPECT_EQ(ImgUrlUtil::getIcon(none), rt::String(u"assets/img/icons/null.png"));
    // Thirteen calls, held as functions so that nothing throws while the list is built. They
    // capture none by reference, which works because it lives until the end of the test.
    // getStoryBg also gives a lower-case name but is left out: its table row shows that it accepts
    // null.
    const std::function<rt::String()> lowered[] = {
        [&] { return ImgUrlUtil::getShipSeOrWnImg(none); }, [&] { return ImgUrlUtil::getTargetImg(none); },
        [&] { return ImgUrlUtil::getCardImg(none); },       [&] { return ImgUrlUtil::getShipImg(none); },
        [&] { return ImgUrlUtil::getDiscoverPic(none); },   [&] { return ImgUrlUtil::getGeneral120Pic(none); },
        [&] { return ImgUrlUtil::getMiraclesPic(none); },   [&] { return ImgUrlUtil::getGeneralPic(none); },
        [&] { return ImgUrlUtil::getGoodPic(none); },       [&] { return ImgUrlUtil::getBattleDlgHeadPic(none); },
        [&] { return ImgUrlUtil::getSkillPic(none); },      [&] { return ImgUrlUtil::getUnchartedImage(none); },
        [&] { return ImgUrlUtil::getImage(none); },
    };
    // The exception has to rise inside EXPECT_THROW, so the call is made here. The type is checked
    // too: another kind of exception would fail the test.
    for (const auto& f : lowered) EXPECT_THROW(f(), rt::TypeError);
}

}  // namespace
