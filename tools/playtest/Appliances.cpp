#include "Appliances.h"

#include "Players.h"
#include "RoomView.h"
#include "game/level/CruLevel.h"
#include "game/objects/Changer.h"
#include "game/objects/Operator.h"
#include "game/objects/Shelf.h"
#include "game/objects/Stack.h"
#include "game/objects/Tap.h"
#include "game/tray/ProductId.h"

namespace crumb::playtest {

namespace {

/// Each thing of that class in the room that can be seen, until `f` answers true; true when it did.
template <class T, class F>
bool anyInRoom(const RoomView& view, F&& f) {
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* t = dynamic_cast<T*>(n); t && !t->isRemoved() && f(*t))
            return true;
    return false;
}

/// What is left to add to the tray's item in the making for the product: the whole product when it is not begun.
std::string restOf(const RoomView& view, const std::string& product) {
    const Tray& tray = view.level().tray();
    if (const auto current = tray.currentIndex())
        if (const std::string& making = tray.items()[*current].product; startsProduct(making, product))
            return product.substr(making.size());
    return product;
}

bool wantedPiece(const RoomView& view, const std::string& piece, const std::vector<std::string>& wanted) {
    for (const std::string& product : wanted)
        if (const std::string rest = restOf(view, product); !rest.empty() && startsProduct(piece, rest))
            return true;
    return false;
}

} // namespace

bool roomHeldByWork(const RoomView& view) {
    return anyInRoom<LevelObject>(view, [](LevelObject& o) { return o.blockInputDuringWork && o.runningWork(); });
}

bool tapLater(const RoomView& view, IngredientButton& source) {
    auto* changer = dynamic_cast<Changer*>(&source);
    if (source.runningWork() && (changer || source.blockInputDuringWork))
        return true;
    if (!changer)
        return false;
    // A changer takes a tap only once one of its stages fits the tray.
    for (const std::string& stage : changer->listPossibleIngredients())
        if (view.level().tray().isValidNextIngredient(stage))
            return false;
    return true;
}

bool tapInTime(const RoomView& view, Hands& hands, const std::function<std::vector<std::string>()>& wanted) {
    const bool jar = anyInRoom<Tap>(view, [&](Tap& tap) {
        IngredientButton* full = tap.container.get();
        if (!tap.runningWork() || tap.clicked || !full || full->state() != ButtonState::Available)
            return false;
        // The work takes a tap anywhere in the room; a person taps the jar.
        hands.tap(full->toWorld({full->width / 2, full->height / 2}));
        return true;
    });
    // A hint that has just come up over the changer is read and tapped away first, on the player's next look.
    return jar || anyInRoom<Changer>(view, [&](Changer& changer) {
               return changer.runningWork() && !changer.clicked &&
                      wantedPiece(view, changer.getIngredientNameForLogic(), wanted()) && view.tapPoint(changer) &&
                      hands.tap(view, changer);
           });
}

bool restocking(const RoomView& view) {
    return anyInRoom<Shelf>(view, [](Shelf& shelf) { return shelf.pendingWork > 0; });
}

bool restockShelves(const RoomView& view, Hands& hands) {
    return anyInRoom<Shelf>(view, [&](Shelf& shelf) {
        return shelf.visible && shelf.pendingWork == 0 && shelf.isStockEmpty() && hands.tap(view, shelf);
    });
}

bool callOperators(const RoomView& view, Hands& hands) {
    return anyInRoom<Operator>(view, [&](Operator& helper) {
        auto* sprite = dynamic_cast<Node*>(helper.operatorSprite.object().get());
        return sprite && sprite->clickable && helper.hasWorkTodo() && hands.tap(view, *sprite);
    });
}

bool fillStacks(const RoomView& view, Hands& hands, const std::vector<std::string>& wanted) {
    return anyInRoom<Stack>(view, [&](Stack& plate) {
        if (plate.isFull() || plate.pendingWork > 0)
            return false;
        // The pile grows while a bigger one is wanted; a source that fills it is one whose notify object it is.
        const std::string bigger =
            plate.stock > 0 ? plate.getStackProduct() + plate.ingredientName : plate.ingredientName;
        if (!wantedPiece(view, bigger, wanted))
            return false;
        return anyInRoom<IngredientButton>(view, [&](IngredientButton& source) {
            return source.notifyObject.get() == &plate && source.visible && source.state() == ButtonState::Available &&
                   source.pendingWork == 0 && source.checkStock() && hands.tap(view, source);
        });
    });
}

std::optional<std::string> takeStuckPile(const RoomView& view, Hands& hands, const std::vector<std::string>& wanted) {
    if (view.level().tray().full())
        return std::nullopt;
    std::optional<std::string> taken;
    anyInRoom<Stack>(view, [&](Stack& plate) {
        if (plate.stock <= 0 || plate.pendingWork > 0 || plate.state() != ButtonState::Available)
            return false;
        const std::string pile = plate.getStackProduct();
        const bool pileWanted = wantedPiece(view, pile, wanted);
        const bool smallerWanted = wantedPiece(view, plate.ingredientName, wanted);
        if (pileWanted || !smallerWanted || !hands.tap(view, plate))
            return false;
        taken = pile;
        return true;
    });
    return taken;
}

} // namespace crumb::playtest
