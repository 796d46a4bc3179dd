/*
 * Small helpers for the QQ panels that quietly do nothing when the part or the model data they
 * need is missing.
 */
#include "game/module/gameUI/QQLayout.h"

#include "com/norrik/utils/MyAction.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQYellowVO.h"

namespace game::module::gameUI::qqlayout {

void openMembershipPage(bool yearly) {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    const auto yellow = qq ? qq->yellow() : nullptr;
    // Before the model has its membership data there is no address to open, so the click has no
    // effect.
    if (!yellow) return;
    com::norrik::utils::MyAction::gotoWebPage(yearly ? yellow->year_url : yellow->url, u"_blank");
}

void show(const rt::Ref<rt::DisplayObject>& obj, bool visible) {
    if (obj) obj->setVisible(visible);
}

}  // namespace game::module::gameUI::qqlayout
