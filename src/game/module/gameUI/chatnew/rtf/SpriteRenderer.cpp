/*
 * Keeps a text field's pictures aligned with their placeholder characters. insertSprite,
 * removeSprite and adjustSpritesIndex change the registry without scheduling a drawing, so render
 * has to be called for moved or new pictures to appear. render arms a one-shot frame listener, and
 * doRender then empties the container and adds back the pictures found on the visible lines. A
 * picture scrolled out of view leaves the container but stays registered.
 */
#include "game/module/gameUI/chatnew/rtf/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "game/module/gameUI/chatnew/rtf/TextRenderer.h"
#include "rt/Event.h"
#include "rt/Rectangle.h"
#include "rt/TextLineMetrics.h"

namespace game::module::gameUI::chatnew::rtf {

namespace {
std::int32_t indexOf(const rt::Ref<rt::DisplayObject>& sprite) {
    // The decimal digits the renderer wrote; anything else reads as a number as the runtime does.
    const auto v = sprite->name().view();
    std::int32_t n = 0;
    bool plain = !v.empty() && v.size() < 10;
    for (auto c : v) {
        if (c < u'0' || c > u'9') plain = false;
        else n = n * 10 + (c - u'0');
    }
    return plain ? n : rt::toInt32(rt::Value(sprite->name()));
}
void setIndex(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t index) {
    sprite->setName(rt::String::fromUtf8(std::to_string(index)));
}
}  // namespace

SpriteRenderer::SpriteRenderer(RichTextField& rtf) : _rtf(rtf), _spriteContainer(rt::make<rt::Sprite>()) {
    _spriteContainer->setName(u"sprites");
    _spriteContainer->setMouseEnabled(false);
}

TextRenderer& SpriteRenderer::textRenderer() const { return *_rtf.textRenderer(); }

void SpriteRenderer::render() {
    // With nothing registered no drawing is needed, since clear and removeSprite take pictures out
    // of the container themselves.
    if (_sprites.empty() || _pending) return;
    _pending = true;
    _frame.on(*_spriteContainer, rt::Event::ENTER_FRAME, this, &SpriteRenderer::onEnterFrame);
}

void SpriteRenderer::onEnterFrame(rt::Event&) {
    _frame.clear();
    // Reset before drawing, so that a render call made during doRender can book the following
    // frame.
    _pending = false;
    doRender();
}

void SpriteRenderer::doRender() {
    ++_drawings;
    auto& text = textRenderer();
    _spriteContainer->setY(-text.scrollHeight());
    while (_spriteContainer->numChildren() > 0) _spriteContainer->removeChildAt(0);
    if (text.length() == 0 || text.numLines() == 0) return;
    const auto first = text.scrollV(), last = std::min(text.bottomScrollV(), text.numLines());
    const auto start = text.getLineOffset(first - 1);
    const auto end = text.getLineOffset(last - 1) + text.getLineLength(last - 1) - 1;
    for (auto i = start; i <= end; ++i) {
        if (!_rtf.isSpriteAt(i)) continue;
        if (auto sprite = getSprite(i)) renderSprite(sprite, i);
    }
}

void SpriteRenderer::renderSprite(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t index) {
    auto& text = textRenderer();
    const auto box = text.getCharBoundaries(index);
    if (!box) return;
    // Centred on the placeholder and rounded to a whole pixel: a box at 20, 30 wide, with a
    // picture 24 wide and no scrolling gives 20 + 3 + 0.5, cut to 23.
    const double x = std::trunc(box->x + (box->width - sprite->width()) * 0.5 + 0.5 - text.scrollH());
    double offset = (box->height - sprite->height()) * 0.5;
    const auto line = text.getLineIndexOfChar(index);
    const double ascent = line >= 0 ? text.getLineMetrics(line)->ascent : 0;
    // A picture that would end above the baseline is lowered onto it: box height 20, picture
    // height 6 and ascent 15 give offset 7 and bottom 13, so the offset becomes 9.
    if (offset + sprite->height() < ascent) offset = ascent - sprite->height();
    // Boxes come with the text's scrolling applied; the container's y takes it back out.
    const double y = std::trunc(box->y + offset + 0.5 + text.scrollHeight());
    sprite->setX(text.x() + x);
    sprite->setY(text.y() + y);
    _spriteContainer->addChild(sprite);
}

bool SpriteRenderer::adjustSpritesIndex(std::int32_t changeIndex, std::int32_t changeLength) {
    bool moved = false;
    for (auto& r : _sprites) {
        const auto at = indexOf(r.sprite);
        // With changeIndex 5 and changeLength 2, a picture at 4 moves to 6 and one at 3 stays;
        // with changeLength -2 the limit is 7, so 8 moves to 6.
        if (at > changeIndex - changeLength) {
            setIndex(r.sprite, at + changeLength);
            moved = true;
        }
    }
    return moved;
}

void SpriteRenderer::insertSprite(const rt::Ref<rt::DisplayObject>& sprite, std::int32_t index, const rt::String& src) {
    if (!sprite || getSpriteIndex(sprite) >= 0) return;
    setIndex(sprite, index);
    _sprites.push_back({sprite, src});
}

void SpriteRenderer::removeSprite(std::int32_t index) {
    for (auto r = _sprites.begin(); r != _sprites.end(); ++r) {
        if (indexOf(r->sprite) != index) continue;
        // A registered picture may be outside the container, because its line is out of view or no
        // drawing has run yet.
        if (r->sprite->parent().get() == _spriteContainer.get()) _spriteContainer->removeChild(r->sprite);
        _sprites.erase(r);
        // The erase invalidates the loop's iterator, so the search must end here; of two pictures
        // with one index, the earlier registered goes.
        return;
    }
}

rt::Ref<rt::DisplayObject> SpriteRenderer::getSprite(std::int32_t index) const {
    for (const auto& r : _sprites)
        if (indexOf(r.sprite) == index) return r.sprite;
    return nullptr;
}

std::int32_t SpriteRenderer::getSpriteIndex(const rt::Ref<rt::DisplayObject>& sprite) const {
    for (const auto& r : _sprites)
        if (r.sprite.get() == sprite.get()) return indexOf(r.sprite);
    // insertSprite takes a negative result as "not registered yet".
    return -1;
}

void SpriteRenderer::clear() {
    while (_spriteContainer->numChildren() > 0) _spriteContainer->removeChildAt(0);
    _sprites.clear();
}

std::vector<SpriteRenderer::Entry> SpriteRenderer::exportEntries() const {
    std::vector<Entry> out;
    for (const auto& r : _sprites) out.push_back({r.src, indexOf(r.sprite)});
    // Only the copy is sorted; the registry keeps its order, and equal indexes stay in
    // registration order.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
    return out;
}

}  // namespace game::module::gameUI::chatnew::rtf
