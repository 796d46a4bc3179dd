/*
 * Turns one layout node into a building with a picture, a name label and pointer behaviour. The
 * introId read from the node selects a row of the kind table, which gives the gating key and the
 * feature, and it also selects the window a click opens. The constructor settles position and skin
 * before it builds the view; init() comes later, once the building is held by a reference.
 * Hovering goes through a shared channel: the building under the pointer sends an event, and each
 * listening building, the sender too, fades its own label.
 */
#include "game/module/mainCity/BuildingItem.h"

#include "assets/Symbols.h"
#include "com/norrik/utils/MyDrawUtil.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/church/ChurchOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/BitmapDataArrayCacheManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/TextField.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::mainCity {

using feature::FeatureName;
using feature::FeatureViewKey;
using utils::Initialization;
using utils::Log;

RT_DEFINE_CLASS(BuildingItem, "game.module.mainCity.BuildingItem") {}

namespace {

// One building kind: introId is the search key, viewKey goes to the feature gating, and feature
// decides between the open and the greyed look.
struct Kind {
    const char16_t* introId;
    const char16_t* viewKey;
    std::uint32_t feature;  // 0: never open
};

// onClick() has its own chain over the same ids, so a new kind needs a row here and a branch
// there.
constexpr Kind kKinds[] = {
    {u"001", FeatureViewKey::BUILDING_EXCHANGE, FeatureName::EXCHANGE},
    {u"002", FeatureViewKey::BUILDING_INN, FeatureName::INN_PARTNERS},
    {u"003", FeatureViewKey::BUILDING_GUILD, FeatureName::GUILD_GUILDS},
    {u"004", FeatureViewKey::BUILDING_SHIPYARD, FeatureName::SHIPYARD_BUY},
    {u"005", FeatureViewKey::BUILDING_SQUARE, 0},
    {u"006", FeatureViewKey::BUILDING_CHURCH, FeatureName::CHURCH_BLESS},
    {u"007", FeatureViewKey::BUILDING_GOVERNOR, FeatureName::GOVERNOR_PEERAGE},
};

// Compares the whole text, so "001" matches and "1" does not. The pointer leads into the constant
// table and stays valid; null means an unknown kind.
const Kind* kindOf(const rt::String& introId) {
    for (const auto& k : kKinds)
        if (introId == k.introId) return &k;
    return nullptr;
}

// The handlers below dispatch by the same channel name; the two must stay equal or the labels stop
// following the pointer.
rt::EventDispatcher& channel() {
    return *mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_MAIN_CITY);
}

// Display objects take their filters as a list; a null filter gives an empty list, which means no
// filter.
template <class F>
rt::Ref<rt::Array> oneFilter(const rt::Ref<F>& f) {
    auto list = rt::make<rt::Array>();
    if (f) list->push(rt::Value(f));
    return list;
}

}  // namespace

// The fallback differs from showFeatureById(): for "008" this returns the exchange's key, while
// that returns false.
const char16_t* BuildingItem::viewKeyOf(const rt::String& introId) {
    const auto* k = kindOf(introId);
    return k ? k->viewKey : FeatureViewKey::BUILDING_EXCHANGE;
}

bool BuildingItem::showFeatureById(const rt::String& introId) {
    const auto* k = kindOf(introId);
    // The zero test comes first, so the square's 0 is not looked up as a feature id.
    return k && k->feature != 0 && model::FeatureModelLocator::getInstance()->isShowFeature(k->feature);
}

