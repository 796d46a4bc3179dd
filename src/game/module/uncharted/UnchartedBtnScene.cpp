#include "game/module/uncharted/UnchartedBtnScene.h"

#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedBtnScene, "game.module.uncharted.UnchartedBtnScene") {
    c.var(u"quitExploreBtn", &UnchartedBtnScene::quitExploreBtn);
}

UnchartedBtnScene::UnchartedBtnScene() { setName(u"btnScence"); }
UnchartedBtnScene::~UnchartedBtnScene() { _listeners.clear(); }

void UnchartedBtnScene::build() {
    if (quitExploreBtn) return;
    const auto& config = common::CommonNew::config();
    quitExploreBtn = rt::make<components::Button>(config ? config->getStyle(u"button1") : rt::Value(rt::null),
                                                  common::lang(u"201411"));
    quitExploreBtn->setName(u"quitExploreBtn");
    addChild(quitExploreBtn);
    _listeners.on(*quitExploreBtn, rt::MouseEvent::CLICK, this, &UnchartedBtnScene::onQuitClick);
}

void UnchartedBtnScene::setChestResult(const rt::Ref<vo::common::ResultVO>& result) { _chestResult = result; }

void UnchartedBtnScene::onQuitClick(rt::MouseEvent& e) { QuitExploreHandle(&e); }

void UnchartedBtnScene::QuitExploreHandle(rt::MouseEvent*) {
    ++_quits;
    if (!_harvest) _harvest = rt::make<UnchartedHarvestPanel>();
    const auto& main = model::MainModelLocator::getInstance()->main;
    _harvest->open(*this, main ? main->getUnchartedTotalReward() : nullptr);
}

}  // namespace game::module::uncharted
