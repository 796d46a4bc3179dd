/*
 * Turns a link in a text into a place in the game. checkLinkGuide() splits the link into
 * _dictKeySimpleVO, then calls the scene, tab, harbour and story steps, which act only on their
 * own flags. Story links take two stages: getStoryByData() sends GetStoryEvent, and
 * gotoStoryByData(), called with the forts, picks the fort and opens the story from the same
 * _dictKeySimpleVO. Links to the skills and strengthen tabs also leave a target title and a skill
 * or equipment id behind as state.
 */
#include "game/module/task/TaskGuideManager.h"

#include <limits>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/church/ChurchOpener.h"
#include "game/module/corsair/CorsairOpener.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/item/ItemOpener.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/story/StoryOpener.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/module/task/TaskOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/BulletinSimpleVO.h"
#include "game/vo/main/ChatNewVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/task/DictGuideConfigVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/XML.h"
#include "rt/EventLoop.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace game::module::task {

using common::lang;
using vo::task::DictKeySimpleVO;
using W = common::WindowName;

RT_DEFINE_CLASS(TaskGuideManager, "game.module.task.TaskGuideManager") {}

// Reads text strictly as a decimal 32-bit number. Empty text, a character other than 0 to 9 or a
// value past 4294967295 gives nullopt, so "12a", "-1" and "4294967296" are refused rather than cut
// short, while "0" is a valid result that callers can tell from a failure.
std::optional<std::uint32_t> linkNumber(const rt::String& text) {
    if (text.isEmpty()) return std::nullopt;
    std::uint64_t n = 0;
    for (char16_t ch : std::u16string_view(text.view())) {
        if (ch < u'0' || ch > u'9') return std::nullopt;
        // n is at most 4294967295 before this step, so the result stays below about 4.3e10 and
        // cannot overflow 64 bits, however long the text is.
        n = n * 10 + static_cast<std::uint64_t>(ch - u'0');
        if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(n);
}

namespace {

// The unsigned number a link's argument reads as, 0 when it is none.
std::uint32_t numberOr0(const rt::String& text) { return linkNumber(text).value_or(0); }

rt::String decimal(std::uint32_t n) { return rt::String::fromUtf8(std::to_string(n)); }

rt::String withoutMarks(const rt::String& text) { return text.replaceAll(DictKeySimpleVO::LINK_GUIDE_VALUE_SPLIT, u""); }

void tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

template <class T>
rt::Ref<T> staticRow(const rt::Ref<utils::HashMap>& table, std::uint32_t id) {
    // A null table and a row that is not a T both give null, so callers need a single check.
    return table ? table->getValueByKey(rt::Value(id)).as<T>() : nullptr;
}

}  // namespace

TaskGuideManager::TaskGuideManager(Token) : _main(model::MainModelLocator::getInstance()->main) {}

// Drops a pending timer, so that it does not stay in the event loop after the manager.
TaskGuideManager::~TaskGuideManager() { cancelDivinationTimer(); }

// ---- marking -----------------------------------------------------------------------------

rt::String TaskGuideManager::getTransferString(const rt::String& value, const rt::String& color) {
    // Text without the split mark is returned here, before the dictionary is searched.
    if (value.isEmpty() || !value.contains(DictKeySimpleVO::LINK_GUIDE_VALUE_SPLIT)) return value;
    const auto dict = common::StaticData::getInstance()->dictStaticData();
    if (!dict || !dict->_arr) return value;
    for (std::size_t i = 0; i < dict->_arr->length(); ++i) {
        const auto entry = dict->_arr->get(i).as<DictKeySimpleVO>();
        // An empty value is skipped because the contains test would pass for any text and end the
        // search at the wrong entry.
        if (!entry || entry->value.isEmpty() || !value.contains(entry->value)) continue;
        // The first entry found decides: all its occurrences are replaced and the search ends. A
        // text that holds the values of entries 2 and 5 gets only entry 2 replaced.
        return value.replaceAll(entry->value, entry->factValue(color));
    }
    return value;
}

// ---- following a link --------------------------------------------------------------------

void TaskGuideManager::checkLinkGuide(const rt::String& str) {
    // In a boss harbour no link is followed, and _dictKeySimpleVO keeps the link before it.
    if (model::BossModelLocator::getInstance()->isBossHarbor()) return;
    const auto parts = str.split(DictKeySimpleVO::LINK_GUIDE_SPLIT);
    auto link = rt::make<DictKeySimpleVO>();
    // The default for a link without a value part: the whole text without its marks.
    link->value = withoutMarks(str);
    link->key = str;
    // Stored before it is filled. Both names refer to one object, so the steps called below see
    // the fields set after this line.
    _dictKeySimpleVO = link;
    const auto& config = link->dictGuideConfigVO;
    // A missing part reads as empty text instead of reaching past the end of the array.
    auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : rt::String(); };
    link->flag = part(0);
    const rt::String& flag = link->flag;
    if (flag.isEmpty()) return;
    // The parts are flag, scene, tab and an optional value. The value is kept as text and also as
    // skillId: "15" gives skillId 15, "abc" gives 0. With three parts or fewer, both keep what
    // they had.
    if (flag == DictKeySimpleVO::LINK_GUIDE_SCENE_TAB) {
        if (parts.size() > 1) config->scene = part(1);
        if (parts.size() > 2) config->tab = part(2);
        if (parts.size() > 3) {
            link->value = part(3);
            config->skillId = numberOr0(part(3));
        }
    } else {
        // Points at the config field that the flag selects, so the two lines after the chain can
        // store the parts for all five flags. With an unknown flag it stays null, nothing is
        // stored, and none of the steps below acts.
        rt::String* first = nullptr;
        if (flag == DictKeySimpleVO::LINK_GUIDE_SCENE) first = &config->scene;
        else if (flag == DictKeySimpleVO::LINK_GUIDE_TAB) first = &config->tab;
        else if (flag == DictKeySimpleVO::LINK_GUIDE_HARBOR) first = &config->harborId;
        else if (flag == DictKeySimpleVO::LINK_GUIDE_STORY) first = &config->storyId;
        else if (flag == DictKeySimpleVO::LINK_GUIDE_FORT) first = &config->fortId;
        if (first && parts.size() > 1) *first = part(1);
        if (first && parts.size() > 2) link->value = part(2);
    }
    // Each step runs for every link and returns at once when the flag is not its own. A
    // scene-and-tab link passes two of them, and the order matters there: the scene is asked for
    // first, the window after it.
    gotoScene();
    gotoTab();
    gotoHarbor();
    getStoryByData();
}

