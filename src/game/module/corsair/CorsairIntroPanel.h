#pragma once
// The corsair introduction: one block of text ("2300044") under the title "2300043" with a
// button that closes the panel, 570 wide and as high as the text needs (text height + 30 +
// button height + 45 + 20), the button 35 above the bottom edge. The link under the wanted list
// opens it; a closed panel is never reused: the next opening builds a new one.
//
//   CorsairIntroPanel::show();
//
// Layout: Corsair.xml "corsairIntroPanel": introductionText, cancelBtn.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corsair {

class CorsairIntroPanel : public SinglePanel1, public rt::Singleton<CorsairIntroPanel> {
    RT_CLASS(CorsairIntroPanel, SinglePanel1)
public:
    static void show(const rt::Value& value = rt::null);
    explicit CorsairIntroPanel(Token);
    void onCreated(Token);

    double panelHeight() const { return _panelHeight; }
    bool closed() const { return _closed; }

    rt::Ref<display::GameTextField> introductionText;
    rt::Ref<components::Button> cancelBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClick(rt::MouseEvent& e);

    double _panelHeight = 0;
    bool _closed = false;
    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module::corsair
