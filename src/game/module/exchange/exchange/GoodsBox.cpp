/*
 * Builds a market tile out of a picture loader, a skin and a lock mark, then fills it from one
 * SpecialItemVO. The constructor prepares the loader, the texts and the mark before anything is
 * shown, so setData writes to them without null checks. setData follows one of two routes, locked
 * or open, chosen by the item's limit. The item it stores is what the information button later
 * turns into the pinned tip. The grey filter for locked goods is used on the tile's own loader and
 * on the picture holder of the tip, which the tiles share.
 */
#include "game/module/exchange/exchange/GoodsBox.h"

#include "game/common/AppManager.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::exchange::exchange {

RT_DEFINE_CLASS(GoodsBox, "game.module.exchange.exchange.GoodsBox") { c.constructible(); }

using utils::Initialization;

namespace {

// The cast to double loses nothing for whole numbers up to 2 to the power 53, about 9 * 10^15.
rt::String decimal(std::int64_t value) { return rt::numberToString(static_cast<double>(TradeMath::display(value))); }

}  // namespace

// A child of that name that is no text field counts as missing. The substitute carries the wanted
// name but is hidden and never added to a parent, so writing to it has no visible effect.
rt::Ref<rt::TextField> GoodsBox::skinText(const rt::Ref<rt::MovieClip>& skin, const char16_t* name) {
    auto text = skin ? rt::as<rt::TextField>(skin->getChildByName(name)) : nullptr;
    if (text) return text;
    text = rt::make<rt::TextField>();
    text->setName(name);
    text->setVisible(false);
    return text;
}

GoodsBox::GoodsBox() {
    // The loader is added before the skin is set up, so the picture lies beneath children added
    // later.
    _loader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _loader->setName(u"loader");
    _loader->setX(3);
    _loader->setY(3);
    addChild(_loader);
    _skin = rt::as<rt::MovieClip>(Initialization::getInstance(u"goodsbox"));
    if (_skin) {
        _skin->setName(u"skin");
        Initialization::init(rt::Ref<rt::Object>(_skin), this);
    }
    // The lookup also accepts a null skin, which is why the fields can be used below without a
    // check.
    _goodspriceout = skinText(_skin, u"goodspriceout");
    _goodsTitle = skinText(_skin, u"goodsTitle");
    _numtext = skinText(_skin, u"numtext");
    _goodspriceout->setSelectable(false);
    _goodsTitle->setSelectable(false);
    woringSp = rt::as<rt::Sprite>(Initialization::getInstance(u"mainUI.result.HelpIcon"));
    if (woringSp) {
        woringSp->setName(u"woringSp");
        Initialization::init(rt::Ref<rt::Object>(woringSp), this);
        woringSp->setX(18);
        woringSp->setY(16);
        woringSp->setVisible(false);
    } else {
        // A build without the lock mark's symbol: an empty mark, out of the display list.
        woringSp = rt::make<rt::Sprite>();
        woringSp->setVisible(false);
    }
    // The button is the box's own child: the handler goes with the box.
    _increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

// Callers may pass null, as the tip's picture holder can be missing.
void GoodsBox::greyOut(const rt::Ref<rt::DisplayObject>& target) {
    if (!target) return;
    // A duration of 0 applies the filter at once instead of animating towards it.
    rt::tween::TweenMax::to(target, 0,
                            {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(0xFFFFFF)},
                                                                                 {u"contrast", rt::Value(0.1)},
                                                                                 {u"brightness", rt::Value(-2)},
                                                                                 {u"saturation", rt::Value(0.1)}}))}});
}

namespace {

// The text in the field's box (its lines within its height when it wraps): one too long for it
// is cut with "..." and shown whole in the field's tip.
void showCut(rt::TextField& field, const rt::String& text) {
    // Measures the text the field holds at that moment, keeping 4 pixels free each way: the locked
    // line's width of 90 leaves 86 for text. The height counts only with word wrap on.
    const auto fits = [&field] {
        return field.textWidth() <= field.width() - 4 && (!field.wordWrap() || field.textHeight() <= field.height() - 4);
    };
    field.setText(text);
    if (fits()) return;
    std::u16string kept(text.view());
    // Drops one character from the end per round and measures again with the dots attached, so
    // "Harbour" is tried as "Harbou...", then "Harbo...". If nothing fits, the field ends with the
    // dots alone.
    while (!kept.empty()) {
        kept.pop_back();
        field.setText(rt::String(kept + u"..."));
        if (fits()) break;
    }
    // The tip gets the uncut text, because the field itself now holds the shortened one.
    utils::ToolTipUtil::getInstance(field.self<rt::DisplayObject>())->setToolTip(text);
}

}  // namespace

