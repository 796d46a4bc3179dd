/*
 * Wraps one display object and shows, hides or withholds it according to the state FeatureManager
 * holds for its view key. A new wrapper hooks its listeners and, once the user id is known, takes
 * the target out of its parent if asked to, registers itself and applies the state. updateShow is
 * the central step: it puts the target back and leads through the movie check to completeFun,
 * which makes it visible. A click on a view that is not in the hidden state reports to the manager
 * and ends the wrapper's work. Targets whose key marks them as buildings stay in their parent and
 * are not hidden by state.
 */
#include "game/module/feature/FeatureBasic.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/model/BossModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/module/feature/FeatureStore.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/vo/feature/FeatureViewSettingVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"

namespace game::module::feature {

RT_DEFINE_CLASS(FeatureBasic, "game.module.feature.FeatureBasic") {
    c.var(u"viewkey", &FeatureBasic::viewkey).getter(u"target", &FeatureBasic::target);
}

using com::norrik::utils::MyString;
using common::Common;

namespace {
constexpr const char16_t* GET_UID = u"getUID";
}  // namespace

// start runs only once rt::make has finished, because it may go straight on to initFeature, which
// hands a reference to this object to the manager.
rt::Ref<FeatureBasic> FeatureBasic::creatFeature(const rt::Ref<rt::DisplayObject>& target, const rt::String& viewKey,
                                                 bool isRemove) {
    auto feature = rt::make<FeatureBasic>(Made{}, target, viewKey, isRemove);
    feature->start();
    return feature;
}

FeatureBasic::FeatureBasic(Made, const rt::Ref<rt::DisplayObject>& target, const rt::String& viewKey, bool isRemove)
    : viewkey(viewKey), _target(target), _isRemove(isRemove) {}

// Needs a living target, as the listeners are attached to it directly.
void FeatureBasic::start() {
    const rt::Ref<rt::DisplayObject> target = this->target();
    FeatureMovieManager::getInstance()->setFeatureMc(viewkey, target);
    if (_isRemove) _listeners.on(*target, rt::Event::ADDED_TO_STAGE, this, &FeatureBasic::onAdd);
    _listeners.on(*target, rt::MouseEvent::CLICK, this, &FeatureBasic::onClick);
    // Hidden until updateShow has a state to go by, so that a view still locked does not flash up
    // first.
    if (!isBuilding()) target->setVisible(false);
    // Without a user id the registration waits for the sign-in event; with one it happens within
    // this call.
    if (Common::uid().isEmpty())
        _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), GET_UID, this,
                      &FeatureBasic::onGetUID);
    else
        initFeature();
}

// The four position accessors pass through to the target; once it is gone, reading gives 0 and
// writing does nothing.
double FeatureBasic::x() const {
    const rt::Ref<rt::DisplayObject> target = this->target();
    return target ? target->x() : 0;
}
void FeatureBasic::x(double value) {
    if (const rt::Ref<rt::DisplayObject> target = this->target()) target->setX(value);
}
double FeatureBasic::y() const {
    const rt::Ref<rt::DisplayObject> target = this->target();
    return target ? target->y() : 0;
}
void FeatureBasic::y(double value) {
    if (const rt::Ref<rt::DisplayObject> target = this->target()) target->setY(value);
}

// The key's text alone decides this, so renaming a key can change whether its target is taken out
// and hidden.
bool FeatureBasic::isBuilding() const { return MyString::hasMaskString(viewkey, u"building"); }

bool FeatureBasic::isTab() const { return MyString::hasMaskString(viewkey, u"Tab"); }

void FeatureBasic::onGetUID(rt::Event&) {
    // One sign-in registers the wrapper; a later one must not take the target out again.
    _listeners.off(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), GET_UID, this,
                   &FeatureBasic::onGetUID);
    initFeature();
}

void FeatureBasic::initFeature() {
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (!target) return;
    // A building stays in its parent (it is never put back).
    if (_isRemove && !isBuilding()) {
        if (rt::Ref<rt::DisplayObjectContainer> parent = target->parent()) {
            // The parent has to be remembered before the removal, since the target no longer knows
            // it afterwards. It is held weakly and may be gone by the time of putBack.
            _parent = parent.shared();
            parent->removeChild(target);
        }
    }
    FeatureManager::getInstance()->addView(self<FeatureBasic>());
    updateShow();
}

