// The sea chart's opener, registered with the UI manager's opener table.
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/navigate/NavigateShipLibrary.h"

#include <optional>

#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/navigate/INavigate.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::navigate {

namespace {

using common::UIManager;
using utils::Log;

// The flagship's image for the sea chart: the ship record of the role's flagship, under its
// name (none without a record).
std::optional<UIManager::OpenerLibrary> flagshipLibrary() {
    // Without a role there is no flagship to look up, so the chart opens without this picture.
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    if (!role) return std::nullopt;
    rt::Ref<vo::shipyard::ShipSimpleVO> ship;
    try {
        if (auto ships = common::StaticData::getInstance()->shipsStaticData())
            ship = ships->getValueByKey(rt::Value(role->flagship_id)).as<vo::shipyard::ShipSimpleVO>();
    } catch (const std::exception& e) {
        // A table that fails to read is only logged: ship stays null, so the branch below logs
        // once more and returns none, and the chart's opening goes on without the picture.
        Log::print(u"UIManager", u"navigate: the ship table does not read:", rt::String::fromUtf8(e.what()));
    }
    if (!ship) {
        Log::print(u"UIManager", u"navigate: no ship record for the flagship", role->flagship_id);
        return std::nullopt;
    }
    UIManager::OpenerLibrary image;
    // The ship's name serves as key, caption and image name alike, so the picture is found again
    // under the name in the ship record.
    image.key = image.caption = ship->name;
    image.url = utils::ImgUrlUtil::getFightShip(ship->name);
    image.version = UIManager::resVersion(u"fightUnits");
    return image;
}

// libraries and libraryRows name the same six libraries in the same order, so a changed name or
// version belongs in both. libraryRows exists beside the fixed list because two of its entries
// need code: the ship movie with its own caption and type, and the flagship's picture, which
// depends on the role at the time of opening.
const UIManager::Opener navigateOpener{UIManager::OpenerRow{
    .key = u"navigate",
    .libraries = {{u"mainHarborView", u"0020118"},
                  {u"mainHarbor", u"0020117"},
                  {u"navigateView", u"0020122"},
                  {u"worldMapView", nullptr},
                  {u"navigateShip", nullptr},
                  {u"navigate", u"0020121"}},
    .className = common::Constants::MN_NAVIGATE,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::NAVIGATE,
    .slot = UIManager::slot(&UIManager::Modules::navigate),
    .skip = UIManager::skipInScene(common::SceneName::NAVIGATE),
    .libraryRows =
        [](UIManager&, bool loaded) {
            // Once the libraries are loaded, no rows are handed back.
            if (loaded) return std::vector<UIManager::OpenerLibrary>{};
            std::vector<UIManager::OpenerLibrary> out{
                UIManager::libraryOf({u"mainHarborView", u"0020118"}),
                UIManager::libraryOf({u"mainHarbor", u"0020117"}), UIManager::libraryOf({u"navigateView", u"0020122"}),
                UIManager::libraryOf({u"worldMapView", nullptr}), navigateShipLibrary(), UIManager::libraryOf({u"navigate", u"0020121"})};
            // The flagship's picture goes last and only when its record was found: seven rows with
            // it, six without.
            if (auto flagship = flagshipLibrary()) out.push_back(*flagship);
            return out;
        },
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& chart, const rt::Value& args) {
            auto sea = rt::as<module::navigate::INavigate>(chart);
            // The property names here must match the fields showNavigate packs; a name changed on
            // one side alone would no longer carry its value across.
            const auto harbor_id = rt::toInt32(rt::getProperty(args, u"harbor_id"));
            const bool isBig = rt::toBoolean(rt::getProperty(args, u"isBig"));
            // An id of 0 stands for no harbour and leaves the chart's boss voyage alone.
            if (harbor_id != 0) sea->initBossSailHarbor(harbor_id);
            sea->initBigMap(isBig, rt::toInt32(rt::getProperty(args, u"showTime")),
                            rt::toBoolean(rt::getProperty(args, u"showDiscover")));
            m.isBig(isBig);
            sea->initShowExchangeInfo(rt::toBoolean(rt::getProperty(args, u"showExchangeInfo")));
            // The scene changes last, after the chart and the manager have taken the settings of
            // this opening.
            m.switchScene(rt::as<module::IModule>(chart), common::SceneName::NAVIGATE);
        },
}};

}  // namespace

// Starts from the plain library row and then sets caption and type, which libraryOf is not given
// here.
common::UIManager::OpenerLibrary navigateShipLibrary() {
    common::UIManager::OpenerLibrary ship = common::UIManager::libraryOf({u"navigateShip", nullptr});
    ship.caption = u"navigateShip";
    ship.type = common::Constants::RES_TYPE_SWF;
    return ship;
}

// Packs its arguments as named fields and opens the row keyed "navigate", whose show function
// reads them back. For example showNavigate(12, true) leaves showTime at 1 and the other flags
// false, so the chart gets initBossSailHarbor(12), then initBigMap(true, 1, false).
void showNavigate(std::int32_t harbor_id, bool isBig, bool showExchangeInfo, std::int32_t showTime, bool showDiscover) {
    common::opener::show("showNavigate", u"navigate", common::opener::field(u"harbor_id", harbor_id),
                         common::opener::field(u"isBig", isBig),
                         common::opener::field(u"showExchangeInfo", showExchangeInfo),
                         common::opener::field(u"showTime", showTime),
                         common::opener::field(u"showDiscover", showDiscover));
}

}  // namespace game::module::navigate
