/*
 * Keeps labelled items with one selected index, and draws a text part and a button whose click
 * opens a list of rows on the stage. The box's click listener calls open, which builds the rows
 * from the items and gives each a listener; a row click closes the list, stores the index, shows
 * the label and dispatches the change event if the index differs. Setting the index from code only
 * updates the text. Style and size changes go through layout, while the list's padding is read at
 * opening.
 */
#include "rt/kit/ComboBox.h"

#include <algorithm>

#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace rt::kit {

RT_DEFINE_CLASS(ComboBoxTextInput, "fl.controls.TextInput") {}
RT_DEFINE_CLASS(ComboBoxList, "fl.controls.List") {
    c.accessor(u"rowHeight", &ComboBoxList::rowHeight, &ComboBoxList::setRowHeight);
}
RT_DEFINE_CLASS(ComboBox, "fl.controls.ComboBox") {
    c.accessor(u"selectedIndex", &ComboBox::selectedIndex, &ComboBox::setSelectedIndex).constructible();
}

// ---- styles ----

void ComponentStyles::setStyle(const String& name, const Value& value) { styles_[name] = value; }

// Looks up without inserting, so asking for an unknown name leaves the map as it was.
Value ComponentStyles::getStyle(const String& name) const {
    auto it = styles_.find(name);
    return it == styles_.end() ? Value(undefined) : it->second;
}