void TaskGuideManager::gotoScene() {
    // A strong copy: if opening a scene leads to another link, _dictKeySimpleVO is replaced but
    // this link lives on until the method ends.
    const auto link = _dictKeySimpleVO;
    if (link->flag != DictKeySimpleVO::LINK_GUIDE_SCENE && link->flag != DictKeySimpleVO::LINK_GUIDE_SCENE_TAB) return;
    const auto scene = linkNumber(link->dictGuideConfigVO->scene);
    if (!scene) return;
    const auto& ui = common::Common::ui();
    // Only a plain scene link closes the open windows. It does so before the switch, so a number
    // without a case still closes them.
    if (link->flag == DictKeySimpleVO::LINK_GUIDE_SCENE) ui->closeAllWindow();
    switch (*scene) {
        case common::SceneName::AUTO_TRADE: autotrade::showAutoTrade(); break;
        case common::SceneName::DISCOVER: discover::showDiscover(); break;
        case common::SceneName::NAVIGATE:
            // A value of "1" is the only one that passes the third argument.
            if (link->value == u"1") navigate::showNavigate(0, false, true);
            else navigate::showNavigate(0, false);
            break;
        case common::SceneName::MAIN_CITY: mainCity::showMainCity(); break;
        case common::SceneName::MAIN_HARBOR: mainHarbor::showMainHarbor(); break;
        case common::SceneName::CORSAIR: corsair::showCorsair(); break;
        default: break;
    }
}

