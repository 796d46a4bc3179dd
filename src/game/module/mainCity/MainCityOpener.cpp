// The main city's opener, registered with the UI manager's opener table.
#include "game/module/mainCity/MainCityOpener.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IResource.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IModule.h"
#include "game/module/feature/FeatureData.h"
#include "game/module/guide/IGuide.h"
#include "game/module/mainCity/IMainCity.h"
#include "game/module/mainCity/MainCity.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/HeartbeatManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "game/common/OpenerCall.h"

namespace game::module::mainCity {

namespace {

using common::UIManager;

// Looked up on each call, so the lambdas of the row below work with the harbour that is current
// when the city is opened.
const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// The main city's image for the current harbour's template: keyed by its URL (it has no
// resource row), captioned "0020154" + template, with the version of "mainCityView".
UIManager::OpenerLibrary cityLibrary() {
    const auto& harbor = mainVO()->harbor();
    // Without a harbour the template is empty and a row is still built; libraryRows finds the same
    // harbour missing and leaves that row out.
    const rt::String templete = harbor ? harbor->template_ : rt::String(u"");
    UIManager::OpenerLibrary city;
    city.url = utils::ImgUrlUtil::getCity(templete);
    // libraryRows passes this key to hasRes after loading, so the key must come out the same on
    // both passes.
    city.key = city.url;
    city.caption = common::lang(u"0020154") + templete;
    city.version = UIManager::resVersion(u"mainCityView");
    return city;
}

using utils::Log;

// The row asks for its libraries in two passes. With loaded false, libraryRows names what the
// scene needs. With loaded true it names at most the town picture, when that is still absent. The
// lambdas capture nothing, so the manager and the module come in as arguments.
const UIManager::Opener mainCityOpener{UIManager::OpenerRow{
    .key = u"mainCity",
    .libraries = {},
    .className = common::Constants::MN_MAIN_CITY,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::MAIN_CITY,
    .slot = UIManager::slot(&UIManager::Modules::mainCity),
    .skip = UIManager::skipInScene(common::SceneName::MAIN_CITY),
    .libraryRows =
        [](UIManager& m, bool loaded) {
            // Built even when the template is refused, because the sea row below borrows its
            // version.
            const UIManager::OpenerLibrary city = cityLibrary();
            // A template that is not a safe name names no library (the city shows no town).
            const auto& harbor = mainVO()->harbor();
            const bool cityOk = harbor && MainCity::isSafeTemplate(harbor->template_);
            if (!cityOk) Log::print(u"UIManager", u"mainCity: no town library for the template",
                                    harbor ? harbor->template_ : rt::String(u""));
            // A new harbour has another template and so another URL: on this pass only that
            // picture is fetched, and an empty list means there is nothing left to load.
            if (loaded) {
                if (!cityOk) return std::vector<UIManager::OpenerLibrary>{};
                const auto& res = common::CommonNew::res();
                if (res && res->hasRes(city.key)) return std::vector<UIManager::OpenerLibrary>{};
                return std::vector<UIManager::OpenerLibrary>{city};
            }
            // The sea picture does not depend on the harbour, so it stays in the list when the
            // town is refused.
            UIManager::OpenerLibrary sea;
            sea.key = sea.caption = u"Sea1";
            sea.url = utils::ImgUrlUtil::getBg(u"Sea1");
            sea.version = city.version;
            std::vector<UIManager::OpenerLibrary> out{city,
                                                      sea,
                                                      UIManager::libraryOf({u"mainCityView", u"0020112"}),
                                                      UIManager::libraryOf({u"mainCity", u"0020111"}),
                                                      UIManager::libraryOf({u"guideView", u"0020114"}),
                                                      UIManager::libraryOf({u"guide", u"0020113"})};
            // Erasing by position relies on the city being the first entry. With a refused
            // template and no movie, six rows remain: five from the list and the feature view.
            if (!cityOk) out.erase(out.begin());
            if (m.isShowMovie()) out.push_back(UIManager::libraryOf({u"movieView", u"0020151"}));
            const auto& shows = model::FeatureModelLocator::getInstance()->shows;
            Log::print(u"UIManager", u"features shown:", shows ? shows->length() : 0, u"of",
                       module::feature::FeatureData::getInstance()->totalFeature);
            // Added however many features are shown; the count above only goes to the log.
            out.push_back(UIManager::libraryOf({u"featureView", u"0020116"}));
            return out;
        },
    .before =
        [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
            if (m.background()) m.background(nullptr);
            // The guide is made only while its slot is empty. If no module can be set, that is
            // logged and the opening goes on without it.
            if (!m.modules().guide) {
                if (!UIManager::slot(&UIManager::Modules::guide)
                         .set(m, UIManager::moduleByClass(common::Constants::MN_GUIDE)))
                    Log::print(u"UIManager", u"mainCity: no guide module", common::Constants::MN_GUIDE);
            }
        },
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>& city, const rt::Value&) {
            // With a movie to show, the scene is switched first and the movie started after it.
            // The return skips the heartbeat and the analytics call below.
            if (m.isShowMovie()) {
                m.switchScene(rt::as<module::IModule>(city), common::SceneName::MAIN_CITY);
                common::MovieManager::getInstance()->showMovie();
                return;
            }
            utils::HeartbeatManager::getInstance()->start();
            utils::GoogleAnalyticsManager::getInstance()->firstJoinMainCity();
            m.switchScene(rt::as<module::IModule>(city), common::SceneName::MAIN_CITY);
        },
}};

}  // namespace

// The second argument repeats the key of the row above, so the two strings must change together.
void showMainCity() { common::opener::show("showMainCity", u"mainCity"); }

}  // namespace game::module::mainCity
