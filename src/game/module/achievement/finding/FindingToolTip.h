#pragma once
// The tip of one miracle: its title, a star a rarity level and its description, on a background
// sized to them. The picture shows it on hovering a miracle (setData) and hides it on leaving
// (removeEvent); the chat pins it for a miracle link (selectChange; null shows nothing; kept in
// current()) and closes it with removeEvent. In the application build a pinned tip is scaled to
// the device and closed by its own close button.
//
// Layout: GameUI.xml "findingTipPanel": the texts titleText, introductionText and tipText, the
// line tipLine; starContainer (property: the star row's place; starView: the star's symbol).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::achievement::finding {

class FindingToolTip : public gameUI::ToolTipInfo, public rt::Singleton<FindingToolTip> {
    RT_CLASS(FindingToolTip, gameUI::ToolTipInfo)
public:
    static constexpr double WIDTH = 260;
    static constexpr double STAR_STEP = 25;

    explicit FindingToolTip(Token);
    void onCreated(Token);

    // Fills the tip and shows it after the tips' delay.
    void setData(const rt::Ref<vo::information::finding::FindingSimpleVO>& obj);
    // For a miracle link: fills the tip and shows it at once; nothing for null.
    void selectChange(const rt::Ref<vo::information::finding::FindingSimpleVO>& value);
    // The same for the application build, shown where the tip stands.
    void selectChangeApp(const rt::Ref<vo::information::finding::FindingSimpleVO>& info);
    const rt::Ref<vo::information::finding::FindingSimpleVO>& current() const { return _current; }

    rt::Ref<display::GameTextField> titleText, introductionText, tipText;
    rt::Ref<rt::DisplayObject> tipLine;
    const rt::Ref<rt::Sprite>& starContainer() const { return _starContainer; }
    const rt::Ref<TipBg>& bg() const { return _bg; }
    // The application build's close button (null in the web build).
    const rt::Ref<rt::InteractiveObject>& closeBtn() const { return _closeBtn; }
    // Lays the line, the tip text and the background out after the description.
    void onResize();

private:
    void initData(const rt::Ref<vo::information::finding::FindingSimpleVO>& obj);
    void closeBtnClickHandler();

    rt::Ref<vo::information::finding::FindingSimpleVO> _current;
    rt::Ref<TipBg> _bg;
    rt::Ref<rt::Sprite> _starContainer;
    rt::Ref<rt::InteractiveObject> _closeBtn;
    rt::String _starView;
};

}  // namespace game::module::achievement::finding
