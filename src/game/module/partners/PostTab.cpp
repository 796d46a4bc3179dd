/*
 * Turns the partner and post maps of the model into cells that can be dragged and clicked, and
 * turns what the player does with them into requests. On the roster side, setList filters the
 * partners, showPage cuts out one page and initDragEvent wires its cells; on the other side,
 * setJobs lays out the posts and addPosted puts a cell over each post that is held. mouseDown
 * starts a drag, and mouseReleased either sends a request or puts the cell back, without editing
 * the partner itself. The index in _destionArry ties a post, its drop target and the name of its
 * posted cell together, so these three must stay in step. endDrag breaks off a drag or a glide
 * when its cells are about to go.
 */
#include "game/module/partners/PostTab.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/partners/AutoSetPartnersEvent.h"
#include "game/events/partners/FirePartnersEvent.h"
#include "game/events/partners/GetPartnersEvent.h"
#include "game/events/partners/SetJobEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/partners/AddPartnersNumber.h"
#include "game/module/partners/JobTipPanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenLite.h"

namespace game::module::partners {

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::partners::JobSimpleVO;
using vo::partners::PartnerSimpleVO;

RT_DEFINE_CLASS(PostTab, "game.module.partners.PostTab") {
    c.var(u"distributionBtn", &PostTab::distributionBtn)
        .var(u"backUpBtn", &PostTab::backUpBtn)
        .var(u"fireBtn", &PostTab::fireBtn)
        .var(u"addnumBtn", &PostTab::addnumBtn)
        .var(u"gotoInnBtn", &PostTab::gotoInnBtn)
        .var(u"nameText", &PostTab::nameText)
        .var(u"maxnumText", &PostTab::maxnumText);
}

namespace {

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

// Asks for existing() instead of getInstance(), so that closing a tip which was never opened does
// nothing. closeJobTip works the same way.
void closePartnerTip() {
    if (auto tip = PatnerTipPanel::existing()) tip->removeEvent();
}

void closeJobTip() {
    if (auto tip = JobTipPanel::existing()) tip->removeEvent();
}

void message(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text)); }

void send(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_PARTNERS, e);
}

// The partner's title in its rarity colour (not bold), for the refusals of a drop.
rt::String colouredTitle(const PartnerSimpleVO& p) {
    using vo::item::ItemBasicVO;
    return ItemBasicVO::getColor(p.title, ItemBasicVO::rareColorString(static_cast<std::int32_t>(p.rare)));
}

// Both an empty id and "0" count as having no ship; an id such as "15" makes the partner a
// captain, whom mouseReleased refuses to post.
bool hasShip(const PartnerSimpleVO& p) { return !p.role_ship_id.isEmpty() && p.role_ship_id != u"0"; }

// Gives null for a null cell as well as for a cell without partner data, so callers need to test
// only the result.
rt::Ref<PartnerSimpleVO> partnerOf(const PostItem* cell) { return cell ? cell->data().as<PartnerSimpleVO>() : nullptr; }

}  // namespace

// Index 3 gives "tempJ3". posted() finds cells by this name alone, so addPosted must set it before
// a cell can be looked up or removed.
rt::String PostTab::postedName(std::size_t index) { return u"tempJ" + rt::numberToString(static_cast<double>(index)); }

PostTab::PostTab() {
    setName(u"postTab");
    _main = model::PartnersModelLocator::getInstance()->partnersVO;
    _mainvo = model::MainModelLocator::getInstance()->main;
    _config = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"postTab");
    // Has to run before backUpBtn is dereferenced below, since the constructor does not assign
    // that member itself.
    _config.build(*this, *this,
                  {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                   ui::Layout::Kind::Button});
    _jobList = _config.place(rt::make<rt::Sprite>(), u"jobList", *this);
    // Two by three cells must agree with partnerEachNum (6), by which setList counts the pages and
    // showPage cuts them.
    _list = _config.place(rt::make<List>(2, 3, &PostItem::staticClassInfo(), 8, 20), u"list", *this);
    _page = _config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this);

    _setListBind = _bindings.setter(_main, u"partnersHashMap", [this](const rt::Value& v) { setList(v.as<utils::HashMap>()); });
    _setJobsBind = _bindings.setter(_main, u"jobsHashMap", [this](const rt::Value& v) { setJobs(v.as<utils::HashMap>()); });
    _bindings.setter(_main, u"capacity_vip_requried",
                     [this](const rt::Value& v) { setVipLimit(rt::toInt32(rt::toNumber(v))); });
    _bindings.setter(_mainvo, u"role", [this](const rt::Value& v) { getRoleMax(v.as<vo::main::RoleVO>()); });
    _setListBind->unbind();
    _setJobsBind->unbind();
    _buttons.on(*backUpBtn, rt::MouseEvent::CLICK, this, &PostTab::backHandler);
    if (_mainvo->role()) _maxPartners = _mainvo->role()->max_partners;
}

