// The automatic trade's openers: its scene and its window, registered with the UI manager's opener table.
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/module/autotrade/IAutoTrade.h"
#include "game/module/autotrade/IAutoTradeWindow.h"
#include "game/common/OpenerCall.h"

namespace game::module::autotrade {

namespace {

using common::UIManager;

const UIManager::Opener autoTradeSceneOpener{UIManager::OpenerRow{
    .key = u"autoTradeScene",
    .libraries = {{u"mainHarborView", u"0020118"},
                  {u"exchangeView", u"0020106"},
                  {u"autoTradeView", u"0020124"},
                  {u"autoTrade", u"0020123"},
                  // The route map's container is the world map land's picture, as the sea chart's.
                  {u"worldMapView", nullptr}},
    .className = common::Constants::MN_AUTOTRADE,
    .kind = UIManager::OpenerKind::Scene,
    .scene = common::SceneName::AUTO_TRADE,
    .slot = UIManager::slot(&UIManager::Modules::autoTrade),
    .skip = UIManager::skipInScene(common::SceneName::AUTO_TRADE),
}};

const UIManager::Opener autoTradeOpener{UIManager::OpenerRow{
    .key = u"autoTrade",
    .libraries = {},
    .className = common::Constants::MN_AUTOTRADE_WINDOW,
    .kind = UIManager::OpenerKind::Window,
    .slot = UIManager::slot(&UIManager::Modules::autoTradeWindow),
    .atOnce = true,
}};

}  // namespace

void showAutoTrade() { common::opener::show("showAutoTrade", u"autoTradeScene"); }

void showAutoTradeWindow(const rt::String& panelName) {
    common::opener::show("showAutoTradeWindow", u"autoTrade", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::autotrade
