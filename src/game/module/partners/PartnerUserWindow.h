#pragma once
// Another player's posts with the officer on each (opened from the rankings' player window with
// that player's role): asks "partners/get_other" on the main channel at each opening and draws
// the reply, which the partners model keeps in otherJobsHashMap apart from the player's own
// posts. Each post is a JobsItem in jobList (placed by Partners.xml "jobsList"), its officer a
// PostItem named "tempJ" + the post's index over it, naming the post in its status line in place
// of the post's title (JobsItem::holderLaidOver); pointing at a post shows the post tip, at
// an officer (web build) the officer card. Layout: GameUI.xml "partnerUserWindow/partner"
// (nickNameText, backUpBtn, jobList).
//
//   PartnerUserWindow::show(rt::Value(role));   // made and centred on first use
//
// Lifetime: the binding runs from startup to reset; the cells and their listeners go with reset.
#include <vector>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class JobsItem;
class PostItem;

class PartnerUserWindow : public SinglePanel1, public rt::Singleton<PartnerUserWindow> {
    RT_CLASS(PartnerUserWindow, SinglePanel1)
public:
    static constexpr double WIDTH = 380, HEIGHT = 390;

    static void show(const rt::Value& role);

    explicit PartnerUserWindow(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<rt::InteractiveObject> backUpBtn;
    rt::Ref<display::GameTextField> nickNameText;

    const rt::Ref<rt::Sprite>& jobList() const { return _jobList; }
    const std::vector<rt::Ref<JobsItem>>& destionArry() const { return _destionArry; }
    const rt::Ref<vo::main::RoleVO>& otherRoleVO() const { return _otherRoleVO; }
    // The officer cell of post index; null when the post has none.
    rt::Ref<PostItem> posted(std::size_t index) const;

protected:
    void startup() override;
    void reset() override;

private:
    void setJobs(const rt::Ref<utils::HashMap>& value);
    void setJobPosition(const rt::Ref<vo::partners::PartnerSimpleVO>& partner, JobsItem& job, std::size_t index);
    void removePosted(std::size_t count);
    void backHandle(rt::MouseEvent& e);
    void mouseOver(rt::MouseEvent& e);
    void mouseOut(rt::MouseEvent& e);
    void jobMouseOver(rt::MouseEvent& e);
    void jobMouseOut(rt::MouseEvent& e);

    rt::Ref<vo::partners::PartnersVO> _main;
    rt::Ref<rt::Sprite> _jobList;
    std::vector<rt::Ref<JobsItem>> _destionArry;
    rt::Ref<vo::main::RoleVO> _otherRoleVO;
    rt::Connections _cellListeners;  // on the post and officer cells
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::partners