void FeatureBasic::onAdd(rt::Event&) {
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (!target) return;
    // Removed first, because updateShow below may add the target to the stage again and would
    // otherwise come back here.
    _listeners.off(*target, rt::Event::ADDED_TO_STAGE, this, &FeatureBasic::onAdd);
    // Covers a target that had no parent, or was not yet registered, when it was wrapped: its
    // parent is noted on arrival and the target taken out until the state allows it.
    if (!_parent.lock() && !isBuilding()) {
        if (rt::Ref<rt::DisplayObjectContainer> parent = target->parent()) {
            _parent = parent.shared();
            parent->removeChild(target);
        }
    }
    updateShow();
}

// Works once per wrapper. The target returns as the parent's last child, so above its siblings and
// not necessarily at its former depth.
void FeatureBasic::putBack() {
    const rt::Ref<rt::DisplayObjectContainer> parent(_parent.lock());
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (_isShowed || !parent || !target || isBuilding()) return;
    // Set before addChild, which can send the added-to-stage event and reach this method again
    // through onAdd and updateShow; the flag makes that inner call return.
    _isShowed = true;
    parent->addChild(target);
}

void FeatureBasic::updateShow() {
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (!target) return;
    const std::uint32_t state = FeatureManager::getInstance()->getStateByKey(viewkey);
    // In a boss harbour these two icons keep whatever visibility they have, whatever their state.
    if ((viewkey == FeatureViewKey::BOTTOM_ICON_AUTOTRADE || viewkey == FeatureViewKey::BOTTOM_ICON_DISCOVER) &&
        model::BossModelLocator::getInstance()->isBossHarbor())
        return;
    // SHOW and FEATURE take the same steps here; they part in completeFun, where only FEATURE can
    // leave the target waiting for its movie. A state outside these three changes nothing.
    switch (state) {
        case FeatureManager::SHOW:
            putBack();
            showFeatureMovie();
            break;
        case FeatureManager::HIDE:
            if (!isBuilding()) target->setVisible(false);
            break;
        case FeatureManager::FEATURE:
            putBack();
            showFeatureMovie();
            utils::Log::print(this, viewkey, u"show FEATURE");
            break;
        default:
            break;
    }
}

void FeatureBasic::showFeatureMovie() {
    if (common::CommonNew::debug()) {
        // The callback is bound weakly, so a pending movie check does not keep the wrapper alive.
        FeatureMovieManager::getInstance()->checkMovie(viewkey, rt::weakly(this, &FeatureBasic::completeFun));
    } else {
        completeFun();
    }
}

void FeatureBasic::completeFun() {
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (!target) return;
    rt::Ref<vo::feature::FeatureViewSettingVO> setting = FeatureMovieManager::getInstance()->getFeatureViewDataByKey(viewkey);
    // A tab's movie never plays from the queue, so a tab never waits for one.
    if (!setting || !setting->showMovie() || isTab() ||
        FeatureStore::isMarked(FeatureStore::FEATURE_MOVIE, viewkey) ||
        FeatureManager::getInstance()->getStateByKey(viewkey) == FeatureManager::SHOW)
        target->setVisible(true);
}

bool FeatureBasic::visible() const {
    const rt::Ref<rt::DisplayObject> target = this->target();
    return target && target->visible();
}

void FeatureBasic::visible(bool value) {
    const rt::Ref<rt::DisplayObject> target = this->target();
    if (!target) return;
    // A request to show is refused while the state is HIDE; a request to hide is always followed.
    target->setVisible(FeatureManager::getInstance()->getStateByKey(viewkey) != FeatureManager::HIDE ? value : false);
    // For a building this second call wins, so true shows it even in the HIDE state.
    if (isBuilding()) target->setVisible(value);
}

void FeatureBasic::onClick(rt::MouseEvent&) {
    // A building can still be clicked in the HIDE state, and such a click must not use up the
    // registration.
    if (FeatureManager::getInstance()->getStateByKey(viewkey) != FeatureManager::HIDE) clear();
}

void FeatureBasic::clear() {
    const auto& manager = FeatureManager::getInstance();
    // Makes a second call harmless: once the key is unregistered there is nothing left to report
    // or remove.
    if (!manager->featureDict.count(viewkey)) return;
    // The registration may be the last hold on this wrapper.
    rt::Ref<FeatureBasic> keep = self<FeatureBasic>();
    // The manager hears of the click while the view is still registered, and the listeners go
    // last. The target itself stays where it is.
    manager->onClick(*this);
    manager->removeTarget(*this);
    stopListening();
}

// This also drops a pending wait for the sign-in, so a wrapper stopped before it never registers.
void FeatureBasic::stopListening() { _listeners.clear(); }

}  // namespace game::module::feature
