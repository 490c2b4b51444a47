/*
 * Runs one photo moment over the screen: a ring and stars close round a spot, a camera button pops
 * up, and the moment ends with a photo or when the time runs out. update() adds to elapsed_ and
 * works out the ring, the stars, the camera and the fades from it. takePhoto() and the timeout
 * both go through beginEnd(), which stores the time in endsFrom_; update() removes the node
 * endDuration later. Without a level from takePhotosFor(), no result is recorded and no hint
 * opens.
 */
#include "game/memories/Memory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Animate.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "engine/ParticleEffect.h"
#include "engine/Rasterizer.h"
#include "engine/Sprite.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/hints/HintBubble.h"
#include "game/level/CruLevel.h"
#include "game/memories/MemoryProfile.h"
#include "game/memories/Photo.h"

namespace crumb {

namespace {

constexpr Hook<void(Node*)> kInitCamera{"initCamera"};
constexpr const char* kSection = "memories_ingame";
constexpr Millis kCameraPop = 250;
constexpr Millis kFlash = 350;
constexpr Millis kFlashEvery = 1000;
constexpr double kDimAlpha = 0.6;
constexpr double kRingDrawnRadius = 200; ///< the ring's radius in its picture
constexpr int kMostPhotoPixels = 256;
const Color kDim = Color::rgb(0x2a1a10);

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Starts fast and settles slowly: 0.5 gives 1 - 0.125 = 0.875.
double easeOut(double f) {
    return 1 - (1 - f) * (1 - f) * (1 - f);
}
// A phase with no duration counts as finished, which also avoids dividing by 0. Time before the
// start of a phase gives 0.
double fraction(Millis done, Millis whole) {
    return whole > 0 ? clamp01(static_cast<double>(done) / static_cast<double>(whole)) : 1.0;
}
// The node must already be owned by a shared_ptr, or shared_from_this() throws.
Ref<Node> refTo(Node& node) {
    return Ref<Node>(std::static_pointer_cast<Node>(node.shared_from_this()));
}

} // namespace

void Memory::bind(Classes& classes) {
    classes.derive<Memory>("Memory", "GameNode")
        .field("memoryIdx", &Memory::memoryIdx)
        .field("memoryDuration", &Memory::memoryDuration)
        .field("startDuration", &Memory::startDuration)
        .field("circleDuration", &Memory::circleDuration)
        .field("endDuration", &Memory::endDuration)
        .field("numStars", &Memory::numStars)
        .field("circleRadius", &Memory::circleRadius)
        .field("circleTarget", &Memory::circleTarget)
        .field("circleOffset", &Memory::circleOffset)
        .field("cameraOffset", &Memory::cameraOffset)
        .field("finished", &Memory::finished)
        .field("hasBeenClicked", &Memory::hasBeenClicked)
        .method("initCamera", &Memory::initCamera)
        .method("remove", &Memory::remove);
}

void Memory::init(const Record& desc) {
    // Set ahead of Node::init(), so that a size in desc can still replace the full screen.
    width = 1024;
    height = 768;
    Node::init(desc);
    // numStars is a bound field, so it is limited after init() has had desc, and before the loop
    // below builds a sprite for each star.
    numStars = std::clamp(numStars, 0, 24);
    auto ring = newChild(Record{{"class", "Sprite"},
                                {"name", "ring"},
                                {"image", std::string("MEMORY_RING:") + kSection},
                                {"anchor", "center"},
                                {"alpha", 0}});
    ring_ = dynamic_cast<Sprite*>(ring.get());
    for (int i = 0; i < numStars; ++i) {
        auto star = newChild(Record{{"class", "Sprite"},
                                    {"name", "star" + std::to_string(i + 1)},
                                    {"image", std::string("MEMORY_STAR:") + kSection},
                                    {"anchor", "center"},
                                    {"alpha", 0}});
        stars_.push_back(dynamic_cast<Sprite*>(star.get()));
    }
    auto camera = newChild(Record{{"class", "Button"},
                                  {"name", "camera"},
                                  {"image", std::string("MEMORY_CAMERA:") + kSection},
                                  {"anchor", "center"},
                                  {"visible", false}});
    camera_ = dynamic_cast<Button*>(camera.get());
    // Created last, so that the flash lies over the ring, the stars and the camera.
    auto flash = newChild(Record{{"class", "Sprite"},
                                 {"name", "flash"},
                                 {"draw", "color"},
                                 {"color", "white"},
                                 {"width", 1024},
                                 {"height", 768},
                                 {"alpha", 0}});
    flash_ = dynamic_cast<Sprite*>(flash.get());
    // Gives circleCentre() a point to fall back on should the target go away.
    lastCentre_ = circleCentre();
    engine().sound().playSample("SOUND_MEMORY_STARS", {"sound"});
}

void Memory::takePhotosFor(CruLevel& level) {
    level_ = Ref<CruLevel>(std::static_pointer_cast<CruLevel>(level.shared_from_this()));
}

std::shared_ptr<MemoryProfile> Memory::profile() const {
    CruLevel* level = level_.get();
    return level ? level->sharedMemories() : nullptr;
}

// Without a target the offset is itself the screen point, or the middle of the screen when unset.
// With one it is added: a target at (300, 200) and an offset of (0, -40) give (300, 160). Once the
// target is removed the circle stays where it last was.
Point Memory::circleCentre() const {
    const Point offset = circleOffset.value_or(Point{});
    if (circleTarget.isNil())
        return circleOffset ? offset : Point{512, 384};
    auto* target = dynamic_cast<Node*>(circleTarget.object().get());
    if (!target || target->isRemoved())
        return lastCentre_;
    return target->screenPosition() + offset;
}

void Memory::initCamera(Node* camera) {
    if (!camera)
        return;
    // The repeating action looks the camera up anew each time and stops when it is gone.
    Ref<Node> weak = refTo(*camera);
    doEvery(*camera, 0, [weak] {
        Node* shown = weak.get();
        if (!shown)
            return Repeat::stop();
        shown->newChild(Record{{"class", "ParticleEffect"},
                               {"x", 0},
                               {"y", -30},
                               {"particle", "flash_effect:memories_ingame"},
                               {"scale", 0.2}});
        return Repeat::after(kFlashEvery);
    });
}

void Memory::showCamera() {
    camera_->visible = true;
    camera_->clickable = true;
    camera_->scaleX = camera_->scaleY = 0;
    auto self = this;
    // The callback holds a bare pointer to this node, so the button must not outlive it.
    camera_->set("onClick", Function::make("takePhoto", [self](Object*, Args) { return Value(self->takePhoto()); }));
    // Uses lastCentre_, which update() has refreshed just before it calls this method.
    placeCamera();
    call(kInitCamera, camera_);
    engine().sound().playSample("SOUND_MEMORY_CAMERA", {"sound"});
    CruLevel* level = level_.get();
    if (!level)
        return;
    HintRequest request;
    request.hintId = "FirstMemory";
    request.target = refTo(*camera_);
    request.showButton = false;
    if (HintBubble* bubble = level->hintManager().openHint(request)) {
        // Over the darkened room, under the camera, which keeps every tap on it.
        bubble->becomeChildOf(*this);
        camera_->becomeChildOf(*this);
        // Each move puts the node last among the children, so the order of the three calls stacks
        // them: bubble, camera, flash.
        flash_->becomeChildOf(*this);
        hint_ = Ref<HintBubble>(std::static_pointer_cast<HintBubble>(bubble->shared_from_this()));
    }
}

// Can be called repeatedly: takePhoto() runs it and then beginEnd() does again, finding hint_
// already reset.
void Memory::closeHint() {
    if (HintBubble* bubble = hint_.get(); bubble && !bubble->closed())
        bubble->close();
    hint_.reset();
}

bool Memory::takePhoto() {
    // One photo a moment: refused after the first, once the ending has begun, and before the
    // camera is out.
    if (hasBeenClicked || endsFrom_ || !camera_->visible)
        return false;
    // Must be set before beginEnd(), which reports the memory as missed when it is not.
    hasBeenClicked = true;
    camera_->clickable = false;
    closeHint();
    Pixels photo = snapshot();
    if (auto memories = profile()) {
        // The memory counts as captured even when no picture could be read; just the photo is then
        // left out.
        memories->capturedMemory(memoryIdx);
        if (!photo.empty())
            memories->keepPhoto(memoryIdx, photo);
    }
    engine().sound().playSample("SOUND_MEMORY_SHUTTER", {"sound"});
    flash_->alpha = 1;
    Burst burst;
    burst.library = "flash_effect:memories_ingame";
    burst.at = circleCentre();
    ParticleEffect::startAt(*this, burst);
    showSnapshot(std::move(photo));
    beginEnd();
    return true;
}

Pixels Memory::snapshot() {
    Canvas* canvas = engine().devices().canvas;
    // Without a canvas the photo is empty, and takePhoto() goes on without one.
    if (!canvas)
        return {};
    // The screen as it is under the moment: the room with its circled spot, without the ring and the camera.
    visible = false;
    // An extra render, as the canvas may still hold a frame with the dimming and the ring on it.
    engine().render();
    visible = true;
    return cutPhoto(canvas->readPixels(), canvas->viewport(), canvas->pixelScale(), circleCentre(), circleRadius,
                    kMostPhotoPixels);
}

void Memory::showSnapshot(Pixels photo) {
    if (photo.empty())
        return;
    // For a radius of 100 the picture is 160 wide in a frame of 176 by 200, leaving 8 at the top
    // and sides and 32 below.
    const double side = 2 * circleRadius * 0.8;
    const Point at = circleCentre();
    auto frame = newChild(Record{{"class", "Sprite"},
                                 {"name", "snapshot"},
                                 {"draw", "color"},
                                 {"color", 0xfff8ea},
                                 {"width", side + 16},
                                 {"height", side + 40},
                                 {"x", at.x},
                                 {"y", at.y},
                                 {"anchor", "center"},
                                 {"pivot", "center"}});
    auto picture = frame->newChild(Record{{"class", "Photo"}, {"x", 8}, {"y", 8}, {"width", side}, {"height", side}});
    dynamic_cast<Photo&>(*picture).setPixels(std::move(photo));
    flash_->becomeChildOf(*this); // the flash stays over everything
    // Both steps last endDuration, the time after which update() removes the whole node.
    animate(*frame, {Step::group({Step::scaleTo(0.55, endDuration, Ease::Out),
                                  Step::moveBy({0, -40}, endDuration, Ease::Out)})});
}

void Memory::beginEnd() {
    // The first cause of the ending counts; a later call neither restarts the fade nor reports
    // again.
    if (endsFrom_)
        return;
    endsFrom_ = elapsed_;
    closeHint();
    if (!hasBeenClicked)
        if (auto memories = profile())
            memories->missedMemory(memoryIdx);
}

// Ends the moment at once, with no fade and no report of a missed memory.
void Memory::remove() {
    closeHint();
    removeFromParent();
}

void Memory::placeRing(double shown) {
    const double closing = easeOut(fraction(elapsed_, circleDuration));
    // Shrinks from 2.6 times the circle's radius to the radius itself. Dividing by the drawn
    // radius turns that into a sprite scale: for a radius of 100, from 1.3 down to 0.5.
    const double scale = (1 + 1.6 * (1 - closing)) * circleRadius / kRingDrawnRadius;
    ring_->x = lastCentre_.x;
    ring_->y = lastCentre_.y;
    ring_->scaleX = ring_->scaleY = scale;
    ring_->pivot = Anchor::fraction(0.5, 0.5);
    // Unwinds 120 degrees while closing and keeps a slow turn of 6 degrees a second.
    ring_->rotation = 120 * (1 - closing) + static_cast<double>(elapsed_) * 0.006;
    ring_->alpha = shown * fraction(elapsed_, 300);
}

void Memory::placeStars(double shown) {
    const double gathered = easeOut(fraction(elapsed_, circleDuration));
    const double t = static_cast<double>(elapsed_);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        Sprite* star = stars_[i];
        // From 0 to just below 1, it spaces both the angles and the fade-in: of 8 stars, the one
        // at index 4 has 0.5 and begins to show once gathered passes 0.4 * 0.5 = 0.2.
        const double turn = static_cast<double>(i) / static_cast<double>(stars_.size());
        // The first star settles at the top, -90 degrees, after a swirl of 200 degrees that fades
        // out as the stars gather.
        const double degrees = -90 + 360 * turn + 200 * (1 - gathered) + t * 0.012;
        const double radians = degrees * std::numbers::pi / 180;
        // Falls from 2.52 radii to 1.02, just outside the circle.
        const double distance = circleRadius * (1.02 + 1.5 * (1 - gathered));
        star->x = lastCentre_.x + std::cos(radians) * distance;
        star->y = lastCentre_.y + std::sin(radians) * distance;
        star->pivot = Anchor::fraction(0.5, 0.5);
        star->rotation = t * 0.09 + 40 * static_cast<double>(i);
        // Twinkles between 0.6 and 1; the shift of 1.7 for each star keeps them out of step.
        star->scaleX = star->scaleY = 0.8 + 0.2 * std::sin(t * 0.006 + 1.7 * static_cast<double>(i));
        // They come in one after another.
        star->alpha = shown * clamp01((gathered - 0.4 * turn) * 3);
    }
}

