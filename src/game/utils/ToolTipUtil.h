#pragma once
// The tool-tip binding of any display object that is not a tip client itself (a skin button, a
// sprite, a movie clip): the binding holds the tip and registers with the tip panel on the
// target's behalf; the listeners the panel adds to the binding go on the target.
//
//   ToolTipUtil::getInstance(icon)->setToolTip(lang(u"200700"));
//   ToolTipUtil::bind(icon, u"", [this] { return tipText(); });
//
// One binding per target: getInstance gives the same binding for a live target. A binding lives
// as long as its target (the target holds it) or until clear, which leaves the panel's listeners
// on the target; the next getInstance makes a fresh binding with no tip.
//
// Also the fade times of the panel, in seconds (show 0.3, hide 0.2; the application build sets
// both to 0 when a binding is made). Every registry reset gives them their initial values.
#include "game/components/IToolTip.h"
#include "rt/DisplayObject.h"

namespace game::utils {

class ToolTipUtil : public rt::EventDispatcher, public components::IToolTip {
    RT_CLASS(ToolTipUtil, rt::EventDispatcher)
public:
    static double& showEffDuration();
    static double& hideEffDuration();

    // Made by getInstance and bind.
    explicit ToolTipUtil(const rt::Ref<rt::DisplayObject>& target);

    static rt::Ref<ToolTipUtil> getInstance(const rt::Ref<rt::DisplayObject>& target);
    // Sets both the text and the function (the defaults clear an earlier tip).
    static rt::Ref<ToolTipUtil> bind(const rt::Ref<rt::DisplayObject>& target,
                                     const rt::String& tip = u"", TipFunction functionTip = nullptr);
    static void clear(const rt::Ref<rt::DisplayObject>& target);

    // Registrations go to the target (nothing while the target is gone).
    rt::ListenerId addEventListener(const rt::String& type, const rt::ListenerId& id, Handler fn,
                                    bool useCapture = false, int priority = 0,
                                    bool useWeak = false) override;
    void removeEventListener(const rt::String& type, const rt::ListenerId& id,
                             bool useCapture = false) override;
    using rt::EventDispatcher::addEventListener;
    using rt::EventDispatcher::removeEventListener;

    void setToolTipID(const rt::String& id) override;
    rt::String toolTip() const override { return _toolTip; }
    void setToolTip(const rt::String& value) override;
    rt::String toolTipStyle() const override { return _toolTipStyle; }
    void setToolTipStyle(const rt::String& value) override { _toolTipStyle = value; }
    TipFunction functionTip() const override { return _functionTip; }
    void setFunctionTip(TipFunction value) override;
    // The binding itself: what it is given goes on to the target.
    rt::EventDispatcher& tipDispatcher() override { return *this; }

    rt::Ref<rt::DisplayObject> target() const { return rt::Ref<rt::DisplayObject>(_traget.lock()); }

private:
    rt::String _toolTip;
    rt::String _toolTipStyle;
    std::weak_ptr<rt::DisplayObject> _traget;
    TipFunction _functionTip;
};

}  // namespace game::utils
