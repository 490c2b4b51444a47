#pragma once

#include <optional>
#include <string>

#include "framework/Point.h"
#include "game/objects/MessageDialogs.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

class Character;
class Task;

/// Something in the room that can be clicked and worked at: a source, an appliance, the register, a table, an
/// event's item. Characters are objects too. A click queues a work task on the object's work character (an
/// entertain task when that is the entertainer); the work task then calls the work hooks below. Every hook may be
/// replaced on one object (an event does so on its items) and is called through `call(hooks::...)`.
class LevelObject : public SpriteExt {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// A tap on the object; true when it was handled.
    virtual bool onClick();
    /// Whether the actor may work here.
    virtual bool allowWork(Character* actor);
    /// Who would work here now, or nullptr.
    virtual Character* getWorkCharacter();
    /// How long the actor works here, in ms.
    virtual double getWorkDurationWith(Character* actor);

    // The work hooks that a work task calls on the object it works at.
    /// True lets the work run for the task's duration, which the hook may set; false refuses it.
    virtual bool onWorkStart(Task& work);
    /// Every frame of the work; true ends it early.
    virtual bool onWorkUpdate(Task& /*work*/, Millis /*dt*/) { return false; }
    /// A click on the object while the work runs; true when it was used.
    virtual bool onWorkClick(Task& /*work*/) { return false; }
    virtual void onWorkFinish(Task& /*work*/) {}
    virtual void onWorkCancel(Task& /*work*/) {}
    virtual void onActorWorkStart(Task& work);
    virtual void onActorWorkFinish(Task& work);
    /// The shown stock changed: the object redraws itself (`updateAppearance`).
    virtual void onDisplayStockChange() { updateAppearance(); }
    virtual void updateAppearance() {}
    /// Where a worker's feet stand to work here: `workPos`, else the object's own place.
    virtual Point workPosition() const;
    // The pointer's highlight: every object of the room lights up under the pointer unless `doHighlight` is false,
    // with a glow unless `drawOutline` is false, and ticks (`highlightSound`, "" for none) as the pointer arrives.
    bool takesHighlight() const override;
    bool drawsOutline() const override;
    void onHighlight(bool on) override;
    /// The sound of the highlight: the soft tick unless `highlightSound` names another; "" for none.
    std::string highlightSoundId() const;
    void update(Millis dt) override;

    /// The work task tells the object when its work runs and when it is over.
    void workBegan(Task& work);
    void workEnded();
    /// The work that runs here now, or nullptr.
    Task* runningWork() const;

    std::string workSoundId;
    bool workSoundLooping = false;
    /// A character, the name of one (resolved at its first use), or nothing: the level then chooses.
    Value workCharacter;
    /// Work tasks queued for this object and not yet over; each shows a tick on it.
    int pendingWork = 0;
    std::optional<Point> workPos;
    /// While a work runs here, every tap on the room is the work's (`onWorkClick`): the worker must not be sent off.
    bool blockInputDuringWork = false;
    /// The speech balloons over the object.
    MessageDialogs messages{*this};

protected:
    /// Whether a tick on the object shows that work is queued for it (not on people).
    virtual bool showsWorkTick() const { return true; }
    /// The level's own part of a click: true when it handled the click itself (no object of the room does).
    virtual bool hostOnClick() { return false; }
    /// The level's choice of who works at an object: the heroine.
    virtual Character* hostGetWorkCharacter();
    /// The level's part of a work start: whether the work may run.
    virtual bool hostOnWorkStart(Task& /*work*/) { return true; }

private:
    /// Covers the room so that its taps reach the running work.
    void blockRoomInput(Task& work);

    Ref<Node> tick_;
    Ref<Task> runningWork_;
    Ref<Node> inputBlock_;
};

} // namespace crumb
