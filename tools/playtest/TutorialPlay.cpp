#include "TutorialPlay.h"

#include "Players.h"
#include "RoomView.h"
#include "engine/BalloonDialog.h"
#include "engine/Scene.h"
#include "framework/Function.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/Object.h"

namespace crumb::playtest {

namespace {

/// The tour takes an object's click over while its arrow points at it.
constexpr const char* kArrowClick = "onArrowObjectClick";

Node* openAnswer(const RoomView& view, const char* name) {
    Node& scene = view.scene();
    for (Node* n = scene.getNext(&scene); n; n = n->getNext(&scene))
        if (auto* balloon = dynamic_cast<BalloonDialog*>(n);
            balloon && balloon->visible && !balloon->hiding() && !balloon->isRemoved())
            if (Node* content = balloon->content())
                if (Node* button = content->getChild(name); button && button->visible)
                    return button;
    return nullptr;
}

LevelObject* arrowed(const RoomView& view) {
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* o = dynamic_cast<LevelObject*>(n); o && o->clickable && o->visible && !o->isRemoved())
            if (const Function* click = o->own("onClick").function(); click && click->name() == kArrowClick)
                return o;
    return nullptr;
}

} // namespace

bool TutorialPlay::answer(const RoomView& view, Hands& hands) const {
    Node* button = openAnswer(view, takesTour_ ? "yes" : "no");
    if (!button)
        return false;
    // Over a story the bars take every tap and hand the one on a balloon's button to it, so the tap goes to the
    // button's middle once the balloon, over the room, shows the button there.
    const Point at = button->toWorld({button->width / 2, button->height / 2});
    Node* under = view.level().floaterLayer().hit(at);
    if (!under || !button->contains(under))
        return false;
    hands.tap(at);
    return true;
}

bool TutorialPlay::follow(const RoomView& view, Hands& hands) const {
    CruLevel& level = view.level();
    if (!level.get("tutorialActive").truthy())
        return false;
    LevelObject* target = arrowed(view);
    Character* hero = level.hero();
    if (target && hero && level.tasks().workCount(*hero) == 0)
        hands.tap(view, *target);
    return true;
}

} // namespace crumb::playtest
