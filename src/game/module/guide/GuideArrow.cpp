/*
 * Holds what the guide's arrows share: a picture from the layout and a caption beside it. setData
 * resolves the text and direction and calls orient, turn mirrors or scales the picture and dresses
 * the caption for a direction, and keepCaptionWithin then shifts the caption if needed.
 */
#include "game/module/guide/GuideArrow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/utils/Initialization.h"
#include "game/utils/MyDrawUtil.h"
#include "game/vo/guide/GuidePositionVO.h"

namespace game::module::guide {

using utils::Initialization;

RT_DEFINE_CLASS(GuideArrow, "game.module.guide.GuideArrow") { c.implements<IGuideArrow>(); }

namespace {

ui::Layout guideDocument() { return ui::Layout(common::Constants::UIC_GUIDE()); }

}  // namespace

GuideArrow::GuideArrow(const rt::String& skinEntry) : _config(guideDocument()) {
    const rt::String view = _config.entry(skinEntry).key(u"view");
    // A layout entry without a view gives an arrow with a caption only, hence the null tests on
    // _arrow.
    if (!view.isEmpty()) _arrow = rt::as<rt::DisplayObject>(Initialization::getInstance(view));
    if (_arrow) {
        _arrow->setName(u"arrow");
        addChild(_arrow);
    }
    _arrowGameTextField = rt::make<display::GameTextField>(0, false, false, u"left");
    _arrowGameTextField->setName(u"arrowGameTextField");
    dressCaption(u"property");
    addChild(_arrowGameTextField);
}

void GuideArrow::dressCaption(const rt::String& attribute) {
    const rt::Value properties = _config.entry(u"arrowText").json(attribute);
    if (!properties.isNullish()) Initialization::initObject(*_arrowGameTextField, properties);
    // Remembered so that keepCaptionWithin starts from the layout's position each time and its
    // shifts do not add up.
    _dressedX = _arrowGameTextField->x();
}

// Works in the parent's coordinates and divides the shift by the scale. With width 1000, arrow x
// 950, scale 0.5, caption x 20 and caption width 200, it spans 960 to 1060; the shift of -60
// becomes -120, so the caption goes to x -100. A caption too wide for both sides keeps its left
// edge at 0.
void GuideArrow::keepCaptionWithin(double width) {
    const double s = scaleX();
    if (!(s > 0)) return;
    const double left = x() + _dressedX * s;
    const double right = left + _arrowGameTextField->width() * s;
    double shift = 0;
    if (right > width) shift = width - right;
    if (left + shift < 0) shift = -left;
    _arrowGameTextField->setX(_dressedX + shift / s);
}

void GuideArrow::setData(const rt::Ref<vo::guide::GuidePositionVO>& value, std::uint32_t arrowType, std::uint32_t arow,
                         const rt::String& textID) {
    _arrowGameTextField->setVisible(true);
    _config = guideDocument();
    rt::String text = textID;
    // An empty id or a zero means "not given" and falls back to the placement.
    if (text.isEmpty() && value) text = value->arrowTextID;
    if (arrowType == 0 && value) arrowType = value->arrowType;
    if (arow == 0 && value) arow = value->arrow;
    _arrowGameTextField->setText(text.isEmpty() ? rt::String(u"") : common::lang(text));
    orient(arrowType, arow);
}

void GuideArrow::turn(bool alongX, double scale, std::uint32_t direction) {
    if (_arrow) {
        if (alongX) {
            _arrow->setScaleX(scale);
            _arrow->setX(0);
        } else {
            _arrow->setScaleY(scale);
            _arrow->setY(0);
        }
    }
    // Direction 2, for example, reads the attribute "arrowTextPosition2".
    dressCaption(rt::String(u"arrowTextPosition") + rt::numberToString(direction));
}

void GuideArrow::drawTempSprite() {
    if (_tempSprite && _tempSprite->parent().get() == this) removeChild(_tempSprite);
    _tempSprite = utils::MyDrawUtil::getBitmapSprite(_arrowGameTextField);
    _tempSprite->setName(u"tempSprite");
    addChild(_tempSprite);
    _tempSprite->setX(_arrowGameTextField->x());
    _tempSprite->setY(_arrowGameTextField->y());
    // Hidden only after the picture is taken, so the caption is not drawn twice; setData shows it
    // again.
    _arrowGameTextField->setVisible(false);
}

}  // namespace game::module::guide