void TaskGuideManager::gotoTab() {
    const auto link = _dictKeySimpleVO;
    if (link->flag != DictKeySimpleVO::LINK_GUIDE_TAB && link->flag != DictKeySimpleVO::LINK_GUIDE_SCENE_TAB) return;
    // A tab link names no story, hence 0 for the story window.
    clickWindowNameByTabName(link->dictGuideConfigVO->tab, 0);
}

void TaskGuideManager::clickWindowNameByTabName(const rt::String& tabName, std::uint32_t storyId) {
    if (tabName.isEmpty()) return;
    // Taken from the link stored last, not from the arguments, so a direct call also uses the
    // number that link left; 0 when no link is stored.
    const std::uint32_t skillId = _dictKeySimpleVO ? _dictKeySimpleVO->dictGuideConfigVO->skillId : 0;
    // An unknown tab gives no window, and only the three named panels below act on the name.
    const rt::String window = W::getInstance()->getWindowNameByTabName(tabName);
    if (window == W::ACHIEVEMENT_WINDOW) achievement::showAchievement(tabName);
    else if (window == W::ARENA_WINDOW) arena::showArena(tabName);
    else if (window == W::AUTO_TRADE_WINDOW) autotrade::showAutoTradeWindow(tabName);
    else if (window == W::EXCHANGE_WINDOW) exchange::showExchange(tabName);
    else if (window == W::CHURCH_WINDOW) church::showChurch(tabName);
    else if (window == W::FLEET_WINDOW) {
        // Both conditions are needed: the spirit tab without a number opens as an ordinary fleet
        // tab.
        if (tabName == W::FLEET_SPIRIT_TAB && skillId != 0) showDivinationPanel();
        else fleet::showFleet(tabName);
    } else if (window == W::GOVERNOR_WINDOW) governor::showGovernor(tabName);
    else if (window == W::GUILD_WINDOW) guild::showGuild(tabName);
    else if (window == W::INFORMATION_WINDOW) information::showInformation(tabName);
    else if (window == W::INN_WINDOW) inn::showInn(tabName);
    else if (window == W::ITEM_WINDOW) {
        // For the item window the link's number is an equipment id, though it travels as skillId.
        // The guide state is set before the window opens, so it is in place by then. Without a
        // number the window gets "0".
        strengthenTabLinkGuideHandler(skillId, tabName);
        item::showItem(tabName, decimal(skillId));
    } else if (window == W::PARTNERS_WINDOW) partners::showPartners(tabName);
    else if (window == W::SHIPYARD_WINDOW) shipyard::showShipyard(tabName);
    else if (window == W::SKILLS_WINDOW) {
        // Here the number is looked up as a skill. Id 0 or an unknown id normally finds no row,
        // and then the window opens on the tab alone, with no guide state set.
        const auto skill = staticRow<vo::skills::SkillVO>(common::StaticData::getInstance()->skillsStaticData(), skillId);
        if (skill) {
            skillTabLinkGuideHandler(skill);
            skills::showSkills(tabName, skill);
        } else {
            skills::showSkills(tabName);
        }
    } else if (window == W::STORY_WINDOW) storyWindow::showStoryWindow(tabName, storyId);
    else if (window == W::TASK_WINDOW) showTask(tabName);
    else if (tabName == W::GUILD_CREATEGUILD_WINDOW) guild::CreateGuild::show(rt::null);
    else if (tabName == W::DOCK_SUPPLY_PANEL) dock::DockSupplyPanel::showPanel(rt::null);
    else if (tabName == W::CHAT_ANNOUNCEMENT_WINDOW) {
        // Without chat data or a bulletin the window still opens, with null as its value.
        const auto& chat = model::MainModelLocator::getInstance()->chatNewVO;
        const auto bulletin = chat ? chat->bulletin() : nullptr;
        gameUI::chatnew::announcement::AnnouncementWindow::show(bulletin ? rt::Value(bulletin->bulletins) : rt::null);
    } else if (window == W::ASSISTENT_WINDOW) assistent::showAssistent(tabName);
}

// ---- the divination board ----------------------------------------------------------------

