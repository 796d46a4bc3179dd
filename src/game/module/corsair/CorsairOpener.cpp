// The corsair scene's opener, registered with the UI manager's opener table.
#include "game/module/corsair/CorsairOpener.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/corsair/ICorsair.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/common/OpenerCall.h"

namespace game::module::corsair {

namespace {

using common::UIManager;

// A row of data for the opener table, found again by its key; showCorsair passes the same string,
// so the two must change together.
const UIManager::Opener corsairOpener{UIManager::OpenerRow{
    .key = u"corsair",
    .libraries = {{u"corsairView", u"0020165"}, {u"corsair", u"0020164"}},
    .className = common::Constants::MN_CORSAIR,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::CORSAIR,
    .slot = UIManager::slot(&UIManager::Modules::corsair),
    .skip = UIManager::skipInScene(common::SceneName::CORSAIR),
    .libraryRows =
        [](UIManager&, bool loaded) {
            // Once the libraries are loaded the row asks for nothing more.
            if (loaded) return std::vector<UIManager::OpenerLibrary>{};
            // The fight-skill image the corsair's battles show, by its own name.
            UIManager::OpenerLibrary skill;
            // One string serves as key, caption and the argument of getFightSkill, which keeps the
            // three in step.
            skill.key = skill.caption = com::norrik::utils::MyString::toFirstUpperCase(u"skill1");
            skill.url = utils::ImgUrlUtil::getFightSkill(skill.key);
            skill.version = UIManager::resVersion(u"fightSkill");
            // The two pairs repeat those in .libraries above, with the image added at the end; a
            // library renamed in one place needs the same change in the other.
            return std::vector<UIManager::OpenerLibrary>{UIManager::libraryOf({u"corsairView", u"0020165"}),
                                                         UIManager::libraryOf({u"corsair", u"0020164"}), skill};
        },
}};

}  // namespace

// Goes through the shared opener path, so the row's skip rule and libraries apply to callers too.
void showCorsair() { common::opener::show("showCorsair", u"corsair"); }

}  // namespace game::module::corsair
