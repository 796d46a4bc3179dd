#pragma once
// The confirmation before an item is converted into spirit: the caller's title (which item, how
// much spirit), the role's spirit with its icon, OK, Cancel and a "do not ask again" box. The
// panel sends nothing itself: OK closes it and calls the caller's confirm function, which sends
// the conversion (SpiritConversionEvent on "main").
//
//   auto v = rt::make<rt::DynObject>();
//   v->set(u"title", title);                                   // HTML
//   v->set(u"confirmFun", rt::makeFunction([](const std::vector<rt::Value>&) { ... }));
//   SpiritDecomposePanel::show(rt::Value(v));
//
// Callers read AutoBuySettingManager's ITEM_DECOMPOSE (type FUNCTION) first and run their
// function at once when it is on. The box's state is stored under that key only when the player
// confirms with OK: ticking it and pressing Cancel leaves the confirmation on.
//
// One panel for the run, made and centred by the first show. show with a null value shows the
// texts of the last showing (empty after a close) and keeps the last confirm function.
//
// Layout: GameUI.xml "spiritDecompose" (config@width/height: the panel's size; titleText,
// spiritValueText, okBtn, cancelBtn; spiritIcon and checkBox placed by their property).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::fleet::spirit {

class SpiritDecomposePanel : public SinglePanel1, public rt::Singleton<SpiritDecomposePanel> {
    RT_CLASS(SpiritDecomposePanel, SinglePanel1)
public:
    using Token = rt::Singleton<SpiritDecomposePanel>::Token;
    using rt::Singleton<SpiritDecomposePanel>::getInstance;
    using rt::Singleton<SpiritDecomposePanel>::exists;
    using rt::Singleton<SpiritDecomposePanel>::existing;

    // Makes the panel on the first call, then shows it with value ({title, confirmFun}).
    static void show(const rt::Value& value);

    explicit SpiritDecomposePanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> titleText, spiritValueText;
    rt::Ref<components::Button> okBtn, cancelBtn;
    rt::Ref<components::GameLoader> spiritIcon;
    rt::Ref<components::CheckBox> checkBox;
    // The caller's confirm function; null when none was given.
    rt::Ref<rt::Function> confirmFun;

protected:
    void startup() override;
    void reset() override;

private:
    void okBtnClickHandler(rt::MouseEvent& e);
    void cancelBtnClickHandler(rt::MouseEvent& e);

    rt::Connections _shownListeners;  // the two buttons' clicks, from startup to reset
};

}  // namespace game::module::fleet::spirit
