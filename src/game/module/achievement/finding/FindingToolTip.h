#pragma once
// The tip of one miracle of the catalogue. So far what the chat calls: selectChange pins the
// tip for a miracle (kept in current(); null shows nothing) and removeEvent closes it.
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::vo::information::finding {
class FindingSimpleVO;
}

namespace game::module::achievement::finding {

class FindingToolTip : public gameUI::ToolTipInfo, public rt::Singleton<FindingToolTip> {
    RT_CLASS(FindingToolTip, gameUI::ToolTipInfo)
public:
    explicit FindingToolTip(Token) {}
    void onCreated(Token);

    void selectChange(const rt::Ref<vo::information::finding::FindingSimpleVO>& value);
    const rt::Ref<vo::information::finding::FindingSimpleVO>& current() const { return _current; }

private:
    rt::Ref<vo::information::finding::FindingSimpleVO> _current;
};

}  // namespace game::module::achievement::finding
