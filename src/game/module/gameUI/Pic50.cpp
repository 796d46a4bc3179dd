/*
 * Fills a small picture cell. The constructor builds the frame and text fields from the layout;
 * the three image setters turn a name into an address and share addPicture, which makes the
 * loader. setNum belongs after the image call, because a picture added later would cover the
 * count.
 */
#include "game/module/gameUI/Pic50.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/utils/ImgUrlUtil.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(Pic50, "game.module.gameUI.Pic50") {
    c.var(u"data", &Pic50::data)
        .var(u"bg", &Pic50::bg)
        .var(u"numText", &Pic50::numText)
        .var(u"levelText", &Pic50::levelText)
        .constructible();
}

Pic50::Pic50() {
    // Kept as a member because addPicture reads the picture's size from its "loader" entry later.
    _config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"pic50");
    _config.dress(*this);
    _config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
}

void Pic50::addPicture(const rt::String& url, bool isFragment, double x, double y) {
    const ui::Layout size = _config.entry(u"loader");
    loader = rt::make<components::GameLoader>(url, size.integer(u"width"), size.integer(u"height"), true, isFragment);
    loader->setName(u"loader");
    loader->setX(x);
    loader->setY(y);
    addChild(loader);
}

void Pic50::setImage(const rt::String& value, bool isFragment) {
    addPicture(utils::ImgUrlUtil::getGoodPic(value), isFragment, 1, 1);
}

void Pic50::setShipImage(const rt::String& value) { addPicture(utils::ImgUrlUtil::getShipImg(value), false, 1, 0.5); }

void Pic50::setPartnerImage(const rt::String& value) {
    addPicture(utils::ImgUrlUtil::getImage(value, u"png"), false, 1, 0.5);
}

void Pic50::setNum(std::int32_t value) {
    if (value <= 0 || !numText) return;
    numText->setText(rt::toString(rt::Value(value)));
    // Pictures are added on top, so the count is moved to the last index: with 4 children, index
    // 3.
    if (auto p = numText->parent()) p->setChildIndex(numText, p->numChildren() - 1);
}

void Pic50::setLevel(const rt::String& value) {
    if (!levelText) return;
    const double level = rt::parseInt(value, 10);
    // Written as a negation so that NaN, the result for text without a leading number, is turned
    // away as well.
    if (!(level > 0)) return;
    levelText->setText(u"Lv." + value);
}

void Pic50::setPosition(double x, double y) {
    if (!loader) return;
    loader->setX(x);
    loader->setY(y);
}

rt::String recordText(const rt::Ref<rt::Object>& record, const char16_t* name) {
    // Tested first so that an absent field gives empty text and not the text form of a missing
    // value.
    if (!record || !rt::hasProperty(*record, name)) return rt::String::empty();
    return rt::toString(rt::getProperty(*record, name));
}

}  // namespace game::module::gameUI
