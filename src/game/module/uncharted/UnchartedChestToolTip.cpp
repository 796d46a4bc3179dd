/*
 * Turns a chest's possible rewards into coloured lines of HTML text and fits the tip's background
 * and separator around them. The single instance builds its parts once on creation; after that
 * each setData call rewrites the text, measures it and hands over to the inherited init().
 * Resource lines pair the amount in the given result with the least amount looked up in the main
 * model, while miracle and item lines take their titles from the static data.
 */
#include "game/module/uncharted/UnchartedChestToolTip.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/RareColor.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"

namespace game::module::uncharted {

namespace {

using vo::common::ResourceResultVO;

// Kinds shown as a range of amounts. Miracles are left out on purpose, since setData gives them a
// line with the title alone.
bool isRangedResource(const rt::String& type) {
    for (const char16_t* kind : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD,
                                 ResourceResultVO::COINS, ResourceResultVO::MILITARY, ResourceResultVO::REPUTATION})
        if (type == kind) return true;
    return false;
}

// The item category of a reward kind; empty for a kind that is no item.
rt::String itemCategory(const rt::String& type) {
    using vo::item::ItemBasicVO;
    // The reward kind and the static data category are the same string, so a match is returned
    // unchanged as the key for getItemData.
    for (const char16_t* kind : {ItemBasicVO::CHESTS, ItemBasicVO::EQUIPMENTS, ItemBasicVO::FRAGMENTS, ItemBasicVO::MAPS,
                                 ItemBasicVO::PROPS, ItemBasicVO::DESIGNS, ItemBasicVO::STUFFS, ItemBasicVO::BLESSING})
        if (type == kind) return kind;
    return u"";
}

rt::String font(const rt::String& colour, const rt::String& text) { return u"<font color='" + colour + u"'>" + text + u"</font>"; }

}  // namespace

RT_DEFINE_CLASS(UnchartedChestToolTip, "game.module.uncharted.UnchartedChestToolTip") {
    c.var(u"tipLine", &UnchartedChestToolTip::tipLine);
}

// The parts are made before the tip joins the layer, so it is never on display without its
// background and text field.
void UnchartedChestToolTip::onCreated(Token) {
    initData();
    common::Common::ui()->addToView3Layer(self<UnchartedChestToolTip>());
}

void UnchartedChestToolTip::initData() {
    const auto config = ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"UnchartedChestToolTip");
    // The background goes in first so that the layout's parts and the text, added later, are drawn
    // over it.
    _bg = TipBg::addTo(*this);
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText});
    _treasureText = rt::make<display::GameTextField>();
    _treasureText->setName(u"treasureText");
    _treasureText->setColor(0);
    _treasureText->setSelectable(false);
    _treasureText->setMultiline(false);
    _treasureText->setAutoSize(u"left");
    // Applied after the defaults above, so that what the layout's property sets replaces them;
    // without a property the defaults stand.
    const rt::String property = config.entry(u"treasureText").property();
    if (!property.isEmpty()) utils::Initialization::init(_treasureText, nullptr, rt::null, property);
    addChild(_treasureText);
}

rt::String UnchartedChestToolTip::rareColor(std::int32_t rare) { return rareHtmlColor(rare); }

// Finds the lower end of a range: the amount of the first change of the same kind. A null result,
// a null change list or no match gives 0.
std::int32_t UnchartedChestToolTip::getResourceMin(const rt::Ref<vo::common::ResultVO>& resultVO, const rt::String& type) {
    if (!resultVO || !resultVO->changes) return 0;
    for (const rt::Value& value : resultVO->changes->items()) {
        const auto change = value.as<ResourceResultVO>();
        if (change && isRangedResource(change->type) && change->type == type) return change->amount;
    }
    return 0;
}

void UnchartedChestToolTip::setData(const rt::Ref<vo::common::ResultVO>& resultVO) {
    _treasureText->setHtmlText(u"");
    // Null data leaves the text empty and returns before the resize and init(), so the background
    // keeps its last size.
    if (!resultVO) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto minimum = main ? main->unchartedBonusMin : nullptr;
    const auto& statics = common::StaticData::getInstance();
    rt::String html;
    std::int32_t lines = 0;
    const auto addLine = [&](const rt::String& line) {
        // The break goes before each line but the first, so the text has no blank line at either
        // end to add to the measured height.
        if (lines++ > 0) html += u"\n";
        html += line;
    };
    // A result without a change list is treated as an empty one, so it still passes through the
    // resize and init() below.
    const auto changes = resultVO->changes ? resultVO->changes : rt::make<rt::Array>();
    for (const rt::Value& value : changes->items()) {
        const auto change = value.as<ResourceResultVO>();
        if (!change) continue;
        if (isRangedResource(change->type)) {
            // A change with amount 500 whose kind has 100 in the minimum ends in 100~500; if the
            // minimum lacks the kind, it ends in 0~500.
            addLine(font(rareColor(1), change->title + u"\uFF1A" + rt::toString(rt::Value(getResourceMin(minimum, change->type))) + u"~" +
                                           rt::toString(rt::Value(change->amount))));
        } else if (change->type == ResourceResultVO::MIRACLE) {
            // The id is a floating-point value that may be NaN, and converting NaN to an integer
            // is undefined in C++, so it is tested before the cast.
            const auto miracle = std::isnan(change->id) ? nullptr
                                 : rt::as<vo::information::finding::FindingSimpleVO>(statics->getItemData(
                                       vo::item::ItemBasicVO::MIRACLE, rt::Value(static_cast<std::int32_t>(change->id))));
            if (miracle) addLine(font(rareColor(1), miracle->title));
        } else {
            // A kind that is no item (or an item that is not found) gives no line.
            const rt::String category = itemCategory(change->type);
            if (category.isEmpty() || std::isnan(change->id)) continue;
            const auto item = rt::as<vo::item::ItemBasicVO>(statics->getItemData(category, rt::Value(static_cast<std::int32_t>(change->id))));
            if (item) addLine(font(rareColor(item->rare), item->title));
        }
    }
    _treasureText->setHtmlText(html);
    // Must follow setHtmlText, because the sizes are taken from the text as it now stands.
    onResize();
    init();
}

void UnchartedChestToolTip::onResize() {
    // A text 80.6 wide is floored to 80 and raised to 102, giving a separator of 112 and a
    // background of 122. One 150.4 wide gives 160 and 170.
    const double w = std::max(std::floor(_treasureText->width()), MIN_TEXT_WIDTH);
    tipLine->setWidth(w + 10);
    _bg->setSize(w + 20, std::floor(_treasureText->height()) + 67);
}

}  // namespace game::module::uncharted
