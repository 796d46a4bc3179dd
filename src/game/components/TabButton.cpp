#include "game/components/TabButton.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/Symbols.h"
#include "game/common/StyleLanguageManager.h"
#include "game/components/TabButtonBar.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/TextMetrics.h"

namespace game::components {

RT_DEFINE_CLASS(TabButton, "game.components.TabButton") {
    c.var(u"value", &TabButton::value)
        .accessor(u"selected", &TabButton::selected, static_cast<void (TabButton::*)(bool)>(&TabButton::selected))
        .constructible();
}

namespace {

rt::String selectedSkinName(const rt::Value& style, const rt::String& given) {
    if (!given.isEmpty()) return given;
    auto s = style.as<rt::DynObject>();
    if (!s) return given;
    rt::Value v = s->get(u"selectedSkin");
    return rt::toBoolean(v) ? rt::toString(v) : given;
}

void setText(const rt::Ref<rt::MovieClip>& title, const rt::String& text, const rt::Ref<rt::TextFormat>& format) {
    auto field = assets::Symbols::child<rt::TextField>(title, u"titleTxt");
    if (!field) return;
    field->setText(text);
    field->setSelectable(false);
    field->setTextFormat(format);
}

}  // namespace

TabButton::TabButton(const rt::Value& style, const rt::String& label, const rt::String& upSkin,
                     const rt::String& overSkin, const rt::String& downSkin, const rt::String& disabledSkin,
                     const rt::String& selectedSkin, const rt::String& tabName, const rt::String& tabLabel)
    : Button(style, label, upSkin, overSkin, downSkin, disabledSkin) {
    setButtonMode(true);
    const rt::String selectedName = selectedSkinName(style, selectedSkin);
    if (!selectedName.isEmpty()) {
        _selectedState = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(selectedName));
        if (!_selectedState) _selectedState = rt::make<rt::Sprite>();
        _selectedState->setName(u"selectedState");
    } else {
        _selectedState = disabledState();
    }
    // The selected skin joins the other skins in the skin container, under the title clips that
    // are put there below: a skin switch brings it to the container's top, and selecting then puts
    // the shown title above it, so the current tab's caption is never covered by its own skin.
    states()->addChild(_selectedState);
    addChild(textField());
    if (_selectedState != disabledState()) _selectedState->setAlpha(0);

    setName(tabName);
    setLabel(u"");
    // The handle is made once the tab is held (creatFeature needs the tab's reference): on the
    // first "added", which comes before anything can show or select the tab.
    addEventListener(rt::Event::ADDED, rt::ListenerId::key(this, u"gate"), [this](rt::Event& e) {
        if (e.target() != this || _featureBasic) return;
        _featureBasic = module::feature::FeatureBasic::creatFeature(self<rt::DisplayObject>(), name(), false);
    });

    rt::EventDispatcher::addEventListener(rt::MouseEvent::CLICK, rt::ListenerId::key(this, u"tabClick"),
                                          [this](rt::Event&) {
                                              if (enabled()) mouseClickHandler();
                                          });
    on(SET_CLICK, this, &TabButton::setMouseClickHandler);

    const double spacing = common::StyleLanguageManager::getInstance()->tabButtonLetterSpacing();
    auto upFormat = rt::make<rt::TextFormat>();
    upFormat->letterSpacing = spacing;
    upFormat->size = 13;
    upFormat->bold = true;
    auto overFormat = rt::make<rt::TextFormat>();
    overFormat->letterSpacing = spacing;
    overFormat->bold = true;

    _titleUp = makeTitle(TITLE_UP, u"titleUp", 3, tabLabel);
    _titleOver = makeTitle(TITLE_OVER, u"titleOver", 4, tabLabel);
    if (_titleUp) setText(_titleUp, tabLabel, upFormat);
    if (_titleOver) setText(_titleOver, tabLabel, overFormat);
    fitCaption();
}

// A caption longer than the title's field (a long text of one language) is never cut: both
// titles' fields grow to the wider of the two texts and the tab's skins to the titles' width,
// the titles standing on the skins from their left edge, so the tab's box is the skins' and the
// bar lays the next tab beside it. A caption that fits changes nothing.
void TabButton::fitCaption() {
    double need = 0, field = 0;
    std::vector<std::pair<rt::Ref<rt::MovieClip>, rt::Ref<rt::TextField>>> titles;
    for (const auto& title : {_titleUp, _titleOver}) {
        auto text = title ? assets::Symbols::child<rt::TextField>(title, u"titleTxt") : nullptr;
        if (!text) continue;
        titles.emplace_back(title, text);
        field = std::max(field, text->width());
        need = std::max(need, std::ceil(text->textWidth()) + 2 * rt::textmetrics::kGutter);
    }
    if (need <= field) return;
    double titleWidth = 0;
    for (const auto& [title, text] : titles) {
        text->setWidth(need);
        titleWidth = std::max(titleWidth, title->width());
    }
    if (titleWidth > upState()->width()) setWidth(std::ceil(titleWidth));
    for (const auto& title : {_titleUp, _titleOver})
        if (title) title->setX((upState()->width() - title->width()) / 2);
}

rt::Ref<rt::MovieClip> TabButton::makeTitle(const char16_t* className, const char16_t* name, double y,
                                           const rt::String&) {
    auto title = rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
    if (!title) return nullptr;
    title->setName(name);
    utils::Initialization::init(title, states().get());
    title->setX((width() - title->width()) / 2);
    title->setY(y);
    return title;
}

rt::Ref<TabButtonBar> TabButton::bar() const { return rt::Ref<TabButtonBar>(_bar.lock()); }

void TabButton::bar(const rt::Ref<TabButtonBar>& value) {
    auto old = bar();
    if (old == value) return;
    if (old) old->removeTabButton(self<TabButton>());
    _bar = value ? value.shared() : std::shared_ptr<TabButtonBar>();
    if (value) value->addTabButton(self<TabButton>());
}

void TabButton::selected(bool value) {
    if (value != _selected) {
        _selected = value;
        switchState(value ? _selectedState : upState());
        if (value) {
            if (auto p = parent()) p->setChildIndex(self<rt::DisplayObject>(), p->numChildren() - 1);
            dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        }
    }
    if (_titleOver) _titleOver->setVisible(_selected);
    if (_titleUp) _titleUp->setVisible(!_selected);
    const auto& shown = _selected ? _titleOver : _titleUp;
    if (shown) states()->setChildIndex(shown, states()->numChildren() - 1);
}

void TabButton::setWidth(double w) {
    _selectedState->setWidth(w);
    Button::setWidth(w);
}

void TabButton::showOverTitle() {
    if (!_titleOver) return;
    states()->setChildIndex(_titleOver, states()->numChildren() - 1);
    _titleOver->setVisible(true);
}

void TabButton::mouseOverHandler(rt::MouseEvent& e) {
    Button::mouseOverHandler(e);
    showOverTitle();
}

void TabButton::mouseDownHandler(rt::MouseEvent& e) {
    Button::mouseDownHandler(e);
    showOverTitle();
}

void TabButton::mouseOutHandler(rt::MouseEvent& e) {
    if (!_selected && enabled()) Button::mouseOutHandler(e);
    selected(_selected);
}

void TabButton::mouseClickHandler() {
    if (_featureBasic) _featureBasic->clear();
    if (!_selected) selected(true);
}

void TabButton::setMouseClickHandler(rt::Event&) {
    if (!_selected) selected(true);
}

}  // namespace game::components
