#pragma once
// A SinglePanel1 that stays horizontally centred on the game stage, TOP px from its top: when it
// is made, at every show and at every stage resize (once followResize has run). The application
// build fits and centres it as SinglePanel1 does (its stage is too low for the panel at TOP).
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"

namespace game::module {

class TopCentredPanel : public SinglePanel1 {
    RT_CLASS(TopCentredPanel, SinglePanel1)
public:
    static constexpr double TOP = 130;

    void setValue(const rt::Value& value = rt::null) override;

protected:
    using SinglePanel1::SinglePanel1;

    void initPositionResize() override;
    void centreOnce() override;
    // Places the panel and keeps it placed at each stage resize.
    void followResize();

private:
    void onResize(rt::Event& e);

    rt::Connections _resizeListeners;
};

}  // namespace game::module
