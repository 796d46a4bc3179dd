#include "game/module/gameUI/AutoSettingPanel.h"

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyScrollBar.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AutoSettingPanel, "game.module.gameUI.AutoSettingPanel") {
    c.var(u"cancelBtn", &AutoSettingPanel::cancelBtn);
}

using common::lang;
using components::CheckBox;
using setting::AutoBuySettingManager;

namespace {

constexpr const char16_t* CD = AutoBuySettingManager::CD;
constexpr const char16_t* TOKEN = AutoBuySettingManager::TOKEN;
constexpr const char16_t* FUNCTION = AutoBuySettingManager::FUNCTION;
constexpr std::int32_t SELECT_ALL = 100;

}  // namespace

const std::array<AutoSettingPanel::BoxRow, 42>& AutoSettingPanel::boxRows() {
    static const std::array<BoxRow, 42> rows{{
        {1, u"041202", u"supply", CD},
        {2, u"041203", u"navigate", CD},
        {3, u"041204", u"discover", CD},
        {4, u"041205", u"enhance", CD},
        {5, u"041206", u"upgrade", CD},
        {6, u"041207", u"arena", CD},
        {7, u"041208", u"study", CD},
        {8, u"041209", u"story", CD},
        {9, u"041210", u"trade", TOKEN},
        {10, u"041211", u"discover", TOKEN},
        {11, u"041212", u"story", TOKEN},
        {12, u"041213", u"supply", TOKEN},
        {13, u"041214", u"arena", TOKEN},
        {14, u"041237", u"sailor", CD},
        {15, u"041238", u"girl", CD},
        {16, u"041239", AutoBuySettingManager::DAILY_TASK, FUNCTION},
        {17, u"201408", u"move", TOKEN},
        {18, u"030127", u"saveChatMsg", FUNCTION},
        {19, u"2501033", u"boss", CD},
        {20, u"200936", u"invest", TOKEN},
        {21, u"200937", u"invest", CD},
        {22, u"200938", u"corsair", CD},
        {23, u"200939", u"corsair", TOKEN},
        {24, u"200940", AutoBuySettingManager::PARTNER_TRAINING, FUNCTION},
        {25, u"810431", AutoBuySettingManager::INN_BARGIRL_GIFT, FUNCTION},
        {26, u"810325", AutoBuySettingManager::INN_PARTNER_GOLDREFRESH, FUNCTION},
        {27, u"810326", AutoBuySettingManager::INN_PARTNER_SERTAIN, FUNCTION},
        {28, u"201129", AutoBuySettingManager::GOVERNOR_PEERAGESTAB_GOLDREPORT, FUNCTION},
        {29, u"200387", AutoBuySettingManager::PRIEST_BLESS, FUNCTION},
        {30, u"2300039", AutoBuySettingManager::BOSS_ADD_MAGIC, FUNCTION},
        {31, u"2300040", AutoBuySettingManager::CORSAIR_ADD_MAGIC, FUNCTION},
        {32, u"200455", AutoBuySettingManager::FLEET_ENHANCE, FUNCTION},
        {33, u"3000054", u"corps", CD},
        {35, u"3000087", u"corps_attack", CD},
        {36, u"110645", AutoBuySettingManager::STORY_QUICKATTACK, FUNCTION},
        {37, u"110646", u"quick_attack", TOKEN},
        {38, u"200529", u"gold_route", TOKEN},
        {39, u"200893", AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, FUNCTION},
        {40, u"1400421", AutoBuySettingManager::ITEM_DECOMPOSE, FUNCTION},
        {41, u"1400422", AutoBuySettingManager::SPIRIT_REFRESH, FUNCTION},
        {42, u"1400423", u"divine", TOKEN},
        {SELECT_ALL, u"041240", AutoBuySettingManager::SELECTALL, FUNCTION},
    }};
    return rows;
}

void AutoSettingPanel::showPanel(const rt::Value& value) { open<AutoSettingPanel>(value); }

AutoSettingPanel::AutoSettingPanel(Token)
    : SinglePanel1(lang(u"041225"), common::WindowName::AUTO_SETTING_WINDOW, 600, 410, u"singlePanel2") {}

