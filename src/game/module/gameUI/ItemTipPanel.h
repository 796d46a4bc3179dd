#pragma once
// The one tip of every item: picture, name in its rarity colour, level mark, kind or place line,
// effect rows, a separator, the introduction with the source line and a blessing's level, and for
// equipment a second body (ItemTip) showing the compared item beside it. Built from the element
// "ItemTipPanel" (the six text fields, tipLine, iconImg).
//
// Entry points (each empties the panel first; a null item shows nothing):
//   setItemData(item, category, isSkill)   any kind (stuff, design, prop, spirit, book, map,
//                                          chest, fragment, static blessing; else category)
//   setData(equipment, compareVO)          owned equipment, the worn one beside it
//   setEquipmentDataForRewards(equipment)  its unstrengthened values (null: nothing at all)
//   initBlessData(bless)                   a blessing (null: nothing at all)
//   setGuildSkillData(skill)               a guild skill and its donation progress
//   setFramgmentTitle(fragment)            marks the title just filled as the fragment's
//   setFragmentData(fragment, chests)      what a fragment composes into (its synthetic_id in the
//                                          equipment, stuff, spirit, blessing and, with chests, chest
//                                          tables; the last found shown, an equipment at its row's
//                                          values from a copy), titled as the fragment's; a table
//                                          that cannot be built is left out
// show as hover tips and hide the application's close button; selectChange, selectChangeBless
// and selectChangeStuff show pinned (the first two as the application's modal tip in the
// application build), selectChangeApp and selectChangeBlessApp centred with the close button;
// initBless fills without showing.
//
// The bindings on MainVO.selectedEquipments and selectBless (the chat's share links) are off
// except between chatDisplayInfoBind and clearBind. The equipment fillers show the item's effect
// lists sorted, from sorted copies: the item given keeps its lists as they were. Names of rarity 10 (the trade goods) take d2ba6b.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/AppTipPanel.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class ItemTip;

class ItemTipPanel : public AppTipPanel, public rt::Singleton<ItemTipPanel> {
    RT_CLASS(ItemTipPanel, AppTipPanel)
public:
    // The separator after each value of a ship design's line.
    static constexpr const char16_t* SPACE_STRING = u"    ";

    explicit ItemTipPanel(Token) {}
    void onCreated(Token);

    void setItemData(const rt::Ref<vo::item::ItemBasicVO>& info, const rt::String& category = u"", bool isSkill = false);
    void setData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info,
                 const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& compareVO = nullptr);
    void setEquipmentDataForRewards(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    void initBlessData(const rt::Ref<vo::church::BlessVO>& info);
    void setGuildSkillData(const rt::Ref<vo::guild::GuildSkillSimpleVO>& vo);
    void setFramgmentTitle(const rt::Ref<vo::item::ItemBasicVO>& obj);
    void setFragmentData(const rt::Ref<vo::item::ItemFragmentVO>& fragment, bool chests = false);
    void selectChange(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    void selectChangeBless(const rt::Ref<vo::church::BlessVO>& info);
    void selectChangeStuff(const rt::Ref<vo::item::ItemStuffVO>& info);
    void selectChangeApp(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    void selectChangeBlessApp(const rt::Ref<vo::church::BlessVO>& info);
    // Fills the panel for a blessing and lays it out; shows nothing.
    void initBless(const rt::Ref<vo::church::BlessVO>& info);
    // Fills the panel for an item of any kind and lays it out; shows nothing.
    void initItemData(const rt::Ref<vo::item::ItemBasicVO>& info, const rt::String& category = u"", bool isSkill = false);
    // Fills the panel for owned equipment and lays it out; shows nothing.
    void initData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    void removeEvent(const rt::Value& obj = rt::null) override;
    void clear();
    void onResize();

    // The colour of the numbers in effect rows: 2 "36c411", 3 "00a2ff", 4 "cd91ff", 5 "f01f73",
    // any other "FFFFFF".
    static rt::String rareColor(std::int32_t rare);
    // "<font color='#" + color + "'>" + str + "</font>".
    static rt::String getColor(const rt::String& str, const rt::String& color = u"ffc600");
    // The label of a blessing effect kind: its name text and its family's suffix; empty for
    // the kinds without one.
    static rt::String blessEffectLabel(const rt::String& effect);

    std::uint32_t newWidth = 210;
    rt::Ref<display::GameTextField> levelText, placeText, effectsText, blessLVText;
    rt::Ref<rt::Sprite> iconImg;
    rt::Ref<ItemTip> itemTip;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> currentEquip;
    rt::Ref<vo::church::BlessVO> currentBless;
    // The item last given to initItemData.
    rt::Value obj = rt::null;

private:
    void selectedEquipmentsChanged(const rt::Value& v);
    void selectBlessChanged(const rt::Value& v);
    void forgetShown() override;
    void showApp();
    void setPicture(const rt::String& url, bool isFragment = false);
    void setTitle(const rt::String& title, std::int32_t rare);
    void levelOnTop();
    void fillRewardEquipment(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& info);
    rt::String getStuffEffectsString() const;
    rt::String getDesignEffectString() const;
    rt::String getCorpsEffectString() const;

    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::module::gameUI
