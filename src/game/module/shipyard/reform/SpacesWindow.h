#pragma once
// The cabin space window: fits an empty cabin of the main model's selected ship with one of four
// categories (mode "add", priced in gold by the cabin's golds) or changes a fitted cabin's
// category (mode "update", priced in coins by the cabin's coins; the present category costs
// nothing and OK stays disabled with "380026"). The categories are the language keys "380212"
// (sailor), "380215" (gun deck), "380213" (supply), "380214" (cargo), shown as four icons; the
// chosen one is in colour, the others grey. OK checks the ship's maximum of the chosen category
// (an equal count shows "380028"/"380029"/"380032"/"380033"; a count above passes, the server
// decides) and, when changing, that the cabin is not the last of its category ("380027"), then
// sends ReformAddEvent or ReformUpdateEvent. The category chosen last is kept for the next "add".
// A category the ship has no cabin of describes 0 sailors or supplies per cabin.
//
//   SpacesWindow::show(rt::Value(rt::String(u"add")));
//
// Layout: Shipyard.xml "spacesWindow" (imgList and the texts shipSpaceName, shipSpaceInfo,
// warningText, priceInfoText).
#include "game/Forward.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"

namespace game::module::shipyard::reform {

class SpacesWindow : public BuyBasicSinglePanel, public rt::Singleton<SpacesWindow> {
    RT_CLASS(SpacesWindow, BuyBasicSinglePanel)
public:
    using Token = rt::Singleton<SpacesWindow>::Token;
    using rt::Singleton<SpacesWindow>::getInstance;
    using rt::Singleton<SpacesWindow>::exists;
    using rt::Singleton<SpacesWindow>::existing;

    static constexpr const char16_t* ADD = u"add";
    static constexpr const char16_t* UPDATE = u"update";

    // Opens the one window in the mode ("add" or "update").
    static void show(const rt::Value& value);
    // The category chosen last in the window (empty before the first choice).
    static rt::String& addCategory();

    explicit SpacesWindow(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    const rt::String& spaceStyle() const { return _spaceStyle; }
    const rt::Ref<vo::shipyard::ShipSpaceVO>& selectSpace() const { return _selectSpace; }

    rt::Ref<components::velmarComponents::List> imgList;
    rt::Ref<display::GameTextField> shipSpaceName, shipSpaceInfo, warningText, priceInfoText;

protected:
    void startup() override;
    void reset() override;

private:
    std::int32_t getNumByCategory(const rt::String& value) const;
    void confirmFunction();
    void initSpace(const rt::String& category);
    void spacesSelectedHandler(components::velmarComponents::events::ListEvent& e);
    rt::String getSpaceInfo(const rt::String& category) const;
    rt::String getSpaceName(const rt::String& category) const;

    rt::Ref<utils::HashMap> _json;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::Ref<vo::shipyard::ShipSpaceVO> _currentSpace, _selectSpace;
    rt::String _spaceStyle;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::shipyard::reform