// A drag under way ends with the tab: its cell leaves the stage and the posts stop glowing.
PostTab::~PostTab() { endDrag(); }

// ---- lifecycle ----

void PostTab::startup() {
    GameSprite::startup();
    _setListBind->bind();
    _setJobsBind->bind();
    listenToRolls(true);
    // Sent after the two map bindings are bound, so the setters are already listening when an
    // answer changes the model.
    send(rt::make<events::partners::GetPartnersEvent>(0));
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &PostTab::pageFlip);
    // Registered again at each visit without a second listener.
    if (distributionBtn) {
        _buttons.off(*distributionBtn, rt::MouseEvent::CLICK, this, &PostTab::distributionHandler);
        _buttons.on(*distributionBtn, rt::MouseEvent::CLICK, this, &PostTab::distributionHandler);
        utils::ToolTipUtil::getInstance(distributionBtn)->setToolTip(common::lang(u"610046"));
    }
    if (addnumBtn) {
        _buttons.off(*addnumBtn, rt::MouseEvent::CLICK, this, &PostTab::addnumHandler);
        _buttons.on(*addnumBtn, rt::MouseEvent::CLICK, this, &PostTab::addnumHandler);
    }
    if (fireBtn) {
        _buttons.off(*fireBtn, rt::MouseEvent::CLICK, this, &PostTab::fireHandler);
        _buttons.on(*fireBtn, rt::MouseEvent::CLICK, this, &PostTab::fireHandler);
    }
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &PostTab::stageClick);
    if (gotoInnBtn) _listeners.on(*gotoInnBtn, rt::MouseEvent::CLICK, this, &PostTab::gotoInnHandler);
}

void PostTab::reset() {
    GameSprite::reset();
    // Must come before listenToRolls(false): ending a live drag goes through glowPosts, which
    // turns the roll listeners on again. It also needs the roster and posted cells still in place,
    // to stop their tweens.
    endDrag();
    listenToRolls(false);
    _list->setData(nullptr);
    _setListBind->unbind();
    _setJobsBind->unbind();
    // Needs the size of _destionArry, so it runs before that vector is cleared below.
    removePosted(_destionArry.size());
    _cellListeners.clear();
    _jobListeners.clear();
    _dragArry.clear();
    _initpositionObj.clear();
    _jobList->removeChildren();
    _destionArry.clear();
    // Drops the tab's own reference as well as the model's selection below, so nothing chosen in
    // this visit can be fired in the next one.
    _selectPartner = nullptr;
    options().removeEvent();
    closePartnerTip();
    closeJobTip();
    _main->seletePartner(nullptr);
    _listeners.clear();
}

// ---- the roster ----

