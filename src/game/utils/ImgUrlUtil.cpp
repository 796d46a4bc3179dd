/*
 * Builds resource paths by joining a fixed folder, a name and an extension. The helpers at the top
 * hold the shared rules: part and lower settle what a null or mixed-case name gives, and portraits
 * picks the folder by language. A getter's choice between part and lower thus decides whether a
 * null name yields a path or an error. The getters keep no state, but those that depend on the
 * language read it at each call, so the same name can give another path after a change.
 */
#include "game/utils/ImgUrlUtil.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "rt/Object.h"
#include "rt/Value.h"

namespace game::utils {

namespace {

using game::common::CommonNew;

// A joined part as the platform writes it: a null text is "null".
rt::String part(const rt::String& s) { return s.isNull() ? rt::String(u"null") : s; }

// The argument in lower case; a null argument fails as the platform's method call on null.
rt::String lower(const rt::String& s) {
    // Unlike part, this stops the call, so no path with "null" in place of the name comes out of
    // it.
    if (s.isNull()) rt::throwNullReference();
    return s.toLowerCase();
}

bool isJapanese() { return CommonNew::language() == rt::String(CommonNew::JP); }

// The size brings its own closing slash: "55/" gives "assets/img/portraits/outside/55/" in
// Japanese and "assets/img/portraits/55/" otherwise.
rt::String portraits(const char16_t* size) {
    return rt::String(isJapanese() ? u"assets/img/portraits/outside/" : u"assets/img/portraits/") + size;
}

}  // namespace

rt::String ImgUrlUtil::getSeaImage(const rt::String& value) { return u"assets/img/seaBg/" + part(value) + u".jpg"; }
rt::String ImgUrlUtil::getTalkImage(const rt::String& value) { return u"assets/img/talk/" + part(value) + u".jpg"; }
rt::String ImgUrlUtil::getFightSkill(const rt::String& state) {
    return u"assets/img/fight/skill/" + part(state) + u".swf";
}
rt::String ImgUrlUtil::getFightEffect(const rt::String& state) {
    return u"assets/img/fight/effect/" + part(state) + u".swf";
}
rt::String ImgUrlUtil::getFightState(const rt::String& state) {
    return u"assets/img/fight/state/" + part(state) + u".swf";
}
rt::String ImgUrlUtil::getBossFight(const rt::String& mode) { return u"assets/img/boss/" + part(mode) + u"_F.swf"; }
rt::String ImgUrlUtil::getBoss(const rt::String& mode) { return u"assets/img/boss/" + part(mode) + u".swf"; }
rt::String ImgUrlUtil::getSceneBgName(const rt::String& value) { return u"fight_bg" + part(value); }
// The file name comes from getSceneBgName, so mode "3" gives "assets/img/fight/bg/fight_bg3.swf".
// A change to that prefix changes these paths too.
rt::String ImgUrlUtil::getFightSceneBg(const rt::String& mode) {
    return u"assets/img/fight/bg/" + getSceneBgName(mode) + u".swf";
}
rt::String ImgUrlUtil::getBg(const rt::String& mode) { return u"assets/img/bg/" + part(mode) + u".swf"; }
rt::String ImgUrlUtil::getFightBg(const rt::String& mode) { return u"assets/img/fight/" + part(mode) + u".swf"; }
rt::String ImgUrlUtil::getFightShip(const rt::String& mode) { return u"assets/img/ships/" + part(mode) + u".swf"; }

rt::String ImgUrlUtil::getStoryBg(const rt::String& storyName, bool isSmall) {
    // The size letter is joined before the lower-casing: "Intro" gives "intros.jpg" when small and
    // "introb.jpg" otherwise. A null name goes through part and gives "nulls.jpg" or "nullb.jpg".
    rt::String name = part(storyName) + (isSmall ? u"s" : u"b");
    return u"assets/img/story/" + name.toLowerCase() + u".jpg";
}

rt::String ImgUrlUtil::getAdImgByLanguage(const rt::String& name) {
    return u"assets/language/" + part(CommonNew::language()) + u"/img/ad/" + part(name) + u".jpg";
}
rt::String ImgUrlUtil::getAdImg(const rt::String& name) { return u"assets/img/ad/" + part(name) + u".jpg"; }

rt::String ImgUrlUtil::getWindowNPC(const rt::String& name) {
    // The language changes the file type as well as the folder: a PNG picture for Japanese, an SWF
    // otherwise. The caller's loader has to cope with both.
    if (isJapanese()) return u"assets/img/portraits/outside/" + part(name) + u".png";
    return u"assets/img/portraits/" + part(name) + u".swf";
}

rt::String ImgUrlUtil::getActivityIcon(const rt::String& type) {
    return u"assets/img/activity/" + part(type) + u".png";
}
rt::String ImgUrlUtil::getIcon(const rt::String& type) { return u"assets/img/icons/" + part(type) + u".png"; }
rt::String ImgUrlUtil::getLegionPic(std::int32_t n) {
    return u"assets/img/legionBadge/" + rt::numberToString(n) + u".jpg";
}

// Only the name is lower-cased, while fw goes in as given. "DD01" with the default gives
// "assets/img/ships/dd01_wn.png".
rt::String ImgUrlUtil::getShipSeOrWnImg(const rt::String& name, const rt::String& fw) {
    return u"assets/img/ships/" + lower(name) + u"_" + part(fw) + u".png";
}

rt::String ImgUrlUtil::getTargetImg(const rt::String& value) {
    // Checked at the start because the steps below search and extend the text.
    if (value.isNull()) rt::throwNullReference();
    rt::String path = value;
    // "ships/DD01" becomes "ships/DD01_wn" here and ends as "assets/img/ships/dd01_wn.png". Both
    // tests see the text in its given case, since lower-casing comes last.
    if (com::norrik::utils::MyString::hasMaskString(path, u"ships")) path += u"_wn";
    if (com::norrik::utils::MyString::hasMaskString(path, u"portraits/55/outside")) {
        // Moves the size folder behind "outside", the order that portraits builds:
        // "portraits/55/outside/A1" ends as "assets/img/portraits/outside/55/a1.png".
        path = com::norrik::utils::MyStringUtils::getInstance()->replace(path, u"portraits/55/outside",
                                                                         u"portraits/outside/55");
    }
    return u"assets/img/" + path.toLowerCase() + u".png";
}

rt::String ImgUrlUtil::getCardImg(const rt::String& id) { return u"assets/img/card/" + lower(id) + u".png"; }
rt::String ImgUrlUtil::getShipImg(const rt::String& id) { return u"assets/img/ships/" + lower(id) + u".png"; }
rt::String ImgUrlUtil::getDiscoverPic(const rt::String& id) {
    return u"assets/img/discover/" + lower(id) + u".jpg";
}
rt::String ImgUrlUtil::getGeneral120Pic(const rt::String& id) { return portraits(u"120/") + lower(id) + u".png"; }
rt::String ImgUrlUtil::getMiraclesPic(const rt::String& id) {
    return u"assets/img/miracles/" + lower(id) + u".jpg";
}
rt::String ImgUrlUtil::getGeneralPic(const rt::String& id) { return portraits(u"55/") + lower(id) + u".png"; }
// This folder is the one ImgCache::urlString names, so pictures loaded through ImgCache from these
// URLs also get a fragment version. The two texts have to change together.
rt::String ImgUrlUtil::getGoodPic(const rt::String& name) { return u"assets/img/items/" + lower(name) + u".png"; }
rt::String ImgUrlUtil::getBattleDlgHeadPic(const rt::String& id) {
    return portraits(u"200/") + lower(id) + u".png";
}
rt::String ImgUrlUtil::getSkillPic(const rt::String& id) { return u"assets/img/skills/" + lower(id) + u".png"; }

// The extension is used as given: "Map1" with type "JPG" gives "map1.JPG".
rt::String ImgUrlUtil::getUnchartedImage(const rt::String& name, const rt::String& type) {
    return u"assets/img/uncharted/" + lower(name) + u"." + part(type);
}
rt::String ImgUrlUtil::getImage(const rt::String& name, const rt::String& type) {
    return u"assets/img/" + lower(name) + u"." + part(type);
}

rt::String ImgUrlUtil::getGeneralBody(std::int32_t n) {
    return u"assets/swf/createRole/Body" + rt::numberToString(n) + u".swf";
}

// The name keeps its case, and a null one gives "null.jpg". The query text is joined before
// getHttpUrl is called, so it is part of the path handed over.
rt::String ImgUrlUtil::getWorldItem(const rt::String& name) {
    return CommonNew::getHttpUrl(u"assets/img/world/" + part(name) + u".jpg?=2");
}
rt::String ImgUrlUtil::getCity(const rt::String& templete) {
    return CommonNew::getHttpUrl(u"assets/img/city/" + part(templete) + u".swf");
}

}  // namespace game::utils