BuildingItem::BuildingItem(const rt::Ref<rt::XML>& node) {
    _bgLayer = rt::make<rt::Sprite>();
    _bgLayer->setName(u"bgLayer");
    // Must be the first child: setView() inserts the label background at index 1, directly above
    // this layer.
    addChild(_bgLayer);
    // Without a node the building stays an empty layer with no label and no listeners.
    if (!node) return;
    setName(node->attribute(u"name"));
    buildingName = common::lang(node->attribute(u"buildingTipID"));
    introId = node->attribute(u"introId");
    nameId = node->attribute(u"nameId");
    // The layout position and skin, replaced by the template's own when it has them.
    rt::String viewClass = node->attribute(u"view");
    try {
        // Runs before the template's place is read, so that place overrides it; a failure here is
        // logged and the building is still made.
        Initialization::initJsonString(*this, node->attribute(u"property"));
    } catch (const std::exception& e) {
        Log::print(u"BuildingItem", u"property of building", name(), rt::String::fromUtf8(e.what()));
    }
    const auto& harbor = model::MainModelLocator::getInstance()->main->harbor();
    const rt::String templateName = harbor ? harbor->template_ : rt::String(u"");
    // Only a plain name names an attribute.
    const bool plain = !templateName.isEmpty() && !assets::Symbols::idName(u"", rt::Value(templateName)).isEmpty();
    // For a template "t1" whose attribute holds x 10, y 20 and view "a.B", the building moves to
    // (10, 20) and takes the skin a.B. Without a text "view" it moves but keeps the node's own
    // skin.
    if (plain && node->hasAttribute(templateName)) {
        try {
            const rt::Value place = utils::MyJson::parse(node->attribute(templateName));
            // Text such as 5 is valid JSON but no place. Throwing before the first setter sends it
            // down the same path as unreadable text, with the "property" position kept.
            if (!place.is<rt::DynObject>()) throw std::runtime_error("not an object");
            setX(rt::toNumber(rt::getProperty(place, u"x")));
            setY(rt::toNumber(rt::getProperty(place, u"y")));
            const rt::Value v = rt::getProperty(place, u"view");
            if (v.isString()) viewClass = rt::toString(v);
        } catch (const std::exception& e) {
            Log::print(u"BuildingItem", u"place of building", name(), u"for", templateName, rt::String::fromUtf8(e.what()));
        }
    } else if (!templateName.isEmpty()) {
        // Reached only when a harbour gives a template; without one the node's own place is used
        // and nothing is logged.
        Log::print(u"BuildingItem", u"no place of building", name(), u"for", templateName);
    }
    setView(viewClass);
    // The introId must have been read by now. The square gets neither the pointer handlers nor the
    // channel listeners, so it takes no part in the label fades.
    if (!isSquare()) {
        _listeners.on(*this, rt::MouseEvent::CLICK, this, &BuildingItem::onClick);
        _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &BuildingItem::onMouseOver);
        _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &BuildingItem::onMouseOut);
        _listeners.add(channel(), BUILDING_ITEM_MOUSE_OVER, this, u"itemOver", [this](rt::Event& e) { onItemOver(e); });
        _listeners.add(channel(), BUILDING_ITEM_MOUSE_OUT, this, u"itemOut", [this](rt::Event& e) { onItemOut(e); });
    }
    // Makes the building a single pointer target, so moving between its picture and its label does
    // not count as leaving it.
    setMouseChildren(false);
}

void BuildingItem::setView(const rt::String& viewClass) {
    // An empty name or a class that is not loaded leaves view null, and the code below and init()
    // allow for that.
    if (!viewClass.isEmpty()) view = rt::as<rt::DisplayObject>(Initialization::getInstance(viewClass));
    if (view) {
        view->setName(u"view");
        _bgLayer->addChild(view);
    }
    const auto layout = ui::Layout::of(common::Constants::UIC_MAIN_CITY(), u"nameTextBg");
    nameTextBg = rt::as<rt::Sprite>(Initialization::getInstance(layout.key(u"view")));
    // fade() and onItemOver() use the background without a null test, so there must be a sprite
    // even when the layout's class is not loaded.
    if (!nameTextBg) nameTextBg = rt::make<rt::Sprite>();
    nameTextBg->setName(u"nameTextBg");
    nameTextBg->setMouseEnabled(false);
    addChildAt(nameTextBg, 1);
    nameText = rt::make<display::GameTextField>(0, false, false, u"left");
    nameText->setName(u"nameText");
    ui::Layout(common::Constants::UIC_MAIN_CITY()).place(nameText, u"nameText", *nameTextBg);
    // A picture may carry its own "nameTextField" child. It serves as a position mark for the
    // label: it is hidden, and the background goes 8 above it, so a field at (20, 30) puts the
    // background at (20, 22).
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(view.get());
    nameTextField = container ? container->getChildByName(u"nameTextField") : nullptr;
    if (!nameTextField) return;
    nameTextField->setVisible(false);
    nameTextBg->setVisible(false);
    nameText->setVisible(false);
    nameText->setText(buildingName);
    nameTextBg->setX(nameTextField->x());
    nameTextBg->setY(nameTextField->y() - 8);
    if (auto field = rt::as<rt::TextField>(nameTextField)) {
        field->setText(buildingName);
        field->setSelectable(false);
        field->setMouseEnabled(false);
    }
}