void PostTab::setList(const rt::Ref<utils::HashMap>& value) {
    if (!value || value->length() == 0) {
        // The roster behind the pager and the capacity line keep what they showed.
        endDrag();
        _list->setData(value);
        initDragEvent();
        return;
    }
    _curLen = value->length();
    // Counts the whole roster, posted partners included, while the pager below counts only those
    // without a post. With 20 partners of whom 8 are posted, the line shows 20 and the pager
    // covers 12.
    writeCapacity(_curLen);
    // A new map is built for the unposted partners, leaving the model's map untouched.
    _pData = rt::make<utils::HashMap>();
    for (int i = 0; i < value->length(); ++i) {
        const rt::Value v = value->getValueByIndex(i);
        auto p = v.as<PartnerSimpleVO>();
        if (p && p->job_id == 0) _pData->add(v);
    }
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    // Rounds up: 13 unposted partners give 13 / 6 = 2 and a remainder of 1, so 3 pages; 12 give
    // exactly 2. An empty result is raised to 1 below, so the pager still has a page to stand on.
    std::int32_t count = _pData->length() / partnerEachNum + (_pData->length() % partnerEachNum ? 1 : 0);
    if (count == 0) count = 1;
    _page->setPageNum(count);
    // Pulls the pager back when the roster shrinks: on page 3 with 13 unposted partners, posting
    // one leaves 12 and 2 pages, so page 2 is shown.
    if (_page->currentPage() >= count) _page->setCurrentPage(count);
    showPage();
}

void PostTab::showPage() {
    // A cell of the page being replaced may be under way.
    if (_currentItem && _list->contains(_currentItem.get())) endDrag();
    _list->setData(utils::PagesUtil::getCurrentPageData(_pData, partnerEachNum, _page->currentPage()));
    initDragEvent();
}

void PostTab::pageFlip(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    showPage();
    _list->setSelectedIndex(0);
}

// Rebuilds all that depends on the cells now in the list, so it must follow each setData on _list.
// Old listeners and resting places go first, as they belong to the previous page.
void PostTab::initDragEvent() {
    _cellListeners.clear();
    _dragArry.clear();
    _initpositionObj.clear();
    for (int i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<PostItem>(_list->getChildAt(i));
        if (!cell) continue;
        // The name is the key to the resting place in _initpositionObj. The child index could not
        // serve for that later, because mouseDown moves the pressed cell to the top of its parent.
        cell->setName(rt::numberToString(i));
        // Turns off the cell's own selection report; clicks are handled by mouseClick instead,
        // which can tell them from drags.
        cell->clear();
        _dragArry.push_back(cell);
    }
    for (const auto& cell : _dragArry) {
        _initpositionObj[cell->name()] = {cell->x(), cell->y()};
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &PostTab::mouseDown);
        _cellListeners.on(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
    }
}

// ---- the posts ----

rt::Ref<PostItem> PostTab::posted(std::size_t index) const { return rt::as<PostItem>(getChildByName(postedName(index))); }

// Posted cells are children of the tab while posts are children of _jobList, so the two offsets
// are added: a post at (30, 40) in a _jobList at (200, 100) gives (230, 140). The index must lie
// within _destionArry.
rt::Point PostTab::postPlace(std::size_t index) const {
    const auto& job = _destionArry[index];
    return rt::Point(job->x() + _jobList->x(), job->y() + _jobList->y());
}

// Works by name and not through _destionArry, so it still finds the old cells after setJobs has
// emptied that vector. The inner loop goes on until no child bears the name.
void PostTab::removePosted(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        while (auto cell = posted(i)) {
            // The drag has to end first, or it would go on holding a cell that is no longer in the
            // tab.
            if (cell == _currentItem) endDrag();
            // Stops a return glide from moving the cell after its removal.
            rt::tween::TweenLite::killTweensOf(cell);
            removeChild(cell);
        }
}

// Rebuilds the posts and the cells over them from scratch. An entry that is not a JobSimpleVO is
// skipped and takes no index, so indexes count the posts drawn and may differ from positions in
// the map.
void PostTab::setJobs(const rt::Ref<utils::HashMap>& value) {
    _jobListeners.clear();
    _jobList->removeChildren();
    if (!value || value->length() == 0) return;
    _destionArry.clear();
    removePosted(static_cast<std::size_t>(value->length()));
    _postedListeners.clear();
    const auto jobs = _config.xml() ? ui::Layout::of(common::Constants::UIC_PARTNERS(), u"jobsList") : ui::Layout();
    for (int h = 0; h < value->length(); ++h) {
        auto job = value->getValueByIndex(h).as<JobSimpleVO>();
        if (!job) continue;
        auto cell = rt::make<JobsItem>(job);
        jobs.place(cell, job->name, *_jobList, job->name);
        utils::Log::print(this, u"post " + cell->name());
        _destionArry.push_back(cell);
        // The post is already placed and stored in _destionArry here, which addPosted relies on
        // for its position and for holderLaidOver.
        if (job->partner) addPosted(_destionArry.size() - 1, job->partner);
        _jobListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &PostTab::jobOver);
        _jobListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &PostTab::jobOut);
    }
    // Runs once the posts and posted cells are on the tab, so the guide's check comes after the
    // whole rebuild.
    guide::GuideManager::getInstance()->checkData();
}

