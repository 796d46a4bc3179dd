/*
 * Gives the QQ icons their common lifecycle: the constructor takes the shared QQ record and the
 * named layout and starts hidden. Joining the stage then calls attach(), and leaving it clears
 * pointer.
 */
#include "game/module/gameUI/worldActivity/qq/QQActivityIcon.h"

#include "game/model/MainModelLocator.h"
#include "game/common/Constants.h"
#include "game/vo/main/QQVO.h"
#include "rt/Event.h"

namespace game::module::gameUI::worldActivity::qq {

RT_DEFINE_CLASS(QQActivityIcon, "game.module.gameUI.worldActivity.qq.QQActivityIcon") {}

QQActivityIcon::QQActivityIcon(const rt::String& layoutName) {
    takeModel();
    layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), layoutName);
    setVisible(false);
    _stage.on(*this, rt::Event::ADDED_TO_STAGE, this, &QQActivityIcon::onAdded);
    _stage.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &QQActivityIcon::onRemoved);
}

void QQActivityIcon::takeModel() { _qqVO = model::MainModelLocator::getInstance()->qq; }

void QQActivityIcon::onAdded(rt::Event& e) {
    // Only the icon's own arrival counts; an event targeted at another object must not attach it.
    if (e.target() == this) attach();
}

void QQActivityIcon::onRemoved(rt::Event& e) {
    if (e.target() == this) pointer.clear();
}

}  // namespace game::module::gameUI::worldActivity::qq