namespace {

Ref<TextFormat> formatOf(const Value& v) { return v.as<TextFormat>(); }

// Clears first, so that repeated layouts replace the background instead of piling up rectangles.
void fill(Graphics& g, double w, double h, std::uint32_t color) {
    g.clear();
    g.beginFill(color, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

}  // namespace

// ---- text input ----

ComboBoxTextInput::ComboBoxTextInput() {
    text_ = make<TextField>();
    text_->setName(u"text");
    text_->setMouseEnabled(false);
    addChild(text_);
}

void ComboBoxTextInput::setStyle(const String& name, const Value& value) {
    ComponentStyles::setStyle(name, value);
    if (name == u"textFormat")
        if (auto f = formatOf(value)) {
            // The default format covers text set later, setTextFormat the text already there; both
            // are needed for the style to hold either way.
            text_->setDefaultTextFormat(f);
            text_->setTextFormat(f);
        }
}

String ComboBoxTextInput::text() const { return text_->text(); }

void ComboBoxTextInput::setText(const String& value) {
    text_->setText(value);
    if (auto f = formatOf(getStyle(u"textFormat"))) text_->setTextFormat(f);
}

// ---- list ----

ComboBoxList::ComboBoxList() { setName(u"dropdown"); }

void ComboBoxList::setRowHeight(double value) {
    // Only NaN differs from itself, so this drops NaN and keeps the old height.
    if (!(value == value)) return;
    rowHeight_ = value;
    for (std::int32_t i = 0; i < numChildren(); ++i) getChildAt(i)->setY(i * rowHeight_);
}

void ComboBoxList::setRendererStyle(const String& name, const Value& value) {
    rendererStyles_.setStyle(name, value);
    // Reaches rows that already exist, finding each label by the name build gave it; rows built
    // later get the stored style in build.
    for (std::int32_t i = 0; i < numChildren(); ++i)
        if (auto row = as<Sprite>(getChildAt(i)))
            if (auto label = as<TextField>(row->getChildByName(u"label"))) applyRendererStyles(*label);
}

void ComboBoxList::applyRendererStyles(TextField& label) const {
    if (auto f = formatOf(rendererStyles_.getStyle(u"textFormat"))) {
        label.setDefaultTextFormat(f);
        label.setTextFormat(f);
    }
}

// Replaces all rows. With a row height of 20, row 3 sits at y = 60; a row 100 wide with padding 3
// gets a label 94 wide at x = 3.
void ComboBoxList::build(const std::vector<String>& labels, double rowWidth, double padding) {
    removeChildren();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto row = make<Sprite>();
        row->setName(String(u"row") + rt::toString(Value(static_cast<double>(i))));
        fill(*row->graphics(), rowWidth, rowHeight_, 0xFFFFFF);
        row->setY(static_cast<double>(i) * rowHeight_);
        auto label = make<TextField>();
        label->setName(u"label");
        // Lets a click on the text reach the row sprite, which carries the listener.
        label->setMouseEnabled(false);
        label->setX(padding);
        label->setWidth(std::max(0.0, rowWidth - 2 * padding));
        label->setHeight(rowHeight_);
        label->setText(labels[i]);
        applyRendererStyles(*label);
        row->addChild(label);
        addChild(row);
    }
}

// ---- box ----

ComboBox::ComboBox() {
    // The base setter is called directly because ComboBox::setStyle runs layout, which needs the
    // text field and the button created below.
    ComponentStyles::setStyle(u"textPadding", 3);
    ComponentStyles::setStyle(u"buttonWidth", 24);
    ComponentStyles::setStyle(u"contentPadding", 0);
    textField = make<ComboBoxTextInput>();
    textField->setName(u"textField");
    addChild(textField);
    button = make<Sprite>();
    button->setName(u"button");
    button->setButtonMode(true);
    addChild(button);
    dropdown = make<ComboBoxList>();
    layout();
    // Listening on the box itself catches clicks that bubble up from the text part and the button.
    listeners_.on(*this, MouseEvent::CLICK, this, &ComboBox::clickHandler);
    listeners_.on(*this, Event::REMOVED_FROM_STAGE, this, &ComboBox::removedFromStage);
}

ComboBox::~ComboBox() {
    // An open list is a child of the stage, not of the box, so it would stay on display after the
    // box is gone.
    if (auto p = dropdown->parent()) p->removeChild(dropdown);
}

void ComboBox::setStyle(const String& name, const Value& value) {
    ComponentStyles::setStyle(name, value);
    if (name == u"textFormat") textField->setStyle(name, value);
    layout();
}

// Divides the width between text and button. With the defaults, 100 wide, button 24 and padding 3,
// the text part is 76 wide, its field starts at x = 3 and is 70 wide, and the button starts at 76.
// An unusable button width counts as 0, and one wider than the box is cut to the box's width.
void ComboBox::layout() {
    double buttonWidth = toNumber(getStyle(u"buttonWidth"));
    if (!(buttonWidth == buttonWidth) || buttonWidth < 0) buttonWidth = 0;
    buttonWidth = std::min(buttonWidth, width_);
    double padding = toNumber(getStyle(u"textPadding"));
    if (!(padding == padding)) padding = 0;
    const double textWidth = width_ - buttonWidth;
    fill(*textField->graphics(), textWidth, height_, 0xFFFFFF);
    const auto& t = textField->textField();
    t->setX(padding);
    t->setY(0);
    t->setWidth(std::max(0.0, textWidth - 2 * padding));
    t->setHeight(height_);
    fill(*button->graphics(), buttonWidth, height_, 0xCCCCCC);
    button->setX(textWidth);
}

void ComboBox::setWidth(double w) {
    if (!(w == w)) return;
    width_ = std::max(0.0, w);
    layout();
}

void ComboBox::setHeight(double h) {
    if (!(h == h)) return;
    height_ = std::max(0.0, h);
    layout();
}

void ComboBox::addItem(const String& label, const Value& data) {
    items_.push_back({label, data});
    // Showing the selection here dispatches no change event.
    if (selectedIndex_ < 0) {
        selectedIndex_ = 0;
        showSelection();
    }
}

void ComboBox::removeAll() {
    items_.clear();
    // The index must be reset along with the items, since selectedItem uses any index from 0 up
    // without a range check.
    selectedIndex_ = -1;
    showSelection();
    close();
}

String ComboBox::getItemLabelAt(std::int32_t index) const {
    return index >= 0 && index < length() ? items_[static_cast<std::size_t>(index)].label : String();
}

Value ComboBox::getItemDataAt(std::int32_t index) const {
    return index >= 0 && index < length() ? items_[static_cast<std::size_t>(index)].data : Value(null);
}

void ComboBox::setSelectedIndex(std::int32_t value) {
    // Keeps selectedIndex_ at -1 or on an existing item; -1 clears the selection and the text.
    if (value < -1 || value >= length()) return;
    selectedIndex_ = value;
    showSelection();
}

Value ComboBox::selectedItem() const {
    if (selectedIndex_ < 0) return null;
    auto item = make<DynObject>();
    item->set(u"label", items_[static_cast<std::size_t>(selectedIndex_)].label);
    item->set(u"data", items_[static_cast<std::size_t>(selectedIndex_)].data);
    return Ref<Object>(item);
}

String ComboBox::selectedLabel() const { return getItemLabelAt(selectedIndex_); }

// No selection (an emptied box, selectedIndex -1) shows an empty text.
void ComboBox::showSelection() { textField->setText(selectedIndex_ < 0 ? String(u"") : selectedLabel()); }

void ComboBox::open() {
    auto st = stage();
    // Does nothing when already open, off the stage, or without items to show.
    if (open_ || !st || items_.empty()) return;
    std::vector<String> labels;
    labels.reserve(items_.size());
    for (const Item& item : items_) labels.push_back(item.label);
    double padding = toNumber(getStyle(u"contentPadding"));
    if (!(padding == padding)) padding = 0;
    dropdown->build(labels, width_, padding);
    rowListeners_.clear();
    // Each listener captures its row number, which equals the item index because the labels were
    // taken in item order.
    for (std::int32_t i = 0; i < dropdown->rows(); ++i)
        rowListeners_.add(*dropdown->getChildAt(i), MouseEvent::CLICK, this, i,
                          [this, i](Event&) { rowClickHandler(i); });
    // The box's lower left corner in stage coordinates: an unscaled box at (50, 100) with height
    // 22 puts the list at (50, 122).
    Point at = localToGlobal(Point(0, height_));
    dropdown->setX(at.x);
    dropdown->setY(at.y);
    // As a child of the stage the list sends its clicks past the box, so a row click does not also
    // run clickHandler and toggle the list.
    st->addChild(dropdown);
    open_ = true;
}

// Can be called when the list is not open: it then has no parent to be removed from.
void ComboBox::close() {
    rowListeners_.clear();
    if (auto p = dropdown->parent()) p->removeChild(dropdown);
    open_ = false;
}

void ComboBox::setEditable(bool value) {
    editable_ = value;
    const auto& field = textField->textField();
    field->setType(value ? u"input" : u"dynamic");
    // With the mouse enabled the inner field itself becomes the click target, which clickHandler
    // compares against; otherwise clicks land on the sprite around it.
    field->setMouseEnabled(value);
}

// Toggles the list. While it is open, a click into an editable text closes it too.
void ComboBox::clickHandler(MouseEvent& e) {
    // In an editable box a click into the text is typing, not choosing.
    if (editable_ && !open_ && e.target() == textField->textField().get()) return;
    if (open_)
        close();
    else
        open();
}

void ComboBox::rowClickHandler(std::int32_t row) {
    // Closing and storing the index come before the event, so a change listener sees a closed box
    // and the new selection.
    close();
    if (row < 0 || row >= length()) return;
    const bool changed = row != selectedIndex_;
    selectedIndex_ = row;
    // Runs even when the same row is chosen again, which puts the item's label back over typed
    // text; only the event depends on a changed index.
    showSelection();
    if (changed) {
        Event e(Event::CHANGE, false, false);
        dispatchEvent(e);
    }
}

void ComboBox::removedFromStage(Event& e) {
    // Reacts to the removal of the box itself, not to an event whose target is one of its
    // children.
    if (e.target() == this) close();
}

}  // namespace rt::kit
