#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Point.h"
#include "framework/Ref.h"
#include "game/events/Event.h"
#include "game/events/GestureSprite.h"
#include "game/objects/Object.h"

namespace crumb {

class Engine;
class GestureEvent;
class Label;
class Sprite;

/// Where the heroine works while the player gestures: a tap on it sends her there, and the gestures show while
/// she works at it. She leaves when she is sent elsewhere, or to wait for the next gesture.
class DoGestureObject : public LevelObject {
public:
    static void bind(Classes& classes);
    bool onClick() override;
    bool onWorkStart(Task& work) override;
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkCancel(Task& work) override;
    void update(Millis dt) override;

    Ref<GestureEvent> event;
    bool isPresent = false; ///< the heroine has been sent here or works here
    bool working = false;
    bool selected = false; ///< a tap has sent her, and she has not begun yet

private:
    /// The heroine stops working here; the object waits for the next tap.
    void leave(Task& work);

    std::optional<bool> heroIdles_; ///< the heroine's own idle play, put aside while she works here
};

/// A series of gestures on the screen, one after the other, while the heroine works at the gesture object: each
/// traced, tapped, held or rubbed until its fill is full, scoring and moving the bar, and perhaps driving the
/// frames of a room object. After the last one an after-gestures object takes the gesture object's place.
class GestureEvent : public Event {
public:
    GestureEvent();
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void onShiftStart() override;
    void onStart() override;
    void onShiftFinish() override;
    void eventWon() override;
    void onTick(Millis dt) override;
    bool onMouseDown(Point at) override;
    bool onMouseUp(Point at) override;
    bool onMouseMoved(Point at, bool down) override;

    GestureSprite& getCurrentGesture() const;
    /// The "eventWon" story, when the level's scenes have one.
    TaskTree* eventFinished();
    /// The current gesture is offered: shown when the heroine is here, else she is invited.
    void activateGesture();
    void showGesture(bool shown);
    void initGesture();
    /// The dot goes back to its start on the current gesture, and the fill to its start.
    void resetDot();
    /// The invitation over the gesture object, while a gesture is offered.
    void createOverhead();
    void nextGesture();
    DoGestureObject* gestureObject() const { return gestureObject_.get(); }
    Sprite& fill() const { return *fillSprite; }
    Sprite& dotSprite() const { return *dot; }
    std::size_t gestureCount() const { return gestureObjects.size(); }

    // Settings.
    RecordPtr gestures;
    std::string doGestureObject;
    std::string afterGesturesObject;
    Point gestureLocation{500, 500};
    double startScale = 0.3;
    bool noScore = false;
    bool playObjectsDefaultAnimations = true;
    bool visibleOnStart = false;
    std::optional<Point> overheadPosition;
    Value hintTip;

    // Status.
    bool wonAnimationDone = false;
    bool moving = false; ///< the pointer drags or holds the dot
    double mouseX = 0, mouseY = 0, mousePrevX = 0, mousePrevY = 0;
    std::vector<Ref<GestureSprite>> gestureObjects;
    int currentGesture = 1; ///< from 1
    double timer = 0;       ///< ms until the current gesture is offered
    bool suspended = true;  ///< between gestures: the pointer is not taken
    Ref<Sprite> fillSprite;
    Ref<Sprite> dot;
    std::size_t pathIdx = 0; ///< the path segment the dot is on, from 0

private:
    GestureSprite& buildGesture(const Record& entry);
    bool onDot(Point screen) const;
    /// The fill grows as the pointer holds or rubs the dot; true when it grew.
    bool grow(GestureSprite& g, Millis dt);
    /// The linked object's frame follows the gesture.
    void showObjectProgress(GestureSprite& g);
    void scorePoints(const GestureSprite& g, double points, const std::string& textId);
    void strokeFailed();

    Ref<DoGestureObject> gestureObject_;
    Ref<Node> afterObject_;
    Ref<Label> dotLabel_;
};

/// The code module of the gesture event: loading it registers the kind, its object and its pictures, and reads
/// their templates. The start-up loads it for no day; a level file that wants the event loads it.
void registerGestureModule(Engine& engine);

} // namespace crumb
