#pragma once
// The wrapper that gates one element of a screen by its view key: a locked element (HIDE) is
// kept out of sight, an open one (SHOW, FEATURE) is put back into the parent it was taken out
// of and shown, and a newly opened one whose unlock movie is due stays hidden until
// FeatureMovieManager has played it. A click on an open element acknowledges it (clear).
//
//   _exchangeGate = FeatureBasic::creatFeature(exchangeIcon, FeatureViewKey::BOTTOM_ICON_EXCHANGE);
//   _exchangeGate->visible(false);   // hides for the screen's own reasons, never reveals a locked one
//
// Building keys ("building" in the key) are never taken out of their parent nor made invisible
// by a state: their screens grey the building out themselves. Tab keys ("Tab" in the key) never
// wait for a movie (tab movies are not played from the queue).
//
// Made before sign-in (Common::uid() empty), the wrapper registers on the first "getUID" of the
// channel "main". It listens on its target (ADDED_TO_STAGE while it may still take the target
// out, CLICK) and on "main" until it is cleared or goes away.
//
// The wrapper holds its target weakly: the view that gates an element holds it (also while it is
// taken out), and a view often keeps the wrapper made on itself, so a view dropped by its holder
// goes with its wrapper. Once the target has gone the wrapper does nothing; its registration
// keeps the key until it is acknowledged or the manager goes, as a live one does.
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Weakly.h"

namespace game::module::feature {

class FeatureBasic : public rt::Object {
    RT_CLASS(FeatureBasic, rt::Object)
    struct Made {};  // made only by creatFeature

public:
    // Gates target under viewKey; with isRemove, the target is taken out of its parent (now or
    // once it reaches the stage) while it is locked.
    static rt::Ref<FeatureBasic> creatFeature(const rt::Ref<rt::DisplayObject>& target, const rt::String& viewKey,
                                              bool isRemove = true);

    FeatureBasic(Made, const rt::Ref<rt::DisplayObject>& target, const rt::String& viewKey, bool isRemove);

    double x() const;
    void x(double value);
    double y() const;
    void y(double value);
    bool isBuilding() const;
    // Applies the key's current state to the target.
    void updateShow();
    bool visible() const;
    // The target's visible becomes value unless the key is locked (then false); a building
    // takes value in any case.
    void visible(bool value);
    // When a wrapper is registered under the key: acknowledges the key and drops the
    // registration (this wrapper then stops listening).
    void clear();

    rt::String viewkey;
    // The gated element while it lives; null once it has gone.
    rt::Ref<rt::DisplayObject> target() const { return _target.lock(); }

private:
    void start();
    void showFeatureMovie();
    void completeFun();
    void onGetUID(rt::Event& e);
    void initFeature();
    void onAdd(rt::Event& e);
    void onClick(rt::MouseEvent& e);
    void putBack();
    bool isTab() const;
    void stopListening();

    rt::Weak<rt::DisplayObject> _target;
    bool _isShowed = false;
    bool _isRemove = true;
    // Held weakly: the parent is often the view that holds this wrapper.
    std::weak_ptr<rt::DisplayObjectContainer> _parent;
    rt::Connections _listeners;
};

}  // namespace game::module::feature
