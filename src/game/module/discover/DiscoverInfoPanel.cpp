#include "game/module/discover/DiscoverInfoPanel.h"

#include <cstdint>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/uncharted/UnchartedOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/main/MainVO.h"
#include "rt/HtmlText.h"

namespace game::module::discover {

RT_DEFINE_CLASS(DiscoverInfoPanel, "game.module.discover.DiscoverInfoPanel") {
    c.var(u"imgLoad", &DiscoverInfoPanel::imgLoad).var(u"photoLoad", &DiscoverInfoPanel::photoLoad);
}

namespace {

void backToDiscovery() { mainHarbor::MainHarborManager::getInstance()->returnDiscover(false, false); }

}  // namespace

DiscoverInfoPanel::DiscoverInfoPanel(Token) { setName(u"discoverInfoPanel"); }

void DiscoverInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_DISCOVER(), u"discoverInfoPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});

    imgLoad = rt::make<components::GameLoader>(u"", 400, 300, true, false);
    imgLoad->setX(0);
    imgLoad->setY(0);
    layout.place(imgLoad, u"imgLoad", *this, u"imgLoad");

    photoLoad = placePortrait(layout, u"photoLoad");
    buildPrompt(layout);
}

void DiscoverInfoPanel::show(const rt::Value&) {
    takeDown(existing());
    timeOutShow();
}

void DiscoverInfoPanel::timeOutShow() {
    const bool first = !exists();
    const auto& panel = getInstance();
    const auto& ui = common::Common::ui();
    if (first) ui->centerToStage(panel);
    panel->initPositionResize();
    panel->enter(false);
}

rt::String DiscoverInfoPanel::pictureKey(const rt::String& event) {
    if (rewardKind(event)) return u"EVENT_DISCOVER";
    if (oneOf(event, {EVENT_HARBOR, EVENT_CHEST, EVENT_BATTLE, EVENT_UNCHARTED, EVENT_DISASTER, EVENT_SPA})) return event;
    return EVENT_NONE;
}

void DiscoverInfoPanel::loadPictures() {
    photoLoad->loadElement(utils::ImgUrlUtil::getGeneralPic(PORTRAIT));
    imgLoad->loadElement(utils::ImgUrlUtil::getDiscoverPic(pictureKey(model::MainModelLocator::getInstance()->discoverEvent)));
}

rt::String DiscoverInfoPanel::eventDetail() const { return model::MainModelLocator::getInstance()->discoverEventDetail; }

void DiscoverInfoPanel::confirm() {
    const auto& locator = *model::MainModelLocator::getInstance();
    const rt::String event = locator.discoverEvent;
    if (quietKind(event) || event == EVENT_STORY) {  // back to the discovery scene
        backToDiscovery();
    } else if (event == EVENT_UNCHARTED) {
        // Without the run the voyage brought, the discovery scene takes the interface back.
        if (locator.main && locator.main->uncharted)
            uncharted::showUncharted();
        else
            backToDiscovery();
        mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = false;
    } else if (event == EVENT_BATTLE) {
        fight::showFight(rt::null, locator.discoverBattleID, nullptr, true, false, u"", u"", false);
        model::FightModelLocator::getInstance()->exitFightFun = [] {
            mainHarbor::MainHarborManager::getInstance()->battleReturnDiscover();
        };
    } else {
        // A kind the client does not know: told as plain text; its closing brings the interface back.
        // It is answered with its button (no close cross, which would answer nothing).
        const auto alert = components::Alert::show(rt::HtmlText::escape(event), std::nullopt,
                                                   [](events::core::CloseEvent&) { backToDiscovery(); });
        if (alert) alert->removeCloseEvent();  // an alert already open shows no second one
    }
}

void DiscoverInfoPanel::initPositionResize(rt::Event*) {
    if (!common::AppConfig::isApp()) {
        setX((common::CommonNew::gameStageWidth() - PANEL_WIDTH) / 2);
        setY((common::CommonNew::gameStageHeight() - PANEL_HEIGHT) / 2);
    }
    common::AppManager::getInstance()->initAppSinglePanel(*this, static_cast<std::uint32_t>(PANEL_WIDTH),
                                                          static_cast<std::uint32_t>(PANEL_HEIGHT), false);
}

}  // namespace game::module::discover
