#pragma once

#include "../shift/SmallRoom.h"

#include "engine/Dialog.h"
#include "engine/Scene.h"

namespace crumb::testing {

/// The small room on a screen of its own: dialogs open over it, frames run as the game runs them, and taps land
/// where a finger puts them. The two dialogs of the hidden finds are described here with sizes of their own, as
/// their pictures would give them.
struct RoomOnScreen : SmallRoom {
    void show(Record extra = {}, const std::function<void(Node& room)>& more = {}) {
        engine.env().runText(R"(
            dialogs = {
                memory_egg = { class = "MemoryEgg", autoCenter = true, width = 1024, height = 768, components = {
                    { class = "Sprite", name = "BAR", x = 22, y = 298, width = 40, height = 400 },
                    { class = "Button", name = "BACK", x = 512, y = 731, anchor = "top", width = 160, height = 36 },
                } },
                quillmere_object = { class = "CruDialog", autoCenter = true, width = 414, height = 520, components = {
                    { class = "Label", name = "HEAD", x = 207, width = 300, height = 40 },
                    { class = "Sprite", name = "PIC", x = 207, width = 200, height = 200 },
                    { class = "Label", name = "TEXT", x = 207, width = 300, height = 80 },
                    { class = "Button", name = "OK", x = 207, width = 100, height = 50 },
                } },
            }
            scenes = { stage = { class = "Scene" } })",
                             "finds");
        engine.scenes().show("stage", "");
        build(std::move(extra), more);
        scene().addChild(level);
        level->sendToBack();
    }

    Scene& scene() { return *engine.scenes().current(); }
    /// The open dialog of that name, or nullptr.
    template <class T = Dialog>
    T* dialog(std::string_view dialogName) {
        for (const auto& child : scene().children())
            if (auto* d = dynamic_cast<Dialog*>(child.get()); d && d->dialogName == dialogName && !d->isRemoved())
                return dynamic_cast<T*>(d);
        return nullptr;
    }
    void frames(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            engine.frame(16);
    }
    /// Runs frames until the condition holds; false when it has not after the time.
    bool framesUntil(const std::function<bool()>& done, Millis most) {
        for (Millis t = 0; t < most && !done(); t += 16)
            engine.frame(16);
        return done();
    }
    void tap(Point at) {
        engine.scenes().pointer({PointerEvent::Phase::Down, at, true});
        engine.scenes().pointer({PointerEvent::Phase::Up, at, true});
    }
    void tap(const Node& node) { tap(node.toWorld({node.width / 2, node.height / 2})); }
};

} // namespace crumb::testing
