/*
 * Keeps the two marker layers empty and tells the HUD when the feature states have been reviewed.
 * A review clears both layers, passes each key in state FEATURE to the tab or normal branch, and
 * then sends the event. The "Tab" test that picks the branch also picks the layer in hide, so both
 * must go on using isTab. The layers belong to the UI manager and are fetched anew on each call.
 */
#include "game/module/feature/FeatureViewManager.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/feature/FeatureViewSettingVO.h"
#include "game/vo/feature/FeatureViewTabSettingVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Dictionary.h"
#include "rt/Event.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "rt/kit/ObjectPool.h"

namespace game::module::feature {

RT_DEFINE_CLASS(FeatureViewManager, "game.module.feature.FeatureViewManager") {}

using common::Common;

namespace {

// Hands every marker of the layer back to the pool and empties it.
void clearLayer(const rt::Ref<rt::Sprite>& layer) {
    if (!layer) return;
    // Only bitmap clips go to the pool; a child of another type is just removed with the rest
    // below.
    for (std::int32_t i = 0; i < layer->numChildren(); ++i)
        if (auto clip = rt::as<rt::kit::GBitmapMovieClip>(layer->getChildAt(i))) rt::kit::ObjectPool::disposeObject(clip);
    com::norrik::utils::MyDisplayObject::removeAllChildren(layer);
}

}  // namespace

// Settings are read here once, so a layout document installed later has no effect until
// initFeatureViewData is called again.
FeatureViewManager::FeatureViewManager(Token) {
    initFeatureViewData();
    _main = model::MainModelLocator::getInstance()->main;
}

void FeatureViewManager::reviewFeatureView() {
    clear();
    const auto& states = FeatureManager::getInstance()->stateDict;
    for (const rt::Value& key : states->keys())
        if (rt::toUint32(states->get(key)) == FeatureManager::FEATURE) showFeatureView(rt::toString(key));
    // Sent last, and also when no key is in state FEATURE, so listeners find the layers already
    // cleared.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<rt::Event>(REVIEW_FEATURE_VIEW));
}

bool FeatureViewManager::isTab(const rt::String& viewkey) const {
    return com::norrik::utils::MyString::hasMaskString(viewkey, u"Tab");
}

void FeatureViewManager::showFeatureView(const rt::String& viewkey) {
    if (isTab(viewkey))
        showTabFeatureView(viewkey);
    else
        showNormalFeatureView(viewkey);
}

// The markers are not drawn: the layers stay empty after a review.
void FeatureViewManager::showNormalFeatureView(const rt::String&) {}
void FeatureViewManager::showTabFeatureView(const rt::String&) {}

void FeatureViewManager::hide(const rt::String& viewkey) {
    const auto& ui = Common::ui();
    rt::Ref<rt::Sprite> layer = isTab(viewkey) ? ui->tabFeatureLayer() : ui->uiFeatureLayer();
    if (!layer) return;
    // Markers are found by child name, which must equal the view key exactly.
    auto clip = rt::as<rt::kit::GBitmapMovieClip>(layer->getChildByName(viewkey));
    if (!clip) return;
    rt::kit::ObjectPool::disposeObject(clip);
    if (auto parent = clip->parent()) parent->removeChild(clip);
}

void FeatureViewManager::clear() {
    const auto& ui = Common::ui();
    clearLayer(ui->tabFeatureLayer());
    clearLayer(ui->uiFeatureLayer());
}

void FeatureViewManager::initFeatureViewData() {
    const rt::Ref<rt::XML>& document = common::Constants::UIC_FEATURE();
    // Works on a copy, so the shared layout document stays untouched by whatever the setting
    // objects do with their nodes. Without a document, config is null and both readers below
    // receive null.
    rt::Ref<rt::XML> config = document ? document->copy() : nullptr;
    _featureViewDataDict = vo::feature::FeatureViewSettingVO::readAll(config);
    _featureViewTabSettingVO = rt::make<vo::feature::FeatureViewTabSettingVO>(config ? config->child(u"tab")->at(0) : nullptr);
}

}  // namespace game::module::feature