void TaskGuideManager::showDivinationPanel() {
    const auto& ui = common::Common::ui();
    // The bar stays up until done runs, either from the loader or from the direct call at the end.
    ui->showLoadBar();
    const auto& res = common::CommonNew::res();
    const auto& config = common::CommonNew::config();
    if (res && config) {
        for (const auto& [labelId, resId] : {std::pair{u"0020108", u"fleetView"}, std::pair{u"0020107", u"fleet"}}) {
            const auto entry = config->getResConfig(resId);
            // An entry missing from the config is left out, and the load goes on with the other
            // one.
            if (!entry || entry->length() == 0) continue;
            res->addRes(config->getLanguage(labelId), entry->attribute(u"url"), common::Constants::RES_TYPE_CLA,
                        entry->attribute(u"version"));
        }
    }
    auto done = rt::weakly(this, [this] {
        common::Common::ui()->hideLoadBar();
        fleet::showFleet(W::FLEET_SPIRIT_TAB);
        // Following a second link within the delay would otherwise leave two timers running, with
        // only the later id known to cancelDivinationTimer().
        cancelDivinationTimer();
        // The board opens 1000 ms after the fleet window is asked for. Both callbacks hold the
        // manager weakly, so neither runs into one that is gone.
        _ditimeOutId = rt::setTimeout(rt::weakly(this, [this] {
                                          // The timer has fired, so its id is forgotten before
                                          // anything else; a later cancel must not clear an id
                                          // that is no longer pending.
                                          _ditimeOutId = 0;
                                          showDiHandler();
                                      }),
                                      1000);
    });
    // Without a loader, or when load() returns false, done is called here so that the bar is
    // hidden and the window still opens.
    if (!res || !res->load(done)) done();
}

void TaskGuideManager::cancelDivinationTimer() {
    // The manager can be destroyed after the event loop is gone, so clearTimeout() is called only
    // while there is one.
    if (_ditimeOutId != 0 && rt::EventLoop::currentIfAny()) rt::clearTimeout(_ditimeOutId);
    _ditimeOutId = 0;
}

void TaskGuideManager::showDiHandler() { fleet::spirit::DivinationPanel::show(); }

// ---- harbours ----------------------------------------------------------------------------

void TaskGuideManager::gotoHarbor() {
    const auto link = _dictKeySimpleVO;
    if (link->flag != DictKeySimpleVO::LINK_GUIDE_HARBOR) return;
    const auto parsed = linkNumber(link->dictGuideConfigVO->harborId);
    if (!parsed) return;
    const std::uint32_t id = *parsed;
    const auto harbors = rt::as<vo::discover::DiscoverHarborsVO>(_main->discoverHarborsVO());
    const auto list = harbors ? harbors->harbors : nullptr;
    // With no list there is nothing to check the harbour against, so the scene is opened with the
    // bare id.
    if (!list || list->length() == 0) {
        navigate::showNavigate(static_cast<std::int32_t>(id));
        return;
    }
    const auto& model = model::MainModelLocator::getInstance();
    const auto staticHarbor =
        staticRow<vo::harbor::HarborSimpleVO>(common::StaticData::getInstance()->harborsStaticData(), id);
    rt::Ref<vo::discover::DiscoverSimpleHarborVO> target;
    for (std::size_t i = 0; i < list->length() && !target; ++i) {
        const auto entry = list->get(i).as<vo::discover::DiscoverSimpleHarborVO>();
        if (entry && entry->harbor_id == id) {
            target = entry;
        } else if (model->isDiscover(id) && staticHarbor) {
            // The model counts the harbour as discovered, but this entry is a different one: an
            // entry is made from the static record, handed to the model and used as the target.
            auto made = rt::make<vo::discover::DiscoverSimpleHarborVO>();
            vo::harbor::HarborSimpleVO::upDataInstanceByObject(rt::Value(staticHarbor), made);
            model->setDiscoverHarborById(id, made);
            target = made;
        }
    }
    // Neither a list entry nor the model knows the harbour as discovered, so the player gets a tip
    // with its title, blank without a static record, and the scene stays.
    if (!target) {
        tip(utils::StringUtil::substitute(lang(u"200129"), staticHarbor ? staticHarbor->title : rt::String(u"")));
        return;
    }
    const auto& ui = common::Common::ui();
    // Outside the navigation scene the scene is opened with the id. Inside it, reopening is not
    // needed, and the scene's own sail handler gets the entry itself.
    if (_main->nowScene() != static_cast<std::int32_t>(common::SceneName::NAVIGATE)) {
        navigate::showNavigate(static_cast<std::int32_t>(id));
    } else if (ui->iNavigate()) {
        ui->iNavigate()->onSailHandler(target);
    }
}

