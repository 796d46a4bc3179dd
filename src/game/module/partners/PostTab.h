#pragma once
// The partners window's post tab ("postTab"): the partners who hold no post as a roster of six
// cells a page (PostItem, 2 rows by 3, under a pager) and the eight posts (JobsItem, in jobList),
// each post's partner drawn over it as a posted cell named "tempJ" + the post's index, whose
// status line names the post in place of the post's title (JobsItem::holderLaidOver).
//
// The tab holds no game state: it draws PartnersVO's partnersHashMap (the roster: job_id 0, in
// the model's order) and jobsHashMap (the posts) through two bindings bound between startup and
// reset, the capacity button's VIP gate (capacity_vip_requried) and the capacity line
// (MainVO.role) through two bound for the tab's life, and changes them only by the requests
// on the partners channel and by choosing the selected partner.
//
// Posting: a cell dragged (game::utils::CellDrag) onto a post is sent with SetJobEvent for that
// post, whether the post is vacant or not (the server decides); onto its own post it snaps back
// without a request; a posted cell dropped off the posts is sent with job 0; a busy partner (on
// a trade route: "610035", captain of a ship: "610094", both in that order) and a roster cell
// dropped off the posts glide back in 0.3 s. A press and release at most 250 ms apart is a
// click: it selects the partner; a click on the selected partner opens its options beside the
// cell. While a cell is dragged the posts it may go to glow.
//
// Buttons: automatic posting (refused with "610047" on an empty roster page), fire (refused with
// "610042" without a selection, "610043" for a posted partner, "610044" for one on a route, else
// confirmed), capacity purchase (AddPartnersNumber), the inn's recruiting tab, back ("close").
//
// Lifetime: the listeners of a visit (lists, pager, stage clicks, the inn button), the cells'
// listeners, a drag under way and the return glides end with reset and on destruction; the
// destructor clears the bindings. Layout: Partners.xml "postTab" and "jobsList".
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class JobsItem;
class PostItem;

class PostTab : public display::GameSprite {
    RT_CLASS(PostTab, display::GameSprite)
public:
    static constexpr std::int32_t partnerEachNum = 6;
    // The name of the posted cell of post index (its index in destionArry).
    static rt::String postedName(std::size_t index);

    PostTab();
    ~PostTab() override;

    // The top centre of the automatic posting button, in stage coordinates (the guide's arrow).
    rt::Ref<rt::Point> getDistributionBtn();

    rt::Ref<rt::InteractiveObject> distributionBtn, backUpBtn, fireBtn, addnumBtn, gotoInnBtn;
    rt::Ref<display::GameTextField> nameText, maxnumText;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<rt::Sprite>& jobList() const { return _jobList; }
    const rt::Ref<utils::HashMap>& pData() const { return _pData; }
    const std::vector<rt::Ref<PostItem>>& dragArry() const { return _dragArry; }
    const std::vector<rt::Ref<JobsItem>>& destionArry() const { return _destionArry; }
    const rt::Ref<vo::partners::PartnerSimpleVO>& selectPartner() const { return _selectPartner; }
    std::int32_t maxPartners() const { return _maxPartners; }
    std::int32_t curLen() const { return _curLen; }
    // The posted cell of post index; null when the post has none.
    rt::Ref<PostItem> posted(std::size_t index) const;

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Ref<utils::HashMap>& value);
    void setJobs(const rt::Ref<utils::HashMap>& value);
    void setVipLimit(std::int32_t vipRequired);
    void getRoleMax(const rt::Ref<vo::main::RoleVO>& role);
    void writeCapacity(std::int32_t count);
    void showPage();
    void initDragEvent();
    void addPosted(std::size_t index, const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void removePosted(std::size_t count);
    rt::Point postPlace(std::size_t index) const;

    void mouseDown(rt::MouseEvent& e);
    void mouseReleased(rt::MouseEvent& e);
    void mouseClick(rt::MouseEvent& e);
    void glowPosts(bool start, const rt::Ref<vo::partners::PartnerSimpleVO>& dragged);
    void returnCell(const rt::Ref<PostItem>& cell);
    void placeOptions(const PostItem& cell, bool canDismiss);
    void endDrag();

    void listenToRolls(bool on);
    void onRollOver(components::velmarComponents::events::ListEvent& e);
    void onRollOut(components::velmarComponents::events::ListEvent& e);
    void postedOver(rt::MouseEvent& e);
    void postedOut(rt::MouseEvent& e);
    void jobOver(rt::MouseEvent& e);
    void jobOut(rt::MouseEvent& e);
    void stageClick(rt::MouseEvent& e);
    void pageFlip(events::core::PageEvent& e);
    void distributionHandler(rt::MouseEvent& e);
    void addnumHandler(rt::MouseEvent& e);
    void fireHandler(rt::MouseEvent& e);
    void fireClosed(events::core::CloseEvent& e);
    void gotoInnHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);

    ui::Layout _config;
    rt::Ref<vo::partners::PartnersVO> _main;
    rt::Ref<vo::main::MainVO> _mainvo;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<rt::Sprite> _jobList;
    rt::Ref<utils::HashMap> _pData;
    rt::Ref<vo::partners::PartnerSimpleVO> _selectPartner;
    rt::Ref<PostItem> _currentItem;
    std::vector<rt::Ref<PostItem>> _dragArry;
    std::map<rt::String, std::pair<double, double>> _initpositionObj;
    std::vector<rt::Ref<JobsItem>> _destionArry;
    std::int32_t _maxPartners = 0;
    std::int32_t _curLen = 0;
    bool _rollOn = false;
    utils::CellDrag _drag;
    // Bound while the tab is shown.
    rt::Ref<utils::bind::BindUtils> _setListBind, _setJobsBind;
    rt::Connections _buttons;         // the buttons' clicks, for the tab's life
    rt::Connections _dragListeners;   // the release of the drag under way
    rt::Connections _cellListeners;   // on the roster page's cells
    rt::Connections _postedListeners; // on the posted cells
    rt::Connections _jobListeners;    // on the post cells
    rt::Connections _rollListeners;   // the roster list's roll-over and roll-out
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::partners
