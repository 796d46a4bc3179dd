#pragma once
// A row of the achievement grid (one AchievementVO): the target's picture (an equipment piece, a
// ship, a material, a blessing, a partner or the title emblem), its name in its rarity's colour,
// the rarity stars (StartNumberScript), the introduction with its guide links (its tip the detail
// without "|"), and on a title row the radio that makes the completed achievement the role's
// title (SetAchievementTitleEvent with its role_task_id) and, in the application build, the
// button that shows the detail in the one-line tip. A completed achievement is drawn in
// colour with tinted stars (and, for a blessing, its rarity glow); one not completed grey
// (0xA7A7A7) with plain stars. An uncompleted title row that shows its progress reads "201330"
// with the name and "current/amount". A target missing from its table draws an empty name, no
// stars and no picture. A click selects the row; pointer over and out on its background report
// the roll events. The blessing glow's restart dies with the row.
//
// Layout: Achievement.xml "equipAchievementItem" (achievementItem, nameText, tipText; itemIcon:
// the picture's holder; img: the picture's place).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/Forward.h"
#include "game/module/church/BlessPicture.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement {

class AchievementRadio;

class EquipAchievementItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EquipAchievementItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    EquipAchievementItem();

    // Marks the title radio (the tab: true for the role's current title).
    void setSelectTitleRadio(bool bol);

    rt::Ref<display::GameTextField> nameText, tipText;
    rt::Ref<rt::DisplayObject> achievementItem;
    rt::Ref<AchievementRadio> selectTitleRadio;
    // The application build's button of a title row (its tip: the detail); none on the web.
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<gameUI::StartNumberScript>& rateStar() const { return _rateStar; }
    const rt::Ref<rt::Sprite>& itemIcon() const { return _itemIcon; }
    // The target's picture (null before the first data or for a missing target).
    const rt::Ref<components::GameLoader>& picture() const { return _gameLoader; }
    const church::BlessPicture& blessPicture() const { return _bless; }
    rt::Ref<vo::achievement::AchievementVO> achievement() const;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void overHandler(rt::MouseEvent& e);
    void outHandler(rt::MouseEvent& e);
    void tipClickHandler(rt::TextEvent& e);
    void selectTitleRadioClick(rt::Event& e);
    void increaseBtnClickHandler(rt::Event& e);

    ui::Layout config;
    rt::Ref<rt::Sprite> _itemIcon;
    rt::Ref<gameUI::StartNumberScript> _rateStar;
    rt::Ref<components::GameLoader> _gameLoader;
    church::BlessPicture _bless;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement
