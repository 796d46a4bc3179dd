#pragma once
// One building of the main city, built from its node of the layout's buildingInfo element:
// placed and skinned by the node's attribute named after the harbour's template (a JSON object
// of x, y and view, read only when the template is a plain name), else by the node's own
// "property" and "view" (one log line when the template's attribute is missing or unreadable);
// named after its "name" (the building's id as decimal text, used by the guide) and labelled
// with the text of "buildingTipID".
//
// Pointing at a building brightens it and shows every building's name label (greyed, with the
// tip "040201" on the building, while its feature is not open); leaving hides them again; a
// click opens the building's window (the exchange, inn, guild house, shipyard, church or
// governor's house by introId) unless feature gating hides it. The square ("005") shows its
// geyser (paused in the application build) and takes no pointer at all. The labels follow the
// channel events "BuildingItemMouseOver"/"BuildingItemMouseOut" on "game.module.mainCity.MainCity";
// those listeners go with the building.
//
//   auto item = rt::make<BuildingItem>(node);
//   item->init();   // the feature gating's registration (needs the held building)
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::mainCity {

class BuildingItem : public rt::Sprite {
    RT_CLASS(BuildingItem, rt::Sprite)
public:
    static constexpr const char16_t* BUILDING_ITEM_MOUSE_OVER = u"BuildingItemMouseOver";
    static constexpr const char16_t* BUILDING_ITEM_MOUSE_OUT = u"BuildingItemMouseOut";

    explicit BuildingItem(const rt::Ref<rt::XML>& node);

    // Registers with the feature gating; the square's geyser.
    void init();
    // Whether the kind's feature is open (false for the square and unknown kinds).
    static bool showFeatureById(const rt::String& introId);
    // The feature gating's view key of a kind (the exchange's for unknown kinds).
    static const char16_t* viewKeyOf(const rt::String& introId);

    rt::String nameId, introId, buildingName;
    // The building's picture (null when its class is not loaded).
    rt::Ref<rt::DisplayObject> view;
    rt::Ref<rt::DisplayObject> nameTextField;
    rt::Ref<rt::Sprite> nameTextBg;
    rt::Ref<display::GameTextField> nameText;
    const rt::Ref<rt::kit::GBitmapMovieClip>& geyserMc() const { return _geyserMc; }

private:
    void setView(const rt::String& viewClass);
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);
    void onItemOver(rt::Event& e);
    void onItemOut(rt::Event& e);
    void fade(bool in);
    bool isSquare() const { return introId == u"005"; }

    rt::Ref<rt::Sprite> _bgLayer;
    rt::Ref<rt::kit::GBitmapMovieClip> _geyserMc;
    rt::Ref<feature::FeatureBasic> _featureBasic;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::mainCity