void BuildingItem::init() {
    // Registered for each kind, the square included, before the early return. It passes a
    // reference to this building, which is why the constructor cannot do it.
    _featureBasic = feature::FeatureBasic::creatFeature(self<BuildingItem>(), viewKeyOf(introId), true);
    if (!isSquare()) return;
    const auto frames = utils::BitmapDataArrayCacheManager::getInstance()->getBitmapDataArray(u"mainCity.Geyser", 200, 200);
    _geyserMc = rt::make<rt::kit::GBitmapMovieClip>(frames, std::vector<rt::Ref<rt::FrameLabel>>{}, false);
    _geyserMc->setName(u"geyserMc");
    _geyserMc->setX(-45);
    _geyserMc->setY(-65);
    _geyserMc->setVisible(true);
    addChild(_geyserMc);
    // addChild() put the geyser on top; this moves it one step down. With three children the index
    // is 3 - 2 = 1, under the topmost of the others, and the max keeps the index from going
    // negative.
    setChildIndex(_geyserMc, std::max(0, numChildren() - 2));
    if (common::AppConfig::isApp()) _geyserMc->setPaused(true);
    if (view)
        if (auto mask = com::norrik::utils::MyDrawUtil::getBitmapMask(view)) {
            // The mask is made from the picture and limits where the geyser is drawn. As a child
            // of the building it moves along with it.
            addChild(mask);
            _geyserMc->setMask(mask);
        }
    setButtonMode(false);
    setMouseEnabled(false);
}

void BuildingItem::onMouseOver(rt::MouseEvent&) {
    // Cleared on each hover and set again only while the feature is closed, so the tip disappears
    // once the feature has opened.
    utils::ToolTipUtil::clear(self<BuildingItem>());
    setFilters(oneFilter(effects::ASStyle::BRIGHT_FILTER()));
    setButtonMode(true);
    if (!showFeatureById(introId)) utils::ToolTipUtil::getInstance(self<BuildingItem>())->setToolTip(common::lang(u"040201"));
    // Sent after this building's own brightening; the labels are not touched here but in
    // onItemOver() of each listener.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_MAIN_CITY, rt::make<mvc::control::MvcEvent>(BUILDING_ITEM_MOUSE_OVER));
}

void BuildingItem::onMouseOut(rt::MouseEvent&) {
    setFilters(rt::make<rt::Array>());
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_MAIN_CITY, rt::make<mvc::control::MvcEvent>(BUILDING_ITEM_MOUSE_OUT));
}

// Fades the label background and text together over 1 second, alpha 0 to 1 when in is true and 1
// to 0 when it is false. autoAlpha ties visibility to alpha, so a label that has faded out is
// hidden as well.
void BuildingItem::fade(bool in) {
    for (const rt::Ref<rt::DisplayObject>& part : {rt::Ref<rt::DisplayObject>(nameTextBg), rt::Ref<rt::DisplayObject>(nameText)}) {
        part->setVisible(in);
        rt::tween::TweenMax::fromTo(part, 1, {{u"autoAlpha", in ? 0 : 1}}, {{u"autoAlpha", in ? 1 : 0}});
    }
}

void BuildingItem::onItemOver(rt::Event&) {
    // Asks about this building's own feature, not that of the building under the pointer. It is
    // asked on every event, so both branches must replace the filters the other may have left.
    if (showFeatureById(introId)) {
        nameTextBg->setFilters(rt::make<rt::Array>());
        // The outline of colour 0.
        nameText->setFilters(oneFilter(rt::make<rt::GlowFilter>(0x000000, 1, 2, 2, 10)));
    } else {
        nameTextBg->setFilters(oneFilter(effects::ASStyle::GRAY_HEIGHT_FILTER()));
        nameText->setFilters(oneFilter(effects::ASStyle::GRAY_HEIGHT_FILTER()));
    }
    fade(true);
}

void BuildingItem::onItemOut(rt::Event&) { fade(false); }

void BuildingItem::onClick(rt::MouseEvent&) {
    // Only the HIDE state stops the click. showFeatureById() is not asked, so a building with a
    // greyed label still calls its opener.
    if (feature::FeatureManager::getInstance()->getStateByKey(viewKeyOf(introId)) == feature::FeatureManager::HIDE) return;
    // An introId without a branch opens nothing, even though viewKeyOf() gives it the exchange's
    // key.
    if (introId == u"001") exchange::showExchange();
    else if (introId == u"002") inn::showInn();
    else if (introId == u"003") {
        const auto& role = model::MainModelLocator::getInstance()->main->role();
        // Members of a guild go straight to its info tab; without a role, or without a guild, the
        // opener's default applies.
        if (role && role->isHasGuild()) guild::showGuild(u"guildInfoTab");
        else guild::showGuild();
    } else if (introId == u"004") shipyard::showShipyard();
    else if (introId == u"006") church::showChurch();
    else if (introId == u"007") governor::showGovernor();
}

}  // namespace game::module::mainCity