// The index must already exist in _destionArry. A cell left under the same name is removed first,
// since posted() can return only one cell for a name.
void PostTab::addPosted(std::size_t index, const rt::Ref<PartnerSimpleVO>& partner) {
    while (auto old = posted(index)) removeChild(old);
    auto cell = rt::make<PostItem>();
    cell->setData(rt::Value(partner));
    cell->setName(postedName(index));
    const rt::Point at = postPlace(index);
    cell->setX(at.x);
    cell->setY(at.y);
    cell->nameText->setVisible(false);
    addChild(cell);
    _destionArry[index]->holderLaidOver();
    _postedListeners.on(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
    _postedListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &PostTab::mouseDown);
    _postedListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &PostTab::postedOver);
    _postedListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &PostTab::postedOut);
}

// ---- capacity ----

void PostTab::writeCapacity(std::int32_t count) {
    if (!maxnumText) return;
    maxnumText->setHtmlText(utils::StringUtil::substitute(
        common::lang(u"610115"), rt::String(u"<font color='#fa222c'>") + rt::numberToString(count) + u" / " +
                                     rt::numberToString(_maxPartners) + u"</font>"));
}

void PostTab::getRoleMax(const rt::Ref<vo::main::RoleVO>& role) {
    if (!role) return;
    _maxPartners = role->max_partners;
    // Reuses the last roster count, which is 0 until a roster that is not empty has arrived; a
    // role change then rewrites only the limit.
    writeCapacity(_curLen);
}

void PostTab::setVipLimit(std::int32_t vipRequired) {
    const auto& role = _mainvo->role();
    // Without a role the VIP level counts as 0, so a requirement of 1 or more hides the button.
    const std::int64_t vip = role ? role->vip : 0;
    addnumBtn->setVisible(vip >= vipRequired);
}

// ---- dragging ----

void PostTab::mouseDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<PostItem>();
    // A cell already held by _drag means a press is under way, and a second one must not replace
    // it.
    if (!raw || _drag.cell()) return;
    auto cell = raw->self<PostItem>();
    if (!common::AppConfig::isApp()) closePartnerTip();
    options().removeEvent();
    _currentItem = cell;
    // The other roster cells ignore the pointer during the drag; mouseReleased or endDrag must
    // switch them on again.
    for (const auto& other : _dragArry)
        if (other != cell) other->setMouseEnabled(false);
    // Lifts the cell above its siblings. For a roster cell the list itself must rise within the
    // tab too, or the cell would pass beneath the posts and their cells.
    if (cell->parent()) cell->parent()->setChildIndex(cell, cell->parent()->numChildren() - 1);
    if (cell->parent().get() == _list.get()) setChildIndex(_list, numChildren() - 1);
    glowPosts(true, partnerOf(cell.get()));
    _drag.press(cell);
    // The release is heard on the stage, so a release off the dragged cell still ends its drag.
    _dragListeners.clear();
    // Falls back to the cell itself when there is no stage to listen on.
    rt::EventDispatcher* upOn = cell.get();
    if (auto stage = common::Common::ui()->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &PostTab::mouseReleased);
}