// ---- stories -----------------------------------------------------------------------------

void TaskGuideManager::takeStoryId() {
    const auto link = _dictKeySimpleVO;
    const auto& config = link->dictGuideConfigVO;
    if (link->flag == DictKeySimpleVO::LINK_GUIDE_STORY) {
        storyId = linkNumber(config->storyId).value_or(0);
    } else if (link->flag == DictKeySimpleVO::LINK_GUIDE_FORT) {
        const auto fortId = linkNumber(config->fortId);
        const auto fort = fortId ? staticRow<vo::story::FortsVO>(common::StaticData::getInstance()->storyFortStaticData(), *fortId)
                                 : nullptr;
        // Leaves storyId as it was, which is why getStoryByData() sets it to 0 before calling
        // this.
        if (!fort) return;
        // Written back as text because goToStoryByDataHandler() finds the story through the
        // config, not through storyId. A link to fort 31 of story 4 thus ends with "4" here and 4
        // in storyId.
        config->storyId = decimal(fort->story_id);
        storyId = fort->story_id;
    }
}

void TaskGuideManager::getStoryByData() {
    const auto link = _dictKeySimpleVO;
    if (link->flag != DictKeySimpleVO::LINK_GUIDE_STORY && link->flag != DictKeySimpleVO::LINK_GUIDE_FORT) return;
    storyId = 0;
    takeStoryId();
    // 0 stands for no story: a number that did not parse or a fort without a record ends here, and
    // no event is sent.
    if (storyId == 0) return;
    utils::GoogleGuideManager::getInstance()->clickTaskLink();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::story::GetStoryEvent>(storyId, true));
}

void TaskGuideManager::gotoStoryByData(const rt::Ref<rt::Array>& array) {
    // The forts can only be matched against a stored link; without one they are ignored.
    if (!_dictKeySimpleVO) return;
    takeStoryId();
    goToStoryByDataHandler(array);
}

void TaskGuideManager::goToStoryByDataHandler(const rt::Ref<rt::Array>& array) {
    const auto link = _dictKeySimpleVO;
    const auto& config = link->dictGuideConfigVO;
    const auto id = linkNumber(config->storyId);
    const auto story = id ? staticRow<vo::story::StorySimpleVO>(common::StaticData::getInstance()->storyStaticData(), *id)
                          : nullptr;
    if (!story) return;
    const rt::Value storyKey(story->story_id);
    const auto fortId = linkNumber(config->fortId);
    // A plain story link has no fort number, and storyActivityHandler() can write "0"; both skip
    // the fort search and go straight to opening the story.
    if (fortId && *fortId != 0) {
        // A null list stops with a tip and opens nothing, while an empty list goes on to the
        // fallback below.
        if (!array) {
            tip(utils::StringUtil::substitute(lang(u"110613"), story->title));
            return;
        }
        rt::Ref<vo::story::FortsVO> found;
        for (std::size_t i = 0; i < array->length() && !found; ++i) {
            auto fort = array->get(i).as<vo::story::FortsVO>();
            if (fort && fort->fort_id == *fortId) found = fort;
        }
        const auto& selected = model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
        if (found) {
            // Keyed by story id, so each story keeps its own last selected fort.
            selected->set(storyKey, rt::Value(found->fort_id));
        } else {
            // A list without forts has no last fort to fall back on: the story opens as it is.
            const auto last = array->length() ? array->get(array->length() - 1).as<vo::story::FortsVO>() : nullptr;
            // With forts 3, 4 and 5 in the list and fort 9 asked for, fort 5 is recorded, the tip
            // names link->value, and the story still opens.
            if (last) selected->set(storyKey, rt::Value(last->fort_id));
            tip(utils::StringUtil::substitute(lang(u"110614"), link->value));
            enterStoryByStoryId(config->storyId);
            return;
        }
    }
    // Both models are told of the story before showStory() is called.
    _main->selectStory(story);
    model::MainModelLocator::getInstance()->currentStoryID = static_cast<std::int32_t>(story->story_id);
    enterStoryByStoryId(config->storyId);
}

