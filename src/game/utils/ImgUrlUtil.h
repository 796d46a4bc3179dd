#pragma once
// The relative URLs of image, animation and background files on the content server:
// "assets/img/" + one folder per kind + the asset's name + the kind's extension. Some kinds
// lower-case the name; portraits come from "assets/img/portraits/outside/" when the language
// is "jp". getWorldItem and getCity are made absolute against the resource server.
//
// The operations that lower-case their argument fail with the null-reference error for a null
// argument; the others write a null argument as "null". A name that a reply may leave out goes
// through ifNamed, so that a missing name costs its picture alone:
//
//   loader->loadElement(ImgUrlUtil::ifNamed(&ImgUrlUtil::getImage, candidate->header, u"png"));
#include <cstdint>
#include <utility>

#include "rt/String.h"

namespace game::utils {

class ImgUrlUtil {
public:
    static rt::String getSeaImage(const rt::String& value);
    static rt::String getTalkImage(const rt::String& value);
    static rt::String getFightSkill(const rt::String& state);
    static rt::String getFightEffect(const rt::String& state);
    static rt::String getFightState(const rt::String& state);
    static rt::String getBossFight(const rt::String& mode);
    static rt::String getBoss(const rt::String& mode);
    // A name, not a path: "fight_bg" + value.
    static rt::String getSceneBgName(const rt::String& value);
    static rt::String getFightSceneBg(const rt::String& mode);
    static rt::String getBg(const rt::String& mode);
    static rt::String getFightBg(const rt::String& mode);
    static rt::String getFightShip(const rt::String& mode);
    static rt::String getStoryBg(const rt::String& storyName, bool isSmall = false);
    static rt::String getAdImgByLanguage(const rt::String& name);
    static rt::String getAdImg(const rt::String& name);
    static rt::String getWindowNPC(const rt::String& name);
    static rt::String getActivityIcon(const rt::String& type);
    static rt::String getIcon(const rt::String& type);
    static rt::String getLegionPic(std::int32_t n);
    static rt::String getShipSeOrWnImg(const rt::String& name, const rt::String& fw = u"wn");
    // For a path below "assets/img/" without extension: "_wn" added to ship paths, and
    // "portraits/55/outside" turned into "portraits/outside/55".
    static rt::String getTargetImg(const rt::String& value);
    static rt::String getCardImg(const rt::String& id);
    static rt::String getShipImg(const rt::String& id);
    static rt::String getDiscoverPic(const rt::String& id);
    static rt::String getGeneral120Pic(const rt::String& id);
    static rt::String getMiraclesPic(const rt::String& id);
    static rt::String getGeneralPic(const rt::String& id);
    static rt::String getGoodPic(const rt::String& name);
    static rt::String getBattleDlgHeadPic(const rt::String& id);
    static rt::String getSkillPic(const rt::String& id);
    static rt::String getUnchartedImage(const rt::String& name, const rt::String& type = u"png");
    static rt::String getImage(const rt::String& name, const rt::String& type = u"png");
    static rt::String getGeneralBody(std::int32_t n);
    static rt::String getWorldItem(const rt::String& name);
    static rt::String getCity(const rt::String& templete);

    // The URL that getter gives for name and the further arguments, or the empty text (no
    // picture: a GameLoader given it loads nothing) when name is null or empty.
    template <class... Params, class... Args>
    static rt::String ifNamed(rt::String (*getter)(const rt::String&, Params...), const rt::String& name,
                              Args&&... args) {
        return name.isEmpty() ? rt::String::empty() : getter(name, std::forward<Args>(args)...);
    }
};

}  // namespace game::utils