void Memory::placeCamera() {
    const double r = circleRadius;
    const Point offset = cameraOffset.value_or(Point{r / 2, -r / 2});
    const Point at = lastCentre_ + offset;
    // Keeps the button on the screen when the circle is near an edge: a centre of (1000, 100) with
    // radius 100 asks for (1050, 50) and gets (964, 70).
    camera_->x = std::clamp(at.x, 60.0, 964.0);
    camera_->y = std::clamp(at.y, 70.0, 650.0);
    camera_->pivot = Anchor::fraction(0.5, 0.5);
    const Millis out = elapsed_ - startDuration;
    double pop = easeOut(fraction(out, kCameraPop));
    // Halfway through the pop the size is 0.875 * 1.25, about 1.09, and it is back at 1 when the
    // pop ends.
    if (out < kCameraPop)
        pop *= 1 + 0.25 * std::sin(std::numbers::pi * fraction(out, kCameraPop)); // springs a little past its size
    // While it waits it bobs, faster as the time runs out.
    const double waited = fraction(out, memoryDuration);
    const double bob = std::sin(static_cast<double>(out) * (0.006 + 0.012 * waited)) * 0.05;
    camera_->scaleX = camera_->scaleY = pop * (1 + bob);
}

void Memory::update(Millis dt) {
    if (finished)
        return;
    elapsed_ += dt;
    // Comes before the placing below, which works from lastCentre_, so the circle follows a moving
    // target.
    lastCentre_ = circleCentre();
    if (!camera_->visible && !endsFrom_ && elapsed_ >= startDuration)
        showCamera();
    // One long step can pass both marks; the camera then appears and the ending begins in the same
    // update.
    if (!endsFrom_ && elapsed_ >= startDuration + memoryDuration)
        beginEnd();
    const double closing = endsFrom_ ? fraction(elapsed_ - *endsFrom_, endDuration) : 0.0;
    const double shown = 1 - closing;
    placeRing(shown);
    placeStars(shown);
    if (camera_->visible) {
        placeCamera();
        // After a photo the camera fades with the rest over endDuration; after a timeout it goes
        // in 300 ms. While it waits, value_or() makes the difference 0 and the alpha 1.
        camera_->alpha = hasBeenClicked ? shown : 1 - fraction(elapsed_ - endsFrom_.value_or(elapsed_), 300);
    }
    // Dereferencing endsFrom_ relies on takePhoto() setting it, through beginEnd(), along with
    // hasBeenClicked.
    if (hasBeenClicked)
        flash_->alpha = 1 - fraction(elapsed_ - *endsFrom_, kFlash);
    // The print stays full for 70% of the ending, then fades: at 0.85 its alpha is 0.5.
    if (Node* snap = child("snapshot"))
        snap->alpha = 1 - clamp01((closing - 0.7) / 0.3);
    if (endsFrom_ && elapsed_ >= *endsFrom_ + endDuration) {
        // Makes any later update() return at its first line.
        finished = true;
        removeFromParent();
    }
}

