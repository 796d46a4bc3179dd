#pragma once
// The voyage tokens (sailing to another sea region): no count-down, one line of tokens, and when
// none is left the buy-token button (clearToken) after it, which opens the token dialog. Its
// clear button is never touched.
#include "game/module/gameUI/cdList/CDWidget.h"

namespace game::module::gameUI::cdList {

class VoyageCD : public CDWidget {
    RT_CLASS(VoyageCD, CDWidget)
public:
    VoyageCD();
    void update(const rt::Value& value) override;

protected:
    bool opensAlways() const override { return true; }
    void openWindow() override;
    void review() override;
    void reset() override;
    void click_clearCDBtn(rt::MouseEvent& e) override;
};

}  // namespace game::module::gameUI::cdList
