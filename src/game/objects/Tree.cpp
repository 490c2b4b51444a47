#include "game/objects/Tree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

/// Where a node stands in the room (the game layer's units, in which grow positions are given).
Point roomPosition(const Node& node, const CruLevel* level) {
    const Point onScreen = node.screenPosition();
    return level ? level->gameLayer().toLocal(onScreen).value_or(onScreen) : onScreen;
}

double squaredDistance(Point a, Point b) {
    const Point d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// Where a cyclic visit of n entries starts: the one after the next of a random entry.
std::size_t cycleStart(Random& random, std::size_t n) {
    const auto r = static_cast<std::size_t>(random.draw(static_cast<double>(n)));
    return (1 + r) % n;
}

} // namespace

void Tree::bind(Classes& classes) {
    classes.derive<Tree>("Tree", "IngredientButton")
        .field("growPositions", &Tree::growPositions)
        .field("regrowDelayMin", &Tree::regrowDelayMin)
        .field("regrowDelayMax", &Tree::regrowDelayMax)
        .field("regrowDelay", &Tree::regrowDelay)
        .field("rotationMin", &Tree::rotationMin)
        .field("rotationMax", &Tree::rotationMax)
        .field("startFruitAvailable", &Tree::startFruitAvailable)
        .field("allowFlipFruit", &Tree::allowFlipFruit)
        .getter("fruits", [](const Tree& t) { return t.fruits_; })
        .getter("todoFruits", [](const Tree& t) { return t.todoFruits_; })
        .method("resetRegrowDelay", &Tree::resetRegrowDelay)
        .method("getNewFruitPos", &Tree::getNewFruitPos)
        .method("showFruit", &Tree::showFruit)
        .method("onTick", &Tree::onTick)
        .method("notify_onClick", &Tree::notify_onClick)
        .method("commitFruits", &Tree::commitFruits);
}

void Tree::init(const Record& desc) {
    IngredientButton::init(desc);
    clickable = true;
}

void Tree::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    CruLevel* l = level();
    if (!l)
        return;
    for (int i = 1; i <= kMostFruits; ++i) {
        auto* fruit = dynamic_cast<IngredientButton*>(l->getSpriteExt(get("fruit" + std::to_string(i)).asString()));
        if (!fruit || fruit == this)
            continue;
        fruit->setState(ButtonState::Inactive);
        fruits_.emplace_back(std::static_pointer_cast<IngredientButton>(fruit->shared_from_this()));
    }
    // Every fruit has a place to grow: where the room put it, after the positions given.
    if (growPositions.size() < fruits_.size())
        for (const auto& f : fruits_)
            growPositions.push_back(roomPosition(*f.get(), l));
    for (const auto& f : fruits_)
        f.get()->becomeChildOf(*this);
    if (fruits_.empty())
        clickable = false;
    if (!startFruitAvailable)
        return;
    // Each ripe fruit is placed away from the ones placed before it.
    for (const auto& f : fruits_) {
        showFruit(*f.get());
        f.get()->setState(ButtonState::Available);
    }
    resetRegrowDelay();
}

void Tree::resetRegrowDelay() {
    regrowDelay = engine().random().draw(regrowDelayMin, regrowDelayMax);
}

