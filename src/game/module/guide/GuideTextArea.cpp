/*
 * Builds the speech box once in the constructor and afterwards changes only its portrait, text and
 * background height. Each new text goes through setText, which refits the background; setting the
 * text field directly through its getter skips that step.
 */
#include "game/module/guide/GuideTextArea.h"

#include <algorithm>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideTextArea, "game.module.guide.GuideTextArea") {}

GuideTextArea::GuideTextArea() {
    const ui::Layout config(common::Constants::UIC_GUIDE());
    const rt::String view = config.entry(u"textBg").key(u"view");
    // The background is optional: an empty view name or an object that isn't a display object
    // leaves bgLayer_ null. It is added first so that it lies behind portrait and text.
    if (!view.isEmpty()) bgLayer_ = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view));
    if (bgLayer_) {
        bgLayer_->setName(u"bgLayer");
        addChild(bgLayer_);
        bgLayer_->setWidth(312);
    }
    _gameLoader = rt::make<components::GameLoader>(u"", 120, 120, true, false);
    _gameLoader->setName(u"gameLoader");
    addChild(_gameLoader);
    // Flipping turns the 120-wide picture to the left of its origin, from -120 to 0; x = 120
    // brings it back to 0 to 120.
    _gameLoader->setScaleX(-1);
    _gameLoader->setX(120);
    _gameLoader->setY(-38);
    _gameTextField = rt::make<display::GameTextField>(0, false, false, u"left");
    _gameTextField->setName(u"gameTextField");
    addChild(_gameTextField);
    _gameTextField->setHeight(80);
    _gameTextField->setWidth(180);
    _gameTextField->setWordWrap(true);
    _gameTextField->setX(120);
    _gameTextField->setY(5);
    _gameTextField->setAlign(u"left");
    _gameTextField->setAutoSize(u"none");
}

void GuideTextArea::setHead(const rt::String& value) {
    _gameLoader->loadElement(utils::ImgUrlUtil::getGeneral120Pic(value));
}

void GuideTextArea::setText(const rt::String& value) {
    _gameTextField->setHtmlText(value);
    // Must follow setHtmlText, because the fit measures the new text: a text height of 50 gives
    // 90, and 130 gives 140.
    reviewBg();
}

void GuideTextArea::reviewBg() {
    // The back comes from the style's library symbol, when it names one.
    if (bgLayer_) bgLayer_->setHeight(std::max(80.0, _gameTextField->textHeight()) + 10);
}

}  // namespace game::module::guide