void AutoSettingPanel::onCreated(Token) {
    _timer = rt::make<rt::Timer>(SELECT_ALL_DELAY, 1);
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"autoSettingPanel");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::Button});
    scrollBar = layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    contentsp = layout.place(rt::make<rt::Sprite>(), u"contentsp", *this, u"contentsp");

    const rt::Value boxStyle = common::CommonNew::config()->getStyle(u"checkBox1");
    for (const BoxRow& row : boxRows()) {
        auto box = rt::make<CheckBox>(boxStyle, u"");
        const rt::String name = u"checkBox" + rt::numberToString(row.number);
        layout.place(box, name, row.number == SELECT_ALL ? static_cast<rt::DisplayObjectContainer&>(*this) : *contentsp,
                     name);
        _boxes[row.number == SELECT_ALL ? 0 : row.number] = box;
    }
    for (std::int32_t i = 0; i < contentsp->numChildren(); ++i) {
        if (auto box = rt::as<CheckBox>(contentsp->getChildAt(i))) {
            checkArr.push_back(box);
            box->textField()->setWidth(215);
        }
    }
    box(SELECT_ALL)->setLabel(lang(u"041240"));
    for (const BoxRow& row : boxRows())
        if (row.number != SELECT_ALL) box(row.number)->setLabel(lang(row.label));

    init(layout);
    scrollBar->source(contentsp);
    if (cancelBtn) _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &AutoSettingPanel::onClick);
}

void AutoSettingPanel::init(const ui::Layout& layout) {
    scrollBar->setHeight(layout.entry(u"config").integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(std::max(0, layout.entry(u"scrollBar").integer(u"lineHeight"))));
}

void AutoSettingPanel::setValue(const rt::Value& value) { SinglePanel1::setValue(value); }

rt::Ref<CheckBox> AutoSettingPanel::box(std::int32_t number) const {
    if (number == SELECT_ALL) return _boxes[0];
    if (number < 1 || number > 42) return nullptr;
    return _boxes[static_cast<std::size_t>(number)];
}

const AutoSettingPanel::BoxRow* AutoSettingPanel::rowOf(const CheckBox* target) const {
    for (const BoxRow& row : boxRows())
        if (target && box(row.number).get() == target) return &row;
    return nullptr;
}

void AutoSettingPanel::startup() {
    SinglePanel1::startup();
    auto settings = AutoBuySettingManager::getInstance();
    for (const BoxRow& row : boxRows()) box(row.number)->setSelected(settings->getAutoSetting(row.key, row.type));
    _shownListeners.clear();
    for (const BoxRow& row : boxRows())
        _shownListeners.on(*box(row.number), rt::MouseEvent::CLICK, this, &AutoSettingPanel::onChange);
    _shownListeners.on(*_timer, rt::TimerEvent::TIMER, this, &AutoSettingPanel::updataAllSelect);
}

void AutoSettingPanel::reset() {
    // A select-all still waiting for its write: the player saw every box ticked, so it is written now.
    if (_timer->running()) {
        _timer->reset();
        selectedAllChange(box(SELECT_ALL)->selected());
    }
    _shownListeners.clear();
    SinglePanel1::reset();
}

void AutoSettingPanel::onChange(rt::MouseEvent& e) {
    const auto* target = e.currentTargetAs<CheckBox>();
    const BoxRow* row = rowOf(target);
    if (!row) return;
    AutoBuySettingManager::getInstance()->setAutoSetting(row->key, row->type, target->selected());
    if (row->number != SELECT_ALL) return;
    for (const auto& b : checkArr) b->setSelected(target->selected());
    _timer->start();
}

void AutoSettingPanel::updataAllSelect(rt::TimerEvent&) {
    _timer->reset();
    selectedAllChange(box(SELECT_ALL)->selected());
}

void AutoSettingPanel::selectedAllChange(bool selected) {
    auto settings = AutoBuySettingManager::getInstance();
    for (const BoxRow& row : boxRows())
        if (row.number != SELECT_ALL) settings->setAutoSetting(row.key, row.type, selected);
}

void AutoSettingPanel::onClick(rt::MouseEvent& e) {
    if (e.currentTarget() == cancelBtn.get()) click_closeBtn(nullptr);
}

}  // namespace game::module::gameUI
