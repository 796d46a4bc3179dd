/*
 * Holds the corsair scene's side panel, made up of the arrest warrant record and the cool-down
 * display, and switches between its states. On the web a click on the title flips the visibility
 * of the two parts. In the application the same click moves the panel between its docked place at
 * the stage's right and an enlarged pop-up, with a touch area over the docked panel leading to the
 * same handler. Which state applies is not stored but read from the panel's scale and x, so code
 * that sets either also decides what the next click does.
 */
#include "game/module/corsair/CorsairInfoSprite.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/WindowParts.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/corsair/ArrestWarrantRecordInfo.h"
#include "game/module/corsair/CorsairCDSprite.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/guide/GuideManager.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(CorsairInfoSprite, "game.module.corsair.CorsairInfoSprite") {
    c.var(u"arrestWarrantBtn", &CorsairInfoSprite::arrestWarrantBtn).var(u"titleText", &CorsairInfoSprite::titleText);
}

namespace {

using common::AppConfig;
using common::lang;

// The pop-up's size. The touch area made in the constructor shares the width, and its 20 and 357
// add up to this height, so these numbers belong together.
constexpr std::uint32_t kPopWidth = 309, kPopHeight = 377;

bool featureShown(std::uint32_t feature) { return model::FeatureModelLocator::getInstance()->isShowFeature(feature); }

}  // namespace

CorsairInfoSprite::CorsairInfoSprite() {
    setName(u"cisInfo");
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORSAIR(), u"Corsair/awri");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    if (ui::Layout::missing(arrestWarrantBtn)) {
        arrestWarrantBtn = rt::make<rt::Sprite>();
        arrestWarrantBtn->setName(u"arrestWarrantBtn");
        addChild(arrestWarrantBtn);
    }
    if (ui::Layout::missing(titleText)) {
        titleText = rt::make<display::GameTextField>();
        titleText->setName(u"titleText");
        addChild(titleText);
    }
    _awri = rt::make<ArrestWarrantRecordInfo>();
    // Each child is placed with its own entry from this panel's layout, so the two must be made
    // after the layout is read.
    utils::Initialization::init(_awri, this, rt::null, layout.entry(u"arrestWarrantRecordInfo").property());
    _awCD = rt::make<CorsairCDSprite>();
    utils::Initialization::init(_awCD, this, rt::null, layout.entry(u"corsairCDSprite").property());
    utils::ToolTipUtil::getInstance(arrestWarrantBtn)->setToolTip(lang(u"2300022") + lang(u"2300001"));
    _listeners.on(*arrestWarrantBtn, rt::MouseEvent::CLICK, this, &CorsairInfoSprite::ArrestWarrantBtnClickHandler);
    titleText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"2300001"), u"#"));
    _listeners.on(*titleText, rt::MouseEvent::CLICK, this, &CorsairInfoSprite::closeHandler);
    initAppCloseHandler();
    _mask = common::AppManager::getInstance()->addMaskSprite(*this, -10, 20, [this](rt::Event& e) { closeHandler(e); }, kPopWidth, 357);
    if (_mask) _mask->setName(u"touchArea");  // the application's only
    // Raised after the other parts have been added, so that none of its siblings covers the
    // button.
    if (const auto p = arrestWarrantBtn->parent()) p->setChildIndex(arrestWarrantBtn, p->numChildren() - 1);
    if (AppConfig::isApp() && _mask) _mask->setVisible(true);
}

// Leaves _closeBtn set in every build, so popUp and initCloseHandler can change its visibility
// without a null check. The real button starts hidden and appears only with the pop-up.
void CorsairInfoSprite::initAppCloseHandler() {
    const auto made = AppConfig::isApp() ? WindowParts::appCloseSkin() : nullptr;
    if (!made) {
        // The web build has none, nor an application build whose style lacks its skin: a stand-in
        // on no layer, which nothing shows.
        _closeBtn = ui::Layout::standInFor(rt::DisplayObject::staticClassInfo(), u"closeBtn");
        return;
    }
    _closeBtn = made;
    _closeBtn->setName(u"closeBtn");
    _closeBtn->setX(278);
    _closeBtn->setY(0);
    _closeBtn->setVisible(false);
    addChild(_closeBtn);
    _listeners.on(*_closeBtn, rt::MouseEvent::CLICK, this, &CorsairInfoSprite::closeHandler);
}

