/*
 * Turns a card of the memory game over, fits a picture onto its face and answers whether a screen
 * point hits it. A turn runs two separate animations, one for the look and one that ends the busy
 * time. The picture sits in a child sprite, which each turn shows or hides, and match() hands it
 * out for comparing two cards.
 */
#include "game/objects/MemoryCard.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/ImageResource.h"
#include "framework/Classes.h"

namespace crumb {

void MemoryCard::bind(Classes& classes) {
    classes.derive<MemoryCard>("MemoryCard", "SpriteExt")
        .field("ii", &MemoryCard::number)
        .field("busy", &MemoryCard::busy)
        .field("solved", &MemoryCard::solved);
}

void MemoryCard::init(const Record& desc) {
    SpriteExt::init(desc);
    pic_ = Ref<Sprite>(std::dynamic_pointer_cast<Sprite>(
        newChild(Record{{"class", "Sprite"}, {"name", "pic"}, {"anchor", "center"}})));
}

void MemoryCard::turn(const std::string& side, bool pictureShown, Millis delay, Millis turnTime) {
    busy = true;
    // Numbers this turn for the release below. With turns at 0 and 300 ms, the first release at
    // 400 finds 2 instead of 1 and leaves the card busy until 700.
    const int turn = ++turns_;
    const Millis half = turnTime / 2;
    Step narrow;
    narrow.pause = delay;
    narrow.duration = half;
    narrow.scaleX = kEdgeWidth;
    narrow.scaleY = kStretch;
    narrow.skewY = kSkew;
    Step widen;
    widen.duration = turnTime - half;
    widen.scaleX = widen.scaleY = 1;
    widen.skewY = 0;
    widen.onReach = [side, pictureShown](Node& n) {
        auto& card = static_cast<MemoryCard&>(n);
        card.playAnimation(side);
        if (Sprite* p = card.pic())
            p->visible = pictureShown;
    };
    animate(*this, {std::move(narrow), std::move(widen)});
    // A later turn keeps the card busy for its own time.
    animate(*this, {Step::delay(delay + kBusyAfterTurn), Step::call([turn](Node& n) {
                        auto& card = static_cast<MemoryCard&>(n);
                        if (card.turns_ == turn)
                            card.busy = false;
                    })});
}

void MemoryCard::showPicture(std::shared_ptr<const RoomPicture> picture) {
    match_ = std::move(picture);
    Sprite* p = pic_.get();
    // A null picture still clears match_, while a missing sprite leaves it set.
    if (!match_ || !p)
        return;
    name = match_->res;
    p->name = match_->res;
    p->section = match_->section;
    p->setImage(match_->name + ":" + match_->section);
    // The picture's own first frame; ingredient art stands still on it, the others show their frames back and
    // forth.
    if (const ImageResource* image = p->imageResource())
        if (const std::vector<int>* idle = image->animation("IDLE"); idle && !idle->empty())
            p->frame = idle->front();
    if (match_->name.find("BUTTON#") == std::string::npos && p->frameCount() > 1) {
        Step frames;
        frames.play = FramePlay{100, 0, std::nullopt, true};
        animate(*p, {std::move(frames)});
    }
    // The smallest limit wins: on a 120 by 180 card, a 200 by 100 picture gets min(1.5, 100 / 200,
    // 154 / 100) = 0.5. A size of 0 is skipped, as it cannot be divided by.
    double scale = kMostPictureScale;
    if (p->width > 0)
        scale = std::min(scale, (width - kBorderX) / p->width);
    if (p->height > 0)
        scale = std::min(scale, (height - kBorderY) / p->height);
    p->scaleX = p->scaleY = scale;
    p->x = width / 2;
    p->y = height / 2;
}

bool MemoryCard::holds(Point world) const {
    // A point without a local position is a miss, and so are the right and bottom edges.
    const auto local = toLocal(world);
    return local && local->x >= 0 && local->x < width && local->y >= 0 && local->y < height;
}

} // namespace crumb
