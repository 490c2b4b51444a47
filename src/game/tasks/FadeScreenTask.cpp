/*
 * Covers the screen with a sprite on the level's top layer and gives it a sequence of timed steps.
 * The task's duration is set to the sum of the same times, so a waiting task lasts as long as the
 * fades and the pause together. The task keeps a reference to its cover for one purpose: to take
 * it away when skipped.
 */
#include "game/tasks/FadeScreenTask.h"

#include <vector>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/tasks/TaskLevel.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

void FadeScreenTask::bind(Classes& classes) {
    classes.derive<FadeScreenTask>("FadeScreenTask", "ScriptTask")
        .field("fadeIn", &FadeScreenTask::fadeIn)
        .field("fadeDelay", &FadeScreenTask::fadeDelay)
        .field("fadeOut", &FadeScreenTask::fadeOut)
        .field("image", &FadeScreenTask::image)
        .field("section", &FadeScreenTask::section)
        .field("color", &FadeScreenTask::color)
        .field("draw", &FadeScreenTask::draw)
        .field("x", &FadeScreenTask::x)
        .field("y", &FadeScreenTask::y)
        .field("width", &FadeScreenTask::width)
        .field("height", &FadeScreenTask::height)
        .field("remove", &FadeScreenTask::remove);
}

void FadeScreenTask::init(const Record& desc) {
    Task::init(desc);
    wait = desc.get(Key("wait")).asBool(true); // only false ends it at once
}

std::optional<bool> FadeScreenTask::start() {
    // This choice must come before `color` gets its default below; afterwards `color` is never
    // nil, and the cover would be drawn as "color" even when just an image was given.
    if (draw.isNil())
        draw = color.isNil() ? "image" : "color";
    if (color.isNil())
        color = 0;
    if (color.isString()) // data writes colours as record text
        color = system().engine().env().tryParse(color.asString());
    const bool removes = remove.asBool(true);

    // The steps run in the order they are added, and a phase of zero length is left out. With
    // `fadeIn` 0, `fadeDelay` 1000 and `fadeOut` 500, the cover holds, fades and is then removed.
    std::vector<Step> steps;
    if (fadeIn > 0)
        steps.push_back(Step::fade(1, fadeIn));
    if (fadeDelay > 0)
        steps.push_back(Step::delay(fadeDelay));
    if (fadeOut > 0)
        steps.push_back(Step::fade(0, fadeOut));
    if (removes)
        steps.push_back(Step::remove());

    // Set before the level is looked up, so the task keeps its timing even where no cover can be
    // made; 300 + 1000 + 500 gives 1800.
    timer.duration = fadeIn + fadeDelay + fadeOut;
    CruLevel* level = levelOf(*this);
    if (!level)
        return wait;
    // The cover starts transparent when there is a fade-in to bring it up. Without one it must
    // start opaque, as no step would raise its alpha.
    Record desc{{"class", "Sprite"}, {"name", "COVER_" + image},    {"x", x},         {"y", y},      {"width", width},
                {"height", height},  {"alpha", fadeIn > 0 ? 0 : 1}, {"color", color}, {"draw", draw}};
    if (!image.empty())
        desc.set(Key("image"), image);
    if (!section.empty())
        desc.set(Key("section"), section);
    std::shared_ptr<Node> made = level->topLayer().newChild(desc);
    cover_ = Ref<Node>(made);
    animate(*made, std::move(steps));
    return wait;
}

void FadeScreenTask::skip() {
    // A cover that is meant to stay also survives a skip.
    if (!remove.asBool(true))
        return;
    // The cover may be gone already, since its own last step removes it, so the reference is
    // checked first.
    if (Node* cover = cover_.get())
        cover->removeFromParent();
}

} // namespace crumb