// The stored item is replaced even when the value is of another type; it is then null, and the
// information button does nothing.
void GoodsBox::setData(const rt::Value& value) {
    _data = value.as<vo::exchange::SpecialItemVO>();
    if (!_data) return;
    // The open route below does not undo the position, wrapping and colour set here, so this
    // relies on a box keeping the same goods.
    if (_data->limit == LOCKED) {
        _numtext->setText(u"");
        _goodsTitle->setText(u"???");
        // The locked line wraps on two lines from the empty count line's place to the box's bottom.
        _goodspriceout->setX(55);
        _goodspriceout->setWidth(90);
        _goodspriceout->setY(_numtext->y());
        // The height runs from the count line's top to the box's bottom: with that line at y 20,
        // for example, it is 56 - 20 = 36.
        _goodspriceout->setHeight(HEIGHT - _numtext->y());
        _goodspriceout->setMultiline(true);
        _goodspriceout->setWordWrap(true);
        // Must come after the size and wrapping are set, since the cutting measures the field as
        // it stands.
        showCut(*_goodspriceout, utils::StringUtil::substitute(common::lang(u"1500227"), rt::Value(_data->scale)));
        _goodspriceout->setTextColor(0xFF3300);
        if (_skin)
            if (auto icon = _skin->getChildByName(u"icon")) icon->setVisible(false);
        woringSp->setVisible(true);
        rt::tween::TweenMax::to(woringSp, 0,
                                {{u"colorMatrixFilter",
                                  rt::Value(rt::tween::props({{u"colorize", rt::Value(0xFFCC33)},
                                                              {u"amount", rt::Value(1)},
                                                              {u"contrast", rt::Value(1)},
                                                              {u"brightness", rt::Value(1.8)}}))}});
        _loader->loadElement(utils::ImgUrlUtil::getGoodPic(_data->name));
        // The filter sits on the loader rather than on the loaded picture, so it does not depend
        // on the picture having arrived.
        greyOut(_loader);
        return;
    }
    _numtext->setText(decimal(TradeMath::offered(*_data)));
    // Takes off the full-text tip that showCut may have left on the price field.
    utils::ToolTipUtil::clear(_goodspriceout);
    _goodspriceout->setText(decimal(TradeMath::buyPrice(*_data)));
    _goodsTitle->setText(_data->title);
    _loader->loadElement(utils::ImgUrlUtil::getGoodPic(_data->name));
    woringSp->setVisible(false);
}

void GoodsBox::increaseBtnClickHandler(rt::Event&) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto info = main ? main->exchangeInfoVO() : nullptr;
    // The exchange info is needed for the profit bonus passed to the tip; without it or without
    // goods the click is ignored.
    if (!info || !_data) return;
    const bool locked = _data->limit == LOCKED;
    const rt::String scaleText = utils::StringUtil::substitute(common::lang(u"1500227"), rt::Value(_data->scale));
    const rt::String title = locked ? rt::String(u"???") : _data->title;
    // An empty category is passed on as the word "null", while locked goods show "?".
    const rt::String category = locked ? rt::String(u"?") : _data->category.isEmpty() ? rt::String(u"null") : _data->category;
    const rt::String description = locked ? scaleText : _data->introduction;
    const auto& tip = ExchangeTipPanel::getInstance();
    // The profit of 0 selects the tip's market view, so the cost of 0 is only a filler.
    tip->selectChange(title, category, description, 0, _data->price, 0, rt::String(), _data->demands,
                      static_cast<std::int32_t>(info->profit_multiply), _data->name, _data->tax, _data->tax_rate, 0);
    // The tip is a single shared instance, so the grey left by locked goods has to be replaced by
    // an empty filter when open goods follow. greyOut checks for a missing holder itself; the
    // other branch has to do it here.
    if (locked)
        greyOut(tip->iconImg);
    else if (tip->iconImg)
        rt::tween::TweenMax::to(tip->iconImg, 0, {{u"colorMatrixFilter", rt::Value(rt::tween::props({}))}});
}

}  // namespace game::module::exchange::exchange
