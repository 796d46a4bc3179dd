#include "game/module/gameUI/QQLayout.h"

#include "com/norrik/utils/MyAction.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/SinglePanel1.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQYellowVO.h"

namespace game::module::gameUI::qqlayout {

void openMembershipPage(bool yearly) {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    const auto yellow = qq ? qq->yellow() : nullptr;
    if (!yellow) return;
    com::norrik::utils::MyAction::gotoWebPage(yearly ? yellow->year_url : yellow->url, u"_blank");
}

void placeAndShow(const rt::Ref<SinglePanel1>& panel, bool made, const rt::Value& value) {
    const auto& ui = common::Common::ui();
    if (made && ui) ui->centerToStage(panel);
    panel->setValue(value);
    if (ui) ui->addToView3Layer(panel);
}

void show(const rt::Ref<rt::DisplayObject>& obj, bool visible) {
    if (obj) obj->setVisible(visible);
}

}  // namespace game::module::gameUI::qqlayout