void Memory::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    const double fadeIn = fraction(elapsed_, startDuration);
    const double fadeOut = endsFrom_ ? 1 - fraction(elapsed_ - *endsFrom_, endDuration) : 1.0;
    const float a = static_cast<float>(kDimAlpha * fadeIn * fadeOut) * opacity;
    if (a <= 0)
        return;
    const Color dim{kDim.r, kDim.g, kDim.b, a};
    const double r = circleRadius;
    const Point c = lastCentre_;
    // Centre (500, 300) and radius 100 leave bands of 1024 by 200 above and 1024 by 368 below, and
    // 400 and 424 wide at the sides. They must not overlap, since translucent fills would show
    // darker there. The max() calls drop a band when the circle reaches past that edge.
    const Rect hole{c.x - r, c.y - r, 2 * r, 2 * r};
    // The dark round the circle's square, then the square with its round hole.
    canvas.fillRect(transform, 1024, std::max(0.0, hole.top()), dim, BlendMode::Normal);
    canvas.fillRect(transform * Affine::translation(0, hole.bottom()), 1024, std::max(0.0, 768 - hole.bottom()), dim,
                    BlendMode::Normal);
    canvas.fillRect(transform * Affine::translation(0, hole.top()), std::max(0.0, hole.left()), hole.height, dim,
                    BlendMode::Normal);
    canvas.fillRect(transform * Affine::translation(hole.right(), hole.top()), std::max(0.0, 1024 - hole.right()),
                    hole.height, dim, BlendMode::Normal);
    const ImageResource* mask = engine().resources().image(std::string("MEMORY_HOLE:") + kSection);
    Rasterizer* rasterizer = engine().devices().rasterizer;
    // The bands are already drawn, so without the mask the clear spot is square.
    if (!mask || !rasterizer)
        return;
    if (const Texture* texture = mask->texture(canvas, *rasterizer)) {
        const auto size = mask->size(*rasterizer).value_or(Point{400, 400});
        // Stretches the mask onto the square whatever its own size: 400 units onto a square of 200
        // is a scale of 0.5.
        const Affine place = transform * Affine::translation(hole.x, hole.y) *
                             Affine::scaling(hole.width / size.x, hole.height / size.y);
        canvas.drawTexture(*texture, mask->frameSource(0), place, size.x, size.y, Color{1, 1, 1, a / kDim.a},
                           BlendMode::Normal);
    }
}

} // namespace crumb
