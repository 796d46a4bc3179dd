#pragma once
// The glory history tab of the champion window: the final ranking of a past contest
// (kuafu/glory_history into MainVO kuafuRankHashMap, the contests into historyKempList). Rows
// show placing labels, bracketed server titles and force; the featured entry its name with its
// server title and its force ("200208"). The chooser's last contest, and every contest chosen,
// becomes the one shown: its gid (selectUid) and its title (MainVO historyTitle, the match
// view's title). The match link asks for that contest's bracket (KuafuGetHistoryEvent on
// "main"); before any history arrived it asks for contest 0.
#include "game/Forward.h"
#include "game/module/kuafushop/ChampionHistoryTab.h"
#include "rt/Forward.h"

namespace game::module::kuafushop {

class ChampionListTab : public ChampionHistoryTab {
    RT_CLASS(ChampionListTab, ChampionHistoryTab)
public:
    ChampionListTab();

    void initComboBox(const rt::Ref<rt::Array>& value) override;

    rt::Ref<components::TextLink> matchlink;
    std::int32_t selectUid() const { return _selectUid; }

protected:
    void startup() override;
    void sendHistory(std::int32_t gid, bool isxin) override;
    bool guessRows() const override { return false; }
    void showFeatured(const vo::kuafu::KuafuRankVo& entry) override;
    void changeHandler(rt::Event& e) override;

private:
    void matchLinkClick(rt::MouseEvent& e);

    std::int32_t _selectUid = 0;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::kuafushop