// Sets each part from its feature, which discards whatever the toggles left behind. If both
// features are on, both parts show together.
void CorsairInfoSprite::show() {
    setVisible(true);
    _awCD->setVisible(featureShown(feature::FeatureName::CORSAIL));
    const bool wanted = featureShown(feature::FeatureName::CORSAIL_APPREHEND);
    _awri->setVisible(wanted);
    arrestWarrantBtn->setVisible(wanted);
    titleText->setVisible(wanted);
}

std::int32_t CorsairInfoSprite::leftTime2() const { return _awCD->leftTime2(); }

rt::Ref<rt::Point> CorsairInfoSprite::getArrestWarrantBtn() {
    // The point lies on the button's top edge, 4 left of its middle: x 100 and width 40 give 116.
    // It is converted from this panel's coordinates to the stage's.
    const rt::Point p = localToGlobal(rt::Point(arrestWarrantBtn->x() + arrestWarrantBtn->width() / 2 - 4, arrestWarrantBtn->y()));
    return rt::make<rt::Point>(p.x, p.y);
}

rt::Ref<rt::Point> CorsairInfoSprite::getAttackPoint() { return _awri->getAttackPoint(); }

void CorsairInfoSprite::ArrestWarrantBtnClickHandler(rt::MouseEvent&) {
    // Each part is flipped on its own: one shown and one hidden swap places, while two shown parts
    // both disappear.
    _awri->setVisible(!_awri->visible());
    _awCD->setVisible(!_awCD->visible());
    initMaskHandler();
}

void CorsairInfoSprite::initMaskHandler() {
    if (!AppConfig::isApp() || !_mask) return;
    // The touch area is on only while the record shows and the panel is docked. The x is compared
    // exactly, so this formula must stay equal to the one in initCloseHandler: a stage width of
    // 1000 and a scale of 1.5 give 565 in both.
    _mask->setVisible(_awri->visible() && x() == common::CommonNew::gameStageWidth() - 290 * AppConfig::APP_GOLBA_SCALE());
}

void CorsairInfoSprite::popUp() {
    _closeBtn->setVisible(true);
    common::AppManager::getInstance()->initTipScaleHandler(self<rt::DisplayObject>(), kPopWidth, kPopHeight, -10, 0, true);
    // Comes after the scaling call, since the result depends on the panel's x at that moment.
    initMaskHandler();
}

void CorsairInfoSprite::closeHandler(rt::Event&) {
    if (AppConfig::isApp()) {
        // A scale other than 1 is left to initCloseHandler, which docks or pops up, and the guide
        // check below is then skipped. At scale 1 the panel pops up directly.
        if (scaleX() != 1) {
            initCloseHandler();
            return;
        }
        popUp();
    } else {
        _awri->setVisible(!_awri->visible());
        _awCD->setVisible(!_awCD->visible());
    }
    guide::GuideManager::getInstance()->checkData();
}

void CorsairInfoSprite::clickHandler() {
    // The scale test is needed because initCloseHandler works as a toggle: called on a docked
    // panel it would open the pop-up.
    if (AppConfig::isApp() && scaleX() != AppConfig::APP_GOLBA_SCALE()) initCloseHandler();
}

// Docks the panel if its scale differs from the application's, otherwise pops it up.
void CorsairInfoSprite::initCloseHandler() {
    const double scale = AppConfig::APP_GOLBA_SCALE();
    if (scaleX() != scale) {
        setScaleX(scale);
        setScaleY(scale);
        setX(common::CommonNew::gameStageWidth() - 290 * scale);
        const std::int32_t top = common::CommonNew::gameStageY();
        // A negative stage top pushes the panel down by that amount: scale 1.5 and top -20 give 15
        // + 20 = 35, while a top of 0 or more gives 15.
        setY(10 * scale - (top < 0 ? top : 0));
        // Must follow setX, because the touch area returns only when x has the docked value.
        initMaskHandler();
        _closeBtn->setVisible(false);
        common::AppManager::getInstance()->hideModalTransparency();
    } else {
        popUp();
    }
}

}  // namespace game::module::corsair