Point Tree::getNewFruitPos() {
    if (growPositions.empty())
        return {0, 0};
    const CruLevel* l = level();
    std::vector<Point> taken;
    for (const auto& f : fruits_)
        if (const IngredientButton* fruit = f.get(); fruit && fruit->state() != ButtonState::Inactive)
            taken.push_back(roomPosition(*fruit, l));
    const std::size_t n = growPositions.size();
    const std::size_t start = cycleStart(engine().random(), n);
    const auto nearest = [&](Point candidate) {
        double d = std::numeric_limits<double>::infinity();
        for (Point at : taken)
            d = std::min(d, squaredDistance(candidate, at));
        return d;
    };
    // The first candidate stands until a later one lies strictly farther from the fruit: when every position
    // is taken, the fruit grows on the first, never at the room's corner.
    Point best = growPositions[start];
    if (taken.empty())
        return best;
    double bestDistance = nearest(best);
    for (std::size_t k = 1; k < n; ++k) {
        const Point candidate = growPositions[(start + k) % n];
        if (const double d = nearest(candidate); d > bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

void Tree::showFruit(IngredientButton& fruit) {
    const Point at = getNewFruitPos();
    const CruLevel* l = level();
    const Point onScreen = l ? l->gameLayer().toWorld(at) : at;
    const Point local = toLocal(onScreen).value_or(at);
    fruit.x = local.x;
    fruit.y = local.y;
    Random& random = engine().random();
    fruit.rotation = random.draw(rotationMin, rotationMax);
    const bool mirrored = allowFlipFruit && random.draw(1000) < 500;
    fruit.set("flipGrowth", mirrored);
    fruit.scaleX = mirrored ? -1 : 1;
}

void Tree::update(Millis dt) {
    IngredientButton::update(dt);
    // Like the appliances, the tree stands still during a story.
    if (CruLevel* l = level(); l && l->inStoryMode())
        return;
    onTick(dt);
}

void Tree::onTick(Millis dt) {
    const std::size_t n = fruits_.size();
    if (n == 0)
        return;
    const std::size_t start = cycleStart(engine().random(), n);
    std::size_t ripe = 0;
    for (std::size_t k = 0; k < n; ++k) {
        IngredientButton* fruit = fruits_[(start + k) % n].get();
        if (!fruit)
            continue;
        // A full tree keeps drawing a fresh wait, so that the first fruit to go waits a whole one.
        if (fruit->state() == ButtonState::Available) {
            if (++ripe == n)
                resetRegrowDelay();
            continue;
        }
        if (fruit->state() != ButtonState::Inactive)
            continue;
        // The one wait of the tree: the first missing fruit met counts it down, and only that one may grow.
        regrowDelay -= static_cast<double>(dt);
        if (regrowDelay <= 0) {
            showFruit(*fruit);
            fruit->setState(ButtonState::Prepare);
            resetRegrowDelay();
            regrowDelay += static_cast<double>(fruit->prepareDuration);
        }
        return;
    }
}

bool Tree::notify_onClick(IngredientButton&) {
    call(Hook<bool()>{"onClick"});
    return true;
}

bool Tree::allowWork(Character*) {
    return notifyObject.get() != nullptr;
}

bool Tree::allowIngredientWork(Character*) {
    return true; // the fruit goes to the collector: the tray has no say
}

bool Tree::onWorkStart(Task& work) {
    todoFruits_.clear();
    committed_ = 0;
    for (const auto& f : fruits_)
        if (IngredientButton* fruit = f.get(); fruit && fruit->state() == ButtonState::Available)
            todoFruits_.push_back(f);
    if (todoFruits_.empty()) {
        defaultOnWorkFinish(work, false);
        return false;
    }
    playSample("SOUND_PICK_FROM_BUSH:sound");
    return IngredientButton::onWorkStart(work);
}

void Tree::defaultOnWorkStart(Task& work) {
    IngredientButton::defaultOnWorkStart(work);
    // Each fruit takes a work duration of its own.
    if (work.timer.duration)
        *work.timer.duration *= static_cast<Millis>(todoFruits_.size());
}

bool Tree::onWorkUpdate(Task& work, Millis dt) {
    const double share = static_cast<double>(todoFruits_.size()) * work.timer.fraction();
    commitFruits(static_cast<int>(std::floor(share)));
    return IngredientButton::onWorkUpdate(work, dt);
}

void Tree::commitFruits(int count) {
    Object* collector = notifyObject.get();
    if (!collector || count <= 0)
        return;
    const std::size_t upTo = std::min(static_cast<std::size_t>(count), todoFruits_.size());
    // Each fruit of the pick goes once; one that has rotted in the meantime stays behind.
    for (; committed_ < upTo; ++committed_) {
        IngredientButton* fruit = todoFruits_[committed_].get();
        if (!fruit || fruit->state() != ButtonState::Available)
            continue;
        fruit->set("flipGrowth", false);
        fruit->scaleX = std::abs(fruit->scaleX);
        const Point center = fruit->toWorld({fruit->width / 2, fruit->height / 2});
        std::array<Value, 4> args{Value(fruit->shared_from_this()), Value(fruit->ingredientName), Value(center.x),
                                  Value(center.y)};
        collector->callOperation("notify_onCommit", Args(args.data(), args.size()));
    }
}

void Tree::onWorkFinish(Task& work) {
    call(Hook<void(Task&, bool)>{"defaultOnWorkFinish"}, work, true);
}

std::optional<bool> Tree::onCommit(std::string, double, double, bool) {
    commitFruits(static_cast<int>(todoFruits_.size()));
    return std::nullopt;
}

} // namespace crumb
