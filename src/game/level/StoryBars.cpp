/*
 * Slides two black bands over the screen and takes its taps while they are shown. show and hide
 * only set a target and a speed; update then moves reveal_ towards the target, and drawSelf places
 * the bands by it. A tap passes through hitTest, which keeps the point, and then onClick, which
 * looks for a balloon under that point before it turns to the level's story tasks.
 */
#include "game/level/StoryBars.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

void StoryBars::bind(Classes& classes) {
    classes.derive<StoryBars>("StoryBars", "GameNode").method("onClick", &StoryBars::onClick);
}

void StoryBars::init(const Record& desc) {
    width = 1024;
    height = 768;
    Node::init(desc);
    const Environment& env = engine().env();
    topHeight_ = env.global("storyBarsTopHeight").asNumber(72);
    bottomHeight_ = env.global("storyBarsBottomHeight").asNumber(72);
    const double skipX = env.global("storyBarsSkipX").asNumber(20);
    auto skip = newChild(Record{{"class", "Button"},
                                {"name", "SKIP"},
                                {"image", "STORY_SKIP:gamescene"},
                                {"x", 1024 - skipX},
                                {"y", topHeight_ / 2},
                                {"anchor", "right"}});
    auto self = this;
    skip->set("onClick", Function::make("skipStory", [self](Object*, Args) {
                  if (CruLevel* l = self->level())
                      l->tasks().skipStory();
                  return Value(true);
              }));
    visible = false;
}

CruLevel* StoryBars::level() const {
    for (Node* n = parent(); n; n = n->parent())
        if (auto* l = dynamic_cast<CruLevel*>(n))
            return l;
    return nullptr;
}

void StoryBars::show(Millis slide) {
    shown_ = true;
    visible = true;
    clickable = true;
    target_ = 1;
    // Reveal per millisecond: a slide of 500 ms gives 0.002, so a frame of 16 ms moves the bars by
    // 0.032. Without a slide, one millisecond covers the whole way.
    speed_ = slide > 0 ? 1.0 / static_cast<double>(slide) : 1;
}

void StoryBars::hide(Millis slide) {
    shown_ = false;
    clickable = false;
    target_ = 0;
    speed_ = slide > 0 ? 1.0 / static_cast<double>(slide) : 1;
}

void StoryBars::update(Millis dt) {
    const double step = speed_ * static_cast<double>(dt);
    // A step that would overshoot lands exactly on the target.
    reveal_ = reveal_ < target_ ? std::min(target_, reveal_ + step) : std::max(target_, reveal_ - step);
    // The node stays visible while the bars slide out. Testing shown_ as well keeps a story that
    // has just begun, with reveal_ still 0, from being hidden.
    if (reveal_ <= 0 && !shown_)
        visible = false;
    if (Node* skip = getChild("SKIP"))
        skip->alpha = static_cast<float>(reveal_);
}

bool StoryBars::hitTest(Point local) const {
    // onClick gets no coordinates, so the point is kept here for it.
    lastHit_ = local;
    return shown_;
}

bool StoryBars::onClick() {
    CruLevel* l = level();
    if (!l)
        return true;
    // A balloon that asks something takes the tap on its buttons; anything else moves the story on.
    // Balloons lie over the room, on its floater layer.
    if (lastHit_) {
        const Point at = toWorld(*lastHit_);
        for (Node* layer : {&l->floaterLayer(), &l->gameLayer()})
            if (Node* under = layer->hit(at))
                for (Node* n = under; n; n = n->parent())
                    if (n->derivesFrom("BalloonDialog")) {
                        // The call goes to the node that was hit, such as a button within the
                        // balloon, and not to the balloon found among its parents.
                        under->call(hooks::onClick);
                        return true;
                    }
    }
    l->tasks().clickStory();
    return true;
}

void StoryBars::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    if (reveal_ <= 0)
        return;
    // With a height of 72 and reveal_ at 0.25, the top band is moved up by 54 and the bottom one
    // starts 18 above the lower edge, so 18 of each shows.
    const Color black{0, 0, 0, opacity};
    canvas.fillRect(transform * Affine::translation(0, -topHeight_ * (1 - reveal_)), width, topHeight_, black,
                    BlendMode::Normal);
    canvas.fillRect(transform * Affine::translation(0, height - bottomHeight_ * reveal_), width, bottomHeight_, black,
                    BlendMode::Normal);
}

} // namespace crumb
