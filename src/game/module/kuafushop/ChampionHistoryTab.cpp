/*
 * Puts together the common body of the history tabs and moves data between the main model and the
 * display. A showing calls sendHistory, which a subclass turns into a request. No answer is
 * handled here: the bindings made in the constructor watch two main model fields and pass new
 * values to initComboBox and onDataChange. A choice by the player goes through changeHandler to
 * sendHistory again, so each new ranking comes back by the same path. Chooser events are heard
 * only between startup and reset, while the bindings stay on.
 */
#include "game/module/kuafushop/ChampionHistoryTab.h"

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/GameLoader.h"
#include "game/components/MyComboBox.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/kuafushop/KuafuRankItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Reflection.h"
#include "rt/Sprite.h"

namespace game::module::kuafushop {

using T = ChampionHistoryTab;
RT_DEFINE_CLASS(ChampionHistoryTab, "game.module.kuafushop.ChampionHistoryTab") {
    c.var(u"pname", &T::pname)
        .var(u"servername", &T::servername)
        .var(u"forcetitle", &T::forcetitle)
        .var(u"guanjuncup", &T::guanjuncup);
}

using common::lang;

ChampionHistoryTab::ChampionHistoryTab(const char16_t* rankKey, const char16_t* listKey, const char16_t* forceTitle) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_KUAFU(), u"championList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    // Fields the layout did not supply are created here, because setText is later called on them
    // without a null check. The guanjuncup picture is not covered by this loop.
    for (auto [f, name] : {std::pair{&pname, u"pname"}, std::pair{&servername, u"servername"}, std::pair{&forcetitle, u"forcetitle"}})
        if (!*f) *f = rt::make<display::GameTextField>(), (*f)->setName(name), addChild(*f);
    _list = config.place(rt::make<components::velmarComponents::List>(16, 1, &KuafuRankItem::staticClassInfo(), 0, 0),
                         u"list", *this, u"_list");
    // Without its skin the ranking is shown without a scroll bar.
    _scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    // The second figure is read from the list's entry, not the scroll bar's, so it follows the row
    // height. Its default of 20 equals the item height KuafuRankItem sets for itself.
    _scrollBar->setHeight(config.entry(u"scrollBar").integer(u"scrollHeight", 0),
                          static_cast<std::uint32_t>(config.entry(u"list").integer(u"lineHeight", 20)));
    const auto& main = model::MainModelLocator::getInstance()->main;
    // The callbacks capture this and use the list, scroll bar and chooser. _bindings is declared
    // after those members and is therefore destroyed before them; keep that order. initComboBox is
    // virtual, and a call from inside this constructor would miss the override in ChampionListTab,
    // so it matters that binding does not run the callbacks at once.
    _bindings.setter(main, rankKey, [this](const rt::Value& v) { onDataChange(v.as<utils::HashMap>()); });
    _bindings.setter(main, listKey, [this](const rt::Value& v) { initComboBox(v.as<rt::Array>()); });
    roleHead = config.place(rt::make<rt::Sprite>(), u"roleHead", *this, u"roleHead");
    _historyBox = rt::make<components::MyComboBox>();
    // Without a configuration or a comboBox1 style the chooser keeps its own look; it is placed
    // either way.
    if (const auto& settings = common::CommonNew::config()) {
        const rt::Value style = settings->getStyle(u"comboBox1");
        if (style.as<rt::Object>()) utils::Initialization::init(_historyBox, nullptr, style);
    }
    config.place(_historyBox, u"historyBox", *this, u"historyBox");
    forcetitle->setText(lang(forceTitle));
}

void ChampionHistoryTab::startup() {
    GameSprite::startup();
    sendHistory(0, true);
    // Clearing first keeps a second startup without a reset between from connecting the handler
    // twice, which would send two requests for one choice.
    _shownListeners.clear();
    _shownListeners.on(*_historyBox, rt::Event::CHANGE, this, &T::changeHandler);
    // The flag is shared by the rows of both tabs, so each showing must set it again for its own
    // kind.
    KuafuRankItem::isGuess() = guessRows();
}

void ChampionHistoryTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
}

void ChampionHistoryTab::initComboBox(const rt::Ref<rt::Array>& value) {
    // Emptied before the null check, so a missing list does not leave old contests to choose from.
    _historyBox->removeAll();
    if (!value) return;
    // The title becomes the label and the gid the item data, which changeHandler reads back as the
    // contest to ask for.
    for (const rt::Value& contest : value->items())
        _historyBox->addItem(rt::toString(rt::getProperty(contest, u"title")), rt::getProperty(contest, u"gid"));
    if (_historyBox->length() > 0) _historyBox->setSelectedIndex(_historyBox->length() - 1);
}

void ChampionHistoryTab::changeHandler(rt::Event&) {
    const std::int32_t i = _historyBox->selectedIndex();
    // A negative index means nothing is chosen, and there is no gid to ask for.
    if (i < 0) return;
    sendHistory(rt::toInt32(_historyBox->getItemDataAt(i)), false);
}

void ChampionHistoryTab::onDataChange(const rt::Ref<utils::HashMap>& value) {
    if (!value || value->length() == 0) return;
    _list->setData(value);
    _scrollBar->source(_list);
    com::norrik::utils::MyDisplayObject::removeAllChildren(roleHead);
    // By now the rows are replaced and the old portrait is gone. If the first entry is not a
    // KuafuRankVo, roleHead stays empty and the featured texts keep their last values.
    const auto first = value->getValueByIndex(0).as<vo::kuafu::KuafuRankVo>();
    if (!first) return;
    using utils::ImgUrlUtil;
    auto portrait =
        rt::make<components::GameLoader>(ImgUrlUtil::ifNamed(&ImgUrlUtil::getGeneral120Pic, first->header), 120, 120);
    portrait->setName(u"portrait");
    // A scale of -1 mirrors the portrait around its own left edge, so it extends leftwards: at x
    // 150 a picture 120 wide covers 30 to 150.
    portrait->setX(150);
    portrait->setY(35);
    portrait->setScaleX(-1);
    roleHead->addChild(portrait);
    showFeatured(*first);
}

}  // namespace game::module::kuafushop
