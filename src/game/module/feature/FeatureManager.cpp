/*
 * Spreads the open feature ids over their view keys and passes the outcome on to the wrappers, the
 * feature views and the unlock movies. A rebuild replaces stateDict as a whole, then refreshes the
 * registered wrappers, and only then starts the reviews, which rely on the finished states. A
 * click changes one key between rebuilds and records it in the local store, from which the next
 * rebuild reads it again. Window and scene changes repeat the reviews without touching the states.
 */
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureState.h"

#include <memory>
#include <vector>

#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/feature/FeatureData.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/module/feature/FeatureStore.h"
#include "game/module/feature/FeatureViewManager.h"
#include "game/common/Common.h"
#include "game/common/MapWheel.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/Weakly.h"

namespace game::module::feature {

RT_DEFINE_CLASS(FeatureManager, "game.module.feature.FeatureManager") {}

FeatureManager::FeatureManager(Token) {}

void FeatureManager::onCreated(Token) { init(); }

void FeatureManager::init() {
    featureDict.clear();
    // An empty dictionary lets getStateByKey answer HIDE until the first updateStateDict, and
    // gives FeatureMovieManager, which reads stateDict directly, something to walk.
    stateDict = rt::make<rt::Dictionary>();
    FeatureData::getInstance();
    _main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(_main, u"nowWindow", this, &FeatureManager::updataView);
    _bindings.setter(_main, u"nowScene", this, &FeatureManager::updataView);
}

void FeatureManager::addView(const rt::Ref<FeatureBasic>& feature) {
    if (!feature) return;
    // A second wrapper under a key already taken is ignored here, so updateViewInDict will not
    // refresh it.
    featureDict.emplace(feature->viewkey, feature);
}

void FeatureManager::onClick(const FeatureBasic& feature) {
    // The mark outlives the current dictionary. Without it the next updateStateDict would find the
    // key in activations again and turn it back to FEATURE.
    FeatureStore::mark(FeatureStore::FEATURE, feature.viewkey);
    stateDict->set(feature.viewkey, SHOW);
    FeatureViewManager::getInstance()->hide(feature.viewkey);
}

void FeatureManager::removeTarget(const FeatureBasic& feature) { featureDict.erase(feature.viewkey); }

void FeatureManager::updateStateDict() {
    stateDict = rt::make<rt::Dictionary>();
    const auto& model = model::FeatureModelLocator::getInstance();
    const auto& table = FeatureData::getInstance();
    auto each = [&table](const rt::Ref<rt::Array>& ids, const char16_t* missing, auto&& apply) {
        if (!ids) return;
        for (std::size_t i = 0; i < ids->length(); ++i) {
            const std::uint32_t id = rt::toUint32(ids->get(i));
            rt::Ref<rt::Array> keys = table->getViewArrayByID(id);
            if (!keys) {
                utils::Log::print(u"FeatureManager", rt::String(missing) + rt::toString(rt::Value(id)));
                continue;
            }
            for (const rt::Value& key : keys->items()) apply(rt::toString(key));
        }
    };
    // Runs before the activations, so an id present in both lists ends with the activation result:
    // an unmarked key is first set to SHOW (1) and then overwritten with FEATURE (3).
    each(model->shows, u"_showFun ID haven't array!", [this](const rt::String& key) { stateDict->set(key, SHOW); });
    each(model->activations, u"null featureManager", [this](const rt::String& key) {
        stateDict->set(key, FeatureStore::isMarked(FeatureStore::FEATURE, key) ? SHOW : FEATURE);
    });
    updateViewInDict();
    FeatureViewManager::getInstance()->reviewFeatureView();
    FeatureMovieManager::getInstance()->reviewFeatureView();
    // The wheel zoom is gated by two of these features.
    if (auto ui = rt::as<common::UIManager>(common::Common::ui())) ui->mapWheel().reviewFeatures();
}

void FeatureManager::updateViewInDict() {
    // A wrapper may leave the table while it applies its state.
    std::vector<rt::Ref<FeatureBasic>> wrappers;
    // The copied references also keep a wrapper alive through its own update if that update
    // removes it from featureDict.
    for (const auto& [key, wrapper] : featureDict) wrappers.push_back(wrapper);
    for (const auto& wrapper : wrappers) wrapper->updateShow();
}

void FeatureManager::clearAllFeatureShow() {
    std::vector<rt::Ref<FeatureBasic>> wrappers;
    for (const auto& [key, wrapper] : featureDict) wrappers.push_back(wrapper);
    for (const auto& wrapper : wrappers) wrapper->visible(false);
}

std::uint32_t FeatureManager::getStateByKey(const rt::String& key) const {
    if (key == common::WindowName::KUAFU_CHAMPIONSHOP_TAB) return SHOW;
    const rt::Value state = stateDict ? stateDict->get(key) : rt::Value();
    // A missing key gives an empty value, which counts as false and becomes HIDE; the code here
    // never stores HIDE itself.
    return rt::toBoolean(state) ? rt::toUint32(state) : HIDE;
}

void FeatureManager::updataView() {
    FeatureViewManager::getInstance()->reviewFeatureView();
    FeatureMovieManager::getInstance()->reviewFeatureView();
}

bool isHidden(const rt::String& key) { return FeatureManager::getInstance()->getStateByKey(key) == FeatureManager::HIDE; }

}  // namespace game::module::feature