void TaskGuideManager::enterStoryByStoryId(const rt::String& id) {
    // Clearing the pending id loses nothing, because the story to open comes in as text from the
    // config.
    storyId = 0;
    if (const auto n = linkNumber(id)) story::showStory(*n);
}

void TaskGuideManager::storyActivityHandler(std::uint32_t fortId, std::uint32_t storyId) {
    // Only prepares the link: the story opens once gotoStoryByData() is called. No flag is set
    // here, so takeStoryId() has nothing to work out and the two ids written below stand.
    auto link = rt::make<DictKeySimpleVO>();
    const auto fort = staticRow<vo::story::FortsVO>(common::StaticData::getInstance()->storyFortStaticData(), fortId);
    // This title is what the tip names when the fort is not in the list.
    if (fort) link->value = fort->title;
    link->dictGuideConfigVO->storyId = decimal(storyId);
    link->dictGuideConfigVO->fortId = decimal(fortId);
    _dictKeySimpleVO = link;
}

// ---- the skills and strengthen tabs' link guides -----------------------------------------

namespace {

// Each target of the selected main task appended through the getter (so every title counts up
// to its first blank).
void appendTargets(TaskGuideManager& guide) {
    const auto& main = model::TaskModelLocator::getInstance()->main;
    const auto task = main ? main->selectedTask() : nullptr;
    // Without a selected task the title stays as the caller set it, which is empty.
    if (!task || !task->targets) return;
    // With the titles "Upgrade ship" and "Sail 3", the first is stored whole, read back as
    // "Upgrade", and the second makes it "UpgradeSail 3", which the getter gives as "UpgradeSail".
    for (std::size_t i = 0; i < task->targets->length(); ++i)
        if (const auto t = task->targets->get(i).as<vo::task::TaskTargetVO>()) guide.setTargetTitle(guide.targetTitle() + t->title);
}

}  // namespace

rt::String TaskGuideManager::targetTitle() const {
    // A title without a blank comes back whole; one that starts with a blank reads as empty.
    const int blank = _targetTitle.indexOf(u" ");
    return blank >= 0 ? _targetTitle.substring(0, blank) : _targetTitle;
}

void TaskGuideManager::skillTabLinkGuideHandler(const rt::Ref<vo::skills::SkillVO>& value) {
    // Emptied first, since appendTargets() adds to what is there and would keep the titles of the
    // previous link.
    _targetTitle = rt::String::empty();
    appendTargets(*this);
    skillVO = value;
}

void TaskGuideManager::clearSkillTabLinkGuideHandler() {
    // The title is shared with the strengthen guide, so clearing one guide also clears the text of
    // the other.
    _targetTitle = rt::String();
    skillVO = nullptr;
}

void TaskGuideManager::strengthenTabLinkGuideHandler(std::uint32_t item_id, const rt::String& tabName) {
    // Survives only for the strengthen tab: for any other item tab the clear below sets it back to
    // 0.
    targetEquipmentId = item_id;
    if (tabName != W::ITEM_STRENGTHEN_TAB) {
        clearStrengthenTabLinkGuideHandler();
        return;
    }
    _targetTitle = rt::String::empty();
    appendTargets(*this);
}

void TaskGuideManager::clearStrengthenTabLinkGuideHandler() {
    // skillVO is left alone here; only clearSkillTabLinkGuideHandler() resets it.
    targetEquipmentId = 0;
    _targetTitle = rt::String();
}

}  // namespace game::module::task
