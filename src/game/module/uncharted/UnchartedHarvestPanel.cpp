#include "game/module/uncharted/UnchartedHarvestPanel.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/events/uncharted/GetUnchartedExitEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedHarvestPanel, "game.module.uncharted.UnchartedHarvestPanel") {
    c.var(u"continueBtn", &UnchartedHarvestPanel::continueBtn).var(u"quitBtn", &UnchartedHarvestPanel::quitBtn);
}

UnchartedHarvestPanel::UnchartedHarvestPanel() { setName(u"unchartedHarvestPanel"); }

UnchartedHarvestPanel::~UnchartedHarvestPanel() {
    _timers.cancel(_exit);
    _listeners.clear();
}

void UnchartedHarvestPanel::open(rt::DisplayObjectContainer& container, const rt::Ref<vo::common::ResultVO>& total) {
    _total = total;
    if (!quitBtn) {
        const auto& config = common::CommonNew::config();
        const rt::Value style = config ? config->getStyle(u"button1") : rt::Value(rt::null);
        continueBtn = rt::make<components::Button>(style, common::lang(u"040304"));
        continueBtn->setName(u"continueBtn");
        addChild(continueBtn);
        quitBtn = rt::make<components::Button>(style, common::lang(u"201411"));
        quitBtn->setName(u"quitBtn");
        quitBtn->setX(100);
        addChild(quitBtn);
        _listeners.on(*continueBtn, rt::MouseEvent::CLICK, this, &UnchartedHarvestPanel::onContinue);
        _listeners.on(*quitBtn, rt::MouseEvent::CLICK, this, &UnchartedHarvestPanel::onQuit);
    }
    // The bar's other children rest while the panel is open.
    for (std::int32_t i = 0; i < container.numChildren(); ++i)
        if (auto c = rt::as<rt::InteractiveObject>(container.getChildAt(i))) c->setMouseEnabled(false);
    container.addChild(self<UnchartedHarvestPanel>());
    setMouseEnabled(true);
}

void UnchartedHarvestPanel::close() {
    auto container = parent();
    if (container) {
        container->removeChild(self<UnchartedHarvestPanel>());
        for (std::int32_t i = 0; i < container->numChildren(); ++i)
            if (auto c = rt::as<rt::InteractiveObject>(container->getChildAt(i))) c->setMouseEnabled(true);
    }
}

void UnchartedHarvestPanel::onContinue(rt::MouseEvent&) {
    _timers.cancel(_exit);
    _exit = 0;
    close();
}

void UnchartedHarvestPanel::onQuit(rt::MouseEvent&) {
    close();
    const auto& main = model::MainModelLocator::getInstance()->main;
    const bool treasure = main && main->isRewardTreasure;
    if (treasure) return sendExit();
    if (const auto scene = Uncharted::existing()) scene->GetRandomUnchartedItem();
    _timers.cancel(_exit);
    _exit = _timers.after(EXIT_DELAY, this, [this] { sendExit(); });
}

void UnchartedHarvestPanel::sendExit() {
    _exit = 0;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_UNCHARTED,
                                                    rt::make<events::uncharted::GetUnchartedExitEvent>());
}

}  // namespace game::module::uncharted
