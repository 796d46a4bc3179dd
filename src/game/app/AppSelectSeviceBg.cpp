#include "game/app/AppSelectSeviceBg.h"

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "rt/Stage.h"

namespace game::app {

using game::common::AppConfig;

RT_DEFINE_CLASS(AppSelectSeviceBg, "game.app.AppSelectSeviceBg") {}

AppSelectSeviceBg::AppSelectSeviceBg() {
    const double s = AppConfig::APP_LOADING_SCALE();
    _bg1 = assets::Symbols::create<rt::DisplayObject>(TILE);
    _bg2 = assets::Symbols::create<rt::DisplayObject>(TILE);
    if (_bg1 && _bg2) {
        _bg1->setName(u"bg1");
        _bg2->setName(u"bg2");
        for (auto* tile : {&_bg1, &_bg2}) {
            (*tile)->setScaleX(s);
            (*tile)->setScaleY(s);
            addChild(*tile);
        }
        _bg1->setX(0);
        _bg1->setY((AppConfig::APP_STAGE_HEIGHT() - _bg1->height()) / 2);
        _bg2->setX(_bg1->width());
        _bg2->setY(_bg1->y());
    } else {
        _bg1 = _bg2 = nullptr;
    }
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &AppSelectSeviceBg::onAdded);
}

void AppSelectSeviceBg::onAdded(rt::Event& e) {
    if (e.target() != this) return;
    listeners_.off(*this, rt::Event::ADDED_TO_STAGE, this, &AppSelectSeviceBg::onAdded);
    frameListeners_.clear();
    frameListeners_.on(*this, rt::Event::ENTER_FRAME, this, &AppSelectSeviceBg::onFrame);
    frameListeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &AppSelectSeviceBg::onRemoved);
}

void AppSelectSeviceBg::onRemoved(rt::Event& e) {
    if (e.target() != this) return;
    frameListeners_.clear();
}

void AppSelectSeviceBg::onFrame(rt::Event&) {
    if (!_bg1 || !_bg2) return;
    _bg1->setX(_bg1->x() - STEP);
    _bg2->setX(_bg2->x() - STEP);
    if (_bg1->x() < -_bg1->width()) _bg1->setX(_bg2->x() + _bg2->width());
    if (_bg2->x() < -_bg2->width()) _bg2->setX(_bg1->x() + _bg1->width());
}

}  // namespace game::app
