#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Ref.h"
#include "game/objects/IngredientButton.h"

namespace crumb {

/// A bush or a tree that bears fruit: up to 20 sources of the room (`fruit1` to `fruit20`, each naming the tree
/// as its notify object), which it adopts and shows at its grow positions. A tap on the tree or on a fruit sends
/// the worker to pick every ripe fruit in one work, a work duration for each; the fruits fly one after another
/// into the tree's collector (its notify object, such as a crate with stock), never onto the tray. Picked and
/// rotten fruit grow again one at a time, each after a random wait, wherever it is farthest from the others.
class Tree : public IngredientButton {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onLevelInitialized() override;

    /// A new wait before the next missing fruit starts to grow.
    void resetRegrowDelay();
    /// Where the next fruit shows, in the room: the grow position farthest from the fruit on the tree.
    Point getNewFruitPos();
    /// Places a fruit at a new grow position, turned and perhaps mirrored.
    void showFruit(IngredientButton& fruit);
    void update(Millis dt) override;
    /// The fruits grow back one at a time: a missing one starts preparing when the shared wait is over.
    void onTick(Millis dt);

    /// A fruit was tapped: it is a tap on the tree.
    bool notify_onClick(IngredientButton& fruit);
    bool allowWork(Character* actor) override;
    bool allowIngredientWork(Character* actor) override;
    bool onWorkStart(Task& work) override;
    void defaultOnWorkStart(Task& work) override;
    bool onWorkUpdate(Task& work, Millis dt) override;
    void onWorkFinish(Task& work) override;
    std::optional<bool> onCommit(std::string product, double x, double y, bool last) override;
    /// Hands the first `count` fruits of the pick to the collector, each once, while they are still ripe.
    void commitFruits(int count);

    /// The fruits that are ripe or on their way, in the order of their numbers.
    const std::vector<Ref<IngredientButton>>& fruits() const { return fruits_; }

    std::vector<Point> growPositions;
    double regrowDelayMin = 0;
    double regrowDelayMax = 0;
    /// The one wait that the whole tree counts down, in ms.
    double regrowDelay = 0;
    double rotationMin = 0;
    double rotationMax = 0;
    bool startFruitAvailable = true;
    bool allowFlipFruit = false;

    static constexpr int kMostFruits = 20;

private:
    std::vector<Ref<IngredientButton>> fruits_;
    std::vector<Ref<IngredientButton>> todoFruits_; ///< ripe when the pick began
    std::size_t committed_ = 0;                     ///< how many of them went to the collector
};

} // namespace crumb
