#include "game/module/corps/Corps.h"

#include "game/common/SceneName.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"

namespace game::module::corps {

RT_DEFINE_CLASS(Corps, "game.module.corps.Corps") { c.implements<ICorps>().staticInstance(); }

Corps::Corps(Token) { setName(u"corps"); }

Corps::~Corps() = default;

void Corps::enterOutFort() {
    _inner = true;
    changeSceneHandler();
}

void Corps::enterInnerFort() {
    _inner = false;
    changeSceneHandler();
}

void Corps::changeSceneHandler() {
    model::CorpsModelLocator::getInstance()->corpsVO->selectCorpsPropVO(nullptr);
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main || main->nowScene() != common::SceneName::CORPS) return;
    _inner = !_inner;
}

}  // namespace game::module::corps
