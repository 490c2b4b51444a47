/*
 * Runs an ingredient button through a list of art names while work goes on, and passes the finish
 * to the base button only after a tap. The list is gathered when the level is initialized; during
 * the work the timer's fraction picks the stage, which sets both the ingredient and the picture on
 * the display. A tap just raises a flag, which the update reports and the finish reads.
 */
#include "game/objects/Changer.h"

#include <cmath>

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/NumberedKeys.h"
#include "game/tasks/Task.h"

namespace crumb {

void Changer::bind(Classes& classes) {
    classes.derive<Changer>("Changer", "IngredientButton")
        .field("stage", &Changer::stage)
        .field("clicked", &Changer::clicked)
        .method("setCurrentIngredientName", &Changer::setCurrentIngredientName);
}

void Changer::init(const Record& desc) {
    IngredientButton::init(desc);
    clickable = true;
}

void Changer::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    CruLevel* l = level();
    if (l && stage.isString()) {
        // A name the level does not know leaves an empty value; display() is then null, which its
        // callers test for.
        Node* found = l->getSpriteExt(stage.asString());
        stage = found ? Value(found->shared_from_this()) : Value();
    }
    if (SpriteExt* shown = display())
        shown->visible = false;
    stages.clear();
    for (const Value& art : numberedValues(*this, "stage"))
        if (art.isString() && !art.asString().empty())
            stages.push_back(art.asString());
    // Comes last because it needs both the filled list and the resolved display.
    setCurrentIngredientName(1);
}

SpriteExt* Changer::display() const {
    return dynamic_cast<SpriteExt*>(stage.object().get());
}

std::vector<std::string> Changer::listPossibleIngredients() {
    std::vector<std::string> out;
    for (const std::string& art : stages)
        out.push_back(getIngredientNameFromResource(art));
    return out;
}

bool Changer::allowWork(Character*) {
    CruLevel* l = level();
    if (!l)
        return false;
    for (const std::string& id : listPossibleIngredients())
        if (l->tray().isValidNextIngredient(id))
            return true;
    return false;
}

void Changer::setCurrentIngredientName(int stageNumber) {
    // A number out of range leaves the current stage as it is, and so does any number while the
    // list is empty.
    if (stageNumber < 1 || stageNumber > static_cast<int>(stages.size()))
        return;
    const std::string& art = stages[static_cast<std::size_t>(stageNumber - 1)];
    ingredientName = getIngredientNameFromResource(art);
    if (SpriteExt* shown = display())
        shown->setBaseAnimation(art);
}

bool Changer::onWorkStart(Task& work) {
    // The player's tap decides what is taken, so nothing is checked before the work.
    defaultOnWorkStart(work);
    if (SpriteExt* shown = display())
        shown->visible = true;
    clicked = false;
    setCurrentIngredientName(1);
    return true;
}

bool Changer::onWorkClick(Task&) {
    clicked = true;
    return true;
}

bool Changer::onWorkUpdate(Task& work, Millis dt) {
    const double n = static_cast<double>(stages.size());
    // With 4 stages a fraction of 0.6 gives floor(2.4) + 1 = 3. A fraction of 1 gives 5, which is
    // out of range and so keeps the stage already shown.
    setCurrentIngredientName(static_cast<int>(std::floor(work.timer.fraction() * n)) + 1);
    // The base update stands first so that it still runs when the tap has already come.
    return IngredientButton::onWorkUpdate(work, dt) || clicked;
}

void Changer::onWorkFinish(Task& work) {
    // ingredientName still holds the tapped stage here, so the return to stage 1 has to stay at
    // the end.
    if (clicked)
        IngredientButton::onWorkFinish(work);
    if (SpriteExt* shown = display())
        shown->visible = false;
    defaultOnWorkFinish(work, true);
    setCurrentIngredientName(1);
}

} // namespace crumb
