/*
 * Shows one result as a strip: setData sorts the value into a resource change or a tip text, and
 * either path fills a text field, picks an icon and hands both to sort. sort places the parts from
 * left to right and passes the end of the row to reivewBg, which draws the background to fit. The
 * layers, the text fields and the layout are made once in the constructor and reused by later
 * fills. A fill adds its parts without taking the earlier ones away, so clear belongs between two
 * fills.
 */
#include "game/module/gameUI/result/ResultItem.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/result/ResultLayout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/SystemManager.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/kit/ObjectPool.h"

namespace game::module::gameUI::result {

using vo::common::ResourceResultVO;

RT_DEFINE_CLASS(ResultItem, "game.module.gameUI.result.ResultItem") { c.constructible(); }

namespace {

bool isOneOf(const rt::String& type, std::initializer_list<const char16_t*> kinds) {
    for (const char16_t* k : kinds)
        if (type == rt::String(k)) return true;
    return false;
}

// The picture name of the static record of that category and id ("" without one, also while
// the static tables are not loaded).
rt::String pictureName(const rt::String& category, double id) {
    try {
        const rt::Value key(static_cast<double>(rt::toUint32(id)));
        rt::Ref<rt::Object> record;
        // Ships have a table of their own; the other categories go through getItemData, which
        // needs the category as well as the id.
        if (category == rt::String(ResourceResultVO::SHIP)) {
            record = common::StaticData::getInstance()->shipsStaticData()->getValueByKey(key).as<rt::Object>();
        } else {
            record = common::StaticData::getInstance()->getItemData(category, key);
        }
        if (!record || !rt::hasProperty(*record, u"name")) return u"";
        return rt::toString(rt::getProperty(*record, u"name"));
    } catch (const rt::Error&) {
        return u"";
    }
}

}  // namespace

ResultItem::ResultItem() {
    _config = ui::Layout::of(common::Constants::UIC_MAIN_UI(), u"resultItem");
    _padding = _config.integer(u"padding");
    _gap = _config.integer(u"gap");
    _bgLayer = addLayer(*this, u"bgLayer");
    _textLayer = addLayer(*this, u"textLayer");
    _leftGameTextField = newField(u"leftGameTextField");
    _nameGameTextField = newField(u"nameGameTextField");
    _textLayer->addChild(_leftGameTextField);
    _textLayer->addChild(_nameGameTextField);
    // The colour a gain's title takes: the one the layout gives the field.
    const ui::Layout resources = _config.entry(u"resources");
    // Dressed before the colour is read, so that _nameColor holds the layout's colour and not the
    // field's default. setResourcesData applies the same settings again on each fill.
    dressFrom(*_nameGameTextField, resources.property());
    _nameGameTextField->setStyle(jsonOf(resources.key(u"nameStyle")));
    _nameColor = _nameGameTextField->textColor();
    _iconBg = addIconBg(*this);
    setMouseChildren(false);
    setMouseEnabled(false);
}

// The pool is asked by class name; a null or an object of another class falls through to a new
// strip. A pooled strip comes as it was handed back, so it relies on clear having been called.
rt::Ref<ResultItem> ResultItem::fromPool() {
    if (auto pooled = rt::as<ResultItem>(rt::kit::ObjectPool::getObject(staticClassInfo().qualifiedName()))) return pooled;
    return rt::make<ResultItem>();
}

// Neither clear nor a tip text resets vo, so the id of the last change outlives both.
std::uint32_t ResultItem::item_id() const { return vo ? rt::toUint32(vo->id) : 0; }

void ResultItem::setData(const rt::Value& value) {
    _data = value;
    // Reset first, so that a tip text or a value of no known kind does not keep the type and sign
    // of the change before it.
    _type = u"";
    _isAdd = false;
    if (auto change = value.as<ResourceResultVO>()) {
        setResourcesData(change);
        utils::SystemManager::getInstance()->showTipInformation(rt::Value(change->title));
        _type = change->type;
        _isAdd = change->is_add;
        vo = change;
    } else if (value.isString()) {
        setTipData(value.asString());
    } else if (auto line = value.as<vo::net::ResultString>()) {
        setTipData(line->value);
    }
}

rt::Ref<components::GameLoader> ResultItem::newLoader(std::int32_t size, bool isFragment) {
    // Made with an empty address; setResourcesData loads a picture later if it finds one. _iconBg
    // is a first parent only, since sort adds the loader to the strip itself.
    auto loader = rt::make<components::GameLoader>(u"", size, size, true, isFragment);
    loader->setName(u"gameLoader");
    _iconBg->addChild(loader);
    _gameLoader = loader;
    return loader;
}

void ResultItem::setResourcesData(const rt::Ref<ResourceResultVO>& change) {
    const ui::Layout resources = _config.entry(u"resources");
    dressFrom(*_nameGameTextField, resources.property());
    _nameGameTextField->setStyle(jsonOf(resources.key(u"nameStyle")));
    // A reused field may still be red from an earlier loss, so the layout's colour is put back
    // before the text goes in; the call after the text then decides between gain and loss.
    _nameGameTextField->setColor(_nameColor);
    _nameGameTextField->setHtmlText(change->title);
    _nameGameTextField->setTextColor(change->is_add ? _nameColor : 0xFF0000u);

    const rt::String& type = change->type;
    const bool noId = rt::toUint32(change->id) == 0;
    rt::Ref<components::GameLoader> loader;
    rt::String url;
    std::int32_t height = 0;
    // SPIRIT can take two paths: with id 0 it gets the 16 pixel icon of its type, with id 7, say,
    // the 40 pixel picture of its static record. This test has to come first, because the next
    // list holds SPIRIT whatever its id.
    if (isOneOf(type, {ResourceResultVO::GOLD, ResourceResultVO::COINS, ResourceResultVO::MILITARY,
                       ResourceResultVO::REPUTATION, ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY,
                       ResourceResultVO::ACTIVITY, ResourceResultVO::MIRACLE, ResourceResultVO::SCORE,
                       ResourceResultVO::POINTS}) ||
        (type == rt::String(ResourceResultVO::SPIRIT) && noId)) {
        loader = newLoader(16, false);
        dressFrom(*loader, resources.key(u"gameLoadProperty"));
        url = utils::ImgUrlUtil::getIcon(type);
        height = resources.integer(u"height");
    } else if (isOneOf(type, {ResourceResultVO::SPIRIT, ResourceResultVO::CHEST, ResourceResultVO::BOOK,
                              ResourceResultVO::EQUIPMENT, ResourceResultVO::MAP, ResourceResultVO::STUFFS,
                              ResourceResultVO::BLESSING, ResourceResultVO::DESIGN, ResourceResultVO::POTENTIAL,
                              ResourceResultVO::FRAGMENT, u"EXP"})) {
        const bool fragment = type == rt::String(ResourceResultVO::FRAGMENT);
        loader = newLoader(40, fragment);
        // For this one kind the type of the change and the category of its static table differ.
        const rt::String category = type == rt::String(u"EXP") ? rt::String(u"EXPS") : type;
        if (const rt::String name = pictureName(category, change->id); !name.isEmpty())
            url = utils::ImgUrlUtil::getGoodPic(name);
        height = _config.entry(u"props").integer(u"height");
    } else if (type == rt::String(ResourceResultVO::SHIP)) {
        loader = newLoader(40, false);
        if (const rt::String name = pictureName(type, change->id); !name.isEmpty())
            url = utils::ImgUrlUtil::getShipImg(name);
        height = _config.entry(u"ships").integer(u"height");
    } else if (type == rt::String(ResourceResultVO::PARTNER)) {
        loader = newLoader(40, false);
        dressFrom(*loader, _config.entry(u"partners").key(u"gameLoadProperty"));
        height = _config.entry(u"ships").integer(u"height");
    } else {
        return;  // no icon, no layout, no background
    }
    // Without an address the loader is still laid out, so the title starts at the same x with or
    // without a picture.
    if (!url.isEmpty()) loader->loadElement(url);
    sort({loader, _nameGameTextField}, rt::toUint32(static_cast<double>(height)));
}

void ResultItem::setTipData(const rt::String& text) {
    const ui::Layout tips = _config.entry(u"tips");
    dressFrom(*_leftGameTextField, tips.property());
    vo::common::TipResultVO tip(text);
    _leftGameTextField->setHtmlText(tip.msg);
    static const char16_t* const kIcons[] = {u"rightIconView", u"errorIconView", u"warningIconView", u"helpIconView"};
    _statusIcon = nullptr;
    // Types 1 to 4 pick entries 0 to 3, so type 3 gives warningIconView. Any other type would
    // index outside the array and gets no icon.
    if (tip.type >= 1 && tip.type <= 4) {
        const rt::String view = tips.key(kIcons[tip.type - 1]);
        if (!view.isEmpty()) _statusIcon = rt::as<rt::MovieClip>(utils::Initialization::getInstance(view));
        if (_statusIcon) _statusIcon->setName(u"statusIcon");
    }
    std::vector<rt::Ref<rt::DisplayObject>> elements;
    if (_statusIcon) elements.push_back(_statusIcon);
    elements.push_back(_leftGameTextField);
    sort(elements, rt::toUint32(static_cast<double>(tips.integer(u"height"))));
}

void ResultItem::sort(const std::vector<rt::Ref<rt::DisplayObject>>& elements, std::uint32_t height) {
    // With padding 10, gap 5, a 40 pixel loader and a text 100 wide, the loader sits at 15 and
    // ends at 55, the text sits at 60 and ends at 160, and reivewBg draws 160 + 2 x 10 = 180.
    double x = _padding;
    for (const auto& element : elements) {
        auto loader = rt::as<components::GameLoader>(element);
        if (loader) {
            addChild(element);
        } else {
            _textLayer->addChild(element);
        }
        x += _gap;
        element->setX(x);
        double w = element->width(), h = element->height();
        // The text's own width counts, not the field's box, so the background ends close behind
        // the last letter.
        if (auto field = rt::as<rt::TextField>(element)) w = field->textWidth();
        if (loader) {
            w = loader->initWidth();
            h = loader->initHeight();
        }
        x = std::trunc(element->x() + w);
        // Centres the part in the strip: a loader 40 high in a height of 50 gets y 5.
        element->setY((static_cast<double>(height) - h) / 2);
        element->setVisible(true);
    }
    reivewBg(x, height);
}

void ResultItem::reivewBg(double w, double h) {
    const ui::Layout bg = _config.entry(u"bg");
    drawGrid9(*_bgLayer, bg, w + 2 * _padding, h);
}

void ResultItem::clear() {
    _data = rt::null;
    // This also detaches _iconBg, which is not put back; later loaders still appear because sort
    // adds them to the strip. The background layer returns before the text layer, so that it stays
    // underneath.
    removeChildren();
    _bgLayer->graphics()->clear();
    _gameLoader = nullptr;
    _statusIcon = nullptr;
    _bgLayer->removeChildren();
    _textLayer->removeChildren();
    addChild(_bgLayer);
    addChild(_textLayer);
}

}  // namespace game::module::gameUI::result
