#include "support/UIManagerStandIn.h"

#include "game/common/Common.h"
#include "rt/Stage.h"

namespace testsupport {

RT_DEFINE_CLASS(UIManagerStandIn, "testsupport.UIManagerStandIn") {
    c.implements<game::common::interfaces::IUIManager>();
}

UIManagerStandIn::UIManagerStandIn() : featureLayer(rt::make<rt::Sprite>()) {
    featureLayer->setName(u"uiFeatureLayer");
    featureLayer->setVisible(false);
    featureLayer->setMouseEnabled(false);
    addChild(featureLayer);
}

rt::Ref<UIManagerStandIn> UIManagerStandIn::install() {
    auto ui = rt::make<UIManagerStandIn>();
    rt::Stage::getInstance()->addChild(ui);
    game::common::Common::ui() = ui;
    return ui;
}

void UIManagerStandIn::showAssistent(const rt::String& panelName, const rt::String& category) {
    assistentOpened.push_back(panelName.toUtf8() + "|" + category.toUtf8());
}

}  // namespace testsupport
