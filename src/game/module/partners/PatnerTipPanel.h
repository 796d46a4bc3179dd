#pragma once
// The officer card: one pop-up card for the whole game showing one officer (a player's
// PartnerSimpleVO) or one officer kind (an inn candidate, RecruitPartnerSimpleVO): portrait,
// name with the post held in its quality colour, one star per quality step, the captain skill
// with its effects, the suitable posts, the four trainable attributes with their trained bonus
// (the strongest ones in red), the radar chart, the description and where the officer is found.
//
//   auto card = PatnerTipPanel::getInstance();   // made once, on the view-3 layer
//   card->setData(officer);        // hover (setBaseData for a kind); removeEvent() on roll-out
//   card->selectChangeApp(officer); // tap: scaled, centred over the backdrop, with a close button
//   card->chatDisplayInfoBind();   // follows PartnersVO.seletePartner until clearBind()
//
// Built from the element "partnerTipPanel" of the game interface document: its text fields
// (titleText, suitText, leadershipText, knowledgeText, insightText, fencingText,
// introductionText, skillEffectText), tipLine and skillTipLine, the lower block "bitIcon" (the
// radar goes to its bottom; its attribute "initY" is where the skill block starts) and
// "starContainer" (its attribute "starView" names the star symbol). A missing part is skipped.
// An officer is laid out at once and again on the next turn (a 0 ms pass on the card's own
// timers, which go with the card); isFight, read by that pass, selects the compact battle form.
// An officer or kind without its attribute sets shows no attribute lines and no radar.
#include <array>
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/AppTipPanel.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace game::module::partners {

class Radar;

class PatnerTipPanel : public gameUI::AppTipPanel, public rt::Singleton<PatnerTipPanel> {
    RT_CLASS(PatnerTipPanel, gameUI::AppTipPanel)
public:
    static constexpr double WIDTH = 260;
    static constexpr double FIGHT_WIDTH = 280;
    static constexpr double STAR_GAP = 25;

    explicit PatnerTipPanel(Token);
    void onCreated(Token);

    // On while the battle screen calls the card: the layout pass then uses the battle form.
    bool isFight = false;

    // Hover: the card filled and shown after the tip delay; nothing for null.
    void setData(const rt::Ref<vo::partners::PartnerSimpleVO>& value);
    void setBaseData(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // Selection: kept as currentPartner (null too); shown at once (the tap form in the app build).
    void selectChange(const rt::Ref<vo::partners::PartnerSimpleVO>& value);
    void selectBaseChange(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // Tap: filled, scaled and centred over the backdrop with the close button; nothing for null.
    void selectChangeApp(const rt::Ref<vo::partners::PartnerSimpleVO>& value);
    void selectChangeBaseApp(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    void selectBaseChangeApp(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // Fills the card for a kind without showing it.
    void initBaseData(const rt::Ref<vo::inn::RecruitPartnerSimpleVO>& value);
    // The final layout pass: the normal layout, or the battle form while isFight is on.
    void initFightHandler();

    // " <font color='#0cffe5'>+ n</font>" for n > 0 (the trained bonus), else "".
    static rt::String getStringColor(std::int32_t n);
    // "<font color='#ff1e00'>n</font>" for n > 0 (a strongest ability's base value), else "".
    static rt::String getBaseStringColor(std::int32_t n);

    rt::Ref<display::GameTextField> suitText, leadershipText, knowledgeText, insightText, fencingText, skillEffectText;
    rt::Ref<rt::DisplayObject> skillTipLine;

    const rt::Ref<rt::Sprite>& bitIcon() const { return _bitIcon; }
    const rt::Ref<rt::Sprite>& starContainer() const { return _starContainer; }
    const rt::Ref<Radar>& radar() const { return _radar; }
    const rt::Ref<components::GameLoader>& header() const { return _header; }
    const rt::Ref<vo::partners::PartnerSimpleVO>& currentPartner() const { return _currentPartner; }

private:
    enum class Ability { Leadership, Knowledge, Insight, Fencing, None };

    void initData(const rt::Ref<vo::partners::PartnerSimpleVO>& o);
    void clear();
    void onResize();
    void deferredPass();
    void resized(rt::Event& e);
    void selectionChanged(const rt::Value& v);
    void showApp();
    void forgetShown() override;
    // The parts both forms fill alike.
    void fillSkill(const vo::partners::PartnerBasiceVO& b, const rt::String& head, const rt::String& requires_);
    void fillIntroduction(const vo::partners::PartnerBasiceVO& b);
    void fillStarsRadarPortrait(const vo::partners::PartnerBasiceVO& b, const rt::Ref<vo::partners::PartnerAttributesVO>& set);
    const rt::Ref<display::GameTextField>& fieldOf(Ability a) const;
    static Ability strongest(const rt::Value& entry);
    static bool captainShown();

    ui::Layout _config;
    rt::String _starView;
    std::int32_t _initY = 0;
    // The layout's colours of suitText and the four attribute lines.
    std::array<std::uint32_t, 5> _lineColors{};
    rt::Ref<rt::Sprite> _bitIcon;
    rt::Ref<rt::Sprite> _starContainer;
    rt::Ref<Radar> _radar;
    rt::Ref<components::GameLoader> _header;
    rt::Ref<vo::partners::PartnersVO> _main;
    rt::Ref<vo::partners::PartnerSimpleVO> _currentPartner;
    rt::Connections _listeners;
    rt::Timers _passes;
};

}  // namespace game::module::partners