// Starts or ends the glow, and with it the silence of the roster's roll-over tips. An occupied
// post lights up only for its own holder, a vacant one only for a partner with no post and no
// route: a partner with job_id 3 lights post 3 alone, a free one lights the vacant posts. This is
// a hint only, as mouseReleased applies its own tests. Starting without a partner takes the ending
// path.
void PostTab::glowPosts(bool start, const rt::Ref<PartnerSimpleVO>& dragged) {
    if (start && dragged) {
        listenToRolls(false);
        for (std::size_t i = 0; i < _destionArry.size(); ++i) {
            const auto& job = _destionArry[i];
            bool lit;
            if (posted(i))
                lit = dragged->job_id != 0 && dragged->job_id == job->jobVO()->job_id;
            else
                lit = dragged->job_id == 0 && dragged->route_id == 0;
            job->setFilters(utils::glow::filters(lit ? 1 : 0));
        }
        return;
    }
    listenToRolls(true);
    for (const auto& job : _destionArry) job->setFilters(utils::glow::filters(0));
}

void PostTab::mouseReleased(rt::MouseEvent&) {
    auto cell = _currentItem;
    // Ignores a release that does not belong to the cell last pressed, for instance after endDrag
    // has cancelled the drag.
    if (!cell || _drag.cell() != cell) return;
    _dragListeners.clear();
    for (const auto& other : _dragArry) other->setMouseEnabled(true);
    // Copied in the order of _destionArry, so the target index that comes back can be used on that
    // vector directly.
    std::vector<rt::Ref<rt::DisplayObject>> targets(_destionArry.begin(), _destionArry.end());
    const std::int32_t hit = _drag.release(*_jobList, targets).target;
    // Done before the partner is tested, so a cell without data cannot leave the posts glowing and
    // the tips silent.
    glowPosts(false, nullptr);
    auto partner = partnerOf(cell.get());
    if (!partner) return;
    if (hit >= 0) {
        const auto& job = _destionArry[static_cast<std::size_t>(hit)]->jobVO();
        // Dropped on the post already held, so the cell is set straight onto its place and nothing
        // is sent.
        if (job->job_id == partner->job_id) {
            const rt::Point at = postPlace(static_cast<std::size_t>(hit));
            cell->setX(at.x);
            cell->setY(at.y);
            cell->setVisible(true);
            return;
        }
        cell->setVisible(false);
        const bool route = partner->route_id != 0, ship = hasShip(*partner);
        // The two checks are separate, so a captain who is also on a route gets both messages and
        // one glide home.
        if (route || ship) {
            if (route) message(utils::StringUtil::substitute(common::lang(u"610035"), colouredTitle(*partner)));
            if (ship) message(utils::StringUtil::substitute(common::lang(u"610094"), colouredTitle(*partner)));
            returnCell(cell);
            cell->setVisible(true);
            return;
        }
        options().removeEvent();
        // A click event can still follow this release; without its listener it cannot select the
        // partner or open options for the hidden cell. The cell may come from the roster or from a
        // post, so both sets of listeners are addressed.
        _cellListeners.off(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
        _postedListeners.off(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
        send(rt::make<events::partners::SetJobEvent>(partner->role_partner_id, job->job_id));
        return;
    }
    // Reached only when no post was hit: a partner with a post is taken off it by sending job 0,
    // while one without a post falls through and glides back.
    if (partner->job_id != 0) {
        cell->setVisible(false);
        options().removeEvent();
        _cellListeners.off(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
        _postedListeners.off(*cell, rt::MouseEvent::CLICK, this, &PostTab::mouseClick);
        send(rt::make<events::partners::SetJobEvent>(partner->role_partner_id, 0));
        return;
    }
    returnCell(cell);
    cell->setVisible(true);
}

// Finds the resting place by the kind of cell: a roster cell looks up its name in
// _initpositionObj, in the list's coordinates, and a posted cell uses postPlace, in the tab's. A
// roster cell with no recorded place is left where it is.
void PostTab::returnCell(const rt::Ref<PostItem>& cell) {
    double x = cell->x(), y = cell->y();
    if (cell->parent().get() == _list.get()) {
        auto home = _initpositionObj.find(cell->name());
        if (home == _initpositionObj.end()) return;
        x = home->second.first;
        y = home->second.second;
    } else {
        for (std::size_t i = 0; i < _destionArry.size(); ++i)
            if (posted(i) == cell) {
                const rt::Point at = postPlace(i);
                x = at.x;
                y = at.y;
            }
    }
    rt::Weak<PostTab> weak = self<PostTab>();
    // The callback holds the tab weakly because the tab may be gone when the glide ends. It moves
    // an open options panel along, as a click may have opened it while the cell was still away
    // from its place.
    utils::CellDrag::returnHome(cell, x, y, [weak] {
        auto tab = weak.lock();
        if (!tab || !tab->_currentItem || !options().isShow()) return;
        const auto& selected = tab->_main->seletePartner();
        tab->placeOptions(*tab->_currentItem, selected && selected->canDismiss());
    });
}

// Subtracting the pointer's position in the tab from that on the stage gives the tab's origin, if
// the tab is not scaled. With the pointer at x 500 on the stage and 300 in the tab, the origin is
// 200; a roster cell at 80 in a list at 20, with gameStageX 10, gives 200 + 80 + 50 - 10 + 20 =
// 340.
void PostTab::placeOptions(const PostItem& cell, bool canDismiss) {
    const auto& ui = common::Common::ui();
    auto stage = ui->stage();
    const bool listed = cell.parent().get() == _list.get();
    double x = (stage ? stage->mouseX() : 0) - mouseX() + cell.x() + 50 - common::CommonNew::gameStageX();
    double y = (stage ? stage->mouseY() : 0) - mouseY() + cell.y() + 40 - common::CommonNew::gameStageY();
    if (listed) {
        x += _list->x();
        y += _list->y();
    }
    options().setOptionToPosition(rt::toInt32(x), rt::toInt32(y));
    options().initDisplayPartnerOptionTipPanel(canDismiss);
}

void PostTab::mouseClick(rt::MouseEvent& e) {
    // Tells a click from a drag by the time held: a press at 1000 ms released at 1300 is ignored,
    // one released at 1250 still counts.
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto* cell = e.currentTargetAs<PostItem>();
    if (!cell) return;
    auto partner = partnerOf(cell);
    const auto& before = _main->seletePartner();
    // Worked out before the model's selection is replaced below, or each click would look like a
    // second one. It compares ids, so a fresh object for the same partner still matches, and a
    // true result proves that partner is not null.
    const bool again = before && partner && before->role_partner_id == partner->role_partner_id;
    _main->seletePartner(partner);
    const bool listed = cell->parent().get() == _list.get();
    if (again)
        placeOptions(*cell, listed && partner->canDismiss());
    else
        options().removeEvent();
    // Keeps the click from reaching stageClick, which would close the options just opened.
    e.stopPropagation();
    // A posted cell changes only the model's selection; _selectPartner, which the fire button
    // uses, and the pick glow belong to roster cells.
    if (!listed) return;
    for (const auto& other : _dragArry) {
        if (other.get() == cell) _selectPartner = partner;
        other->postIcon->setFilters(utils::glow::filters(other.get() == cell ? 1 : 0, utils::glow::PICK_COLOR, 10));
    }
}

// Breaks off a drag, and any glide still running, without sending a request. It may be called when
// nothing is being dragged.
void PostTab::endDrag() {
    _dragListeners.clear();
    // Read before cancel(), so the posts are reset only if a drag was really under way; otherwise
    // glowPosts would turn the roll listeners on for no reason.
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    for (const auto& other : _dragArry) other->setMouseEnabled(true);
    for (const auto& cell : _dragArry) rt::tween::TweenLite::killTweensOf(cell);
    for (std::size_t i = 0; i < _destionArry.size(); ++i)
        if (auto cell = posted(i)) rt::tween::TweenLite::killTweensOf(cell);
    if (under) glowPosts(false, nullptr);
    _currentItem = nullptr;
}

// ---- tips ----

void PostTab::listenToRolls(bool on) {
    // _rollOn mirrors the state of the listeners, so repeated calls with the same value neither
    // add a second pair nor drop the first.
    if (on == _rollOn) return;
    _rollOn = on;
    _rollListeners.clear();
    if (!on) return;
    _rollListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &PostTab::onRollOver);
    _rollListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &PostTab::onRollOut);
}

void PostTab::onRollOver(ListEvent& e) {
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    if (auto partner = render ? render->data().as<PartnerSimpleVO>() : nullptr) PatnerTipPanel::getInstance()->setData(partner);
}

void PostTab::onRollOut(ListEvent&) { closePartnerTip(); }

void PostTab::postedOver(rt::MouseEvent& e) {
    if (common::AppConfig::isApp() || _drag.cell()) return;
    auto partner = partnerOf(e.currentTargetAs<PostItem>());
    // The tip shows the roster's entry for the id rather than the partner object attached to the
    // post; if the roster has no such id, no tip opens.
    const auto& all = _main->partnersHashMap();
    if (!partner || !all) return;
    if (auto known = all->getValueByKey(rt::Value(partner->role_partner_id)).as<PartnerSimpleVO>())
        PatnerTipPanel::getInstance()->setData(known);
}

void PostTab::postedOut(rt::MouseEvent&) {
    if (!common::AppConfig::isApp()) closePartnerTip();
}

void PostTab::jobOver(rt::MouseEvent& e) {
    // No post tip opens during a drag, when the pointer passes over posts on its way to a drop.
    if (_drag.cell()) return;
    auto* cell = e.currentTargetAs<JobsItem>();
    if (cell && cell->jobVO()) JobTipPanel::getInstance()->setData(cell->jobVO());
}

void PostTab::jobOut(rt::MouseEvent&) {
    closeJobTip();
    if (!common::AppConfig::isApp()) closePartnerTip();
}

void PostTab::stageClick(rt::MouseEvent& e) {
    if (dynamic_cast<PostItem*>(e.currentTarget())) return;
    options().removeEvent();
}

// ---- buttons ----

void PostTab::distributionHandler(rt::MouseEvent&) {
    if (_list->numChildren() > 0 && !_dragArry.empty())
        send(rt::make<events::partners::AutoSetPartnersEvent>());
    else
        message(common::lang(u"610047"));
}

void PostTab::addnumHandler(rt::MouseEvent&) {
    auto value = rt::make<rt::DynObject>();
    const auto& cd = _main->addPantners();
    value->set(u"gold", rt::Value(cd ? static_cast<double>(cd->token_price) : 0.0));
    // Passes the present limit plus 5, so 20 becomes 25. The price beside it falls back to 0 when
    // the model has no addPantners entry.
    value->set(u"num", rt::Value(static_cast<double>(_maxPartners) + 5));
    AddPartnersNumber::show(rt::Value(value));
}

void PostTab::fireHandler(rt::MouseEvent&) {
    using common::lang;
    // The checks run in this order and stop at the first that applies, so only one refusal is
    // shown.
    if (!_selectPartner) return message(lang(u"610042"));
    if (_selectPartner->job_id != 0) return message(lang(u"610043"));
    if (_selectPartner->route_id != 0) return message(lang(u"610044"));
    const std::int32_t rare = static_cast<std::int32_t>(_selectPartner->rare);
    // Rarities 0 and 1 take the colour of code 11 in this dialog, while 3 keeps its own.
    const rt::String colour = vo::item::ItemBasicVO::rareColorString(rare <= 1 ? 11 : rare);
    components::Alert::show(
        utils::StringUtil::substitute(lang(u"610034"), vo::item::ItemBasicVO::getColor(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_selectPartner->title), colour, true)),
        components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
        rt::weakly(this, &PostTab::fireClosed), true, 0, u"alert3", u"");
}

void PostTab::fireClosed(events::core::CloseEvent& e) {
    // _selectPartner is read again when the dialog closes, and reset may have cleared it
    // meanwhile, hence the null test.
    if (rt::toString(e.detail) != components::Alert::OK() || !_selectPartner) return;
    send(rt::make<events::partners::FirePartnersEvent>(_selectPartner->role_partner_id));
}

void PostTab::gotoInnHandler(rt::MouseEvent&) { inn::showInn(u"partnerTab"); }

void PostTab::backHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE)); }

rt::Ref<rt::Point> PostTab::getDistributionBtn() {
    // Callers must allow for null when the tab has no such button. Otherwise a button at x 100
    // with width 60 gives x 130 in the tab, which is then converted to stage coordinates.
    if (!distributionBtn) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(distributionBtn->x() + distributionBtn->width() / 2, distributionBtn->y())));
}

}  // namespace game::module::partners
