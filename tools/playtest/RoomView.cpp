#include "RoomView.h"

#include <map>

#include "engine/Scene.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Changer.h"
#include "game/objects/Cooker.h"
#include "game/objects/Dispenser.h"
#include "game/objects/IngredientButton.h"
#include "game/tray/ProductId.h"

namespace crumb::playtest {

namespace {
/// The bar at the bottom of the screen covers the room from here down.
constexpr double kBarTop = 704;
} // namespace

std::optional<Point> RoomView::tapPoint(Node& target) const {
    // The middle first, then a grid over the box.
    static constexpr double kFractions[] = {0.5, 0.3, 0.7, 0.15, 0.85};
    const bool inRoom = level_.contains(&target);
    for (double fy : kFractions)
        for (double fx : kFractions) {
            const Point at = target.toWorld({target.width * fx, target.height * fy});
            if (at.x < 0 || at.x > 1024 || at.y < 0 || at.y > 768 || (inRoom && at.y >= kBarTop))
                continue;
            if (Node* hit = scene_.hit(at); hit && target.contains(hit))
                return at;
        }
    return std::nullopt;
}

std::optional<RoomView::Feeder> RoomView::feederOf(IngredientButton& button) {
    Feeder f{&button, nullptr, {}};
    // The notify objects lead on from source to source; the first that keeps stock collects.
    constexpr int kFarthest = 4;
    auto* next = dynamic_cast<IngredientButton*>(button.notifyObject.get());
    for (int step = 0; next && step < kFarthest; ++step) {
        if (next->usesStock) {
            f.collector = next;
            return f;
        }
        f.through.push_back(next);
        next = dynamic_cast<IngredientButton*>(next->notifyObject.get());
    }
    return std::nullopt;
}

std::vector<RoomView::Feeder> RoomView::feeders() const {
    std::vector<Feeder> out;
    Node& room = level_.gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* b = dynamic_cast<IngredientButton*>(n); b && !b->isRemoved() && b->visible)
            if (auto f = feederOf(*b))
                out.push_back(std::move(*f));
    return out;
}

std::vector<RoomView::Source> RoomView::sources() const {
    std::vector<Source> out;
    Node& room = level_.gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* b = dynamic_cast<IngredientButton*>(n); b && !b->isRemoved() && b->visible && !feederOf(*b)) {
            // What goes into a collector, a plate for instance, is not put on the tray.
            if (dynamic_cast<IngredientButton*>(b->notifyObject.get()))
                continue;
            // A changer gives whichever of its stages is tapped.
            if (dynamic_cast<Changer*>(b)) {
                for (std::string& stage : b->listPossibleIngredients())
                    out.push_back(Source{b, std::move(stage), {}, {}});
                continue;
            }
            Source s{b, b->getIngredientNameForLogic(), {}, {}};
            if (auto* d = dynamic_cast<Dispenser*>(b))
                for (std::size_t i = 0, count = d->ingredients.size(); i < count; ++i)
                    s.turns.push_back(
                        d->ingredients[(static_cast<std::size_t>(d->currentIngredientIdx) - 1 + i) % count]);
            if (Object* cooker = b->notifyObject.get(); cooker && cooker->get("productAppend").isString())
                s.cooks = s.gives + "." + cooker->get("productAppend").asString();
            out.push_back(std::move(s));
        }
    return out;
}

bool RoomView::cooksOn(const Source& s, const std::string& making) const {
    // A cooker takes the piece only when its cooked form goes on with what is being made; else it goes on raw.
    return !s.cooks.empty() && level_.products().isValidProductOrStart(making + s.cooks);
}

IngredientButton* RoomView::giving(const std::string& ingredient) const {
    for (const Source& s : sources())
        if (s.gives == ingredient && s.cooks.empty() && s.button->state() == ButtonState::Available &&
            s.button->checkStock())
            return s.button;
    return nullptr;
}

bool RoomView::cooking(const std::string& product) const {
    for (const Source& s : sources())
        if (s.gives == product && s.button->state() == ButtonState::Prepare)
            return true;
    return false;
}

IngredientButton* RoomView::nextSourceFor(const std::string& product) const {
    const Tray& tray = level_.tray();
    // What is already on the tray's item in the making, when the product begins with it.
    std::string have;
    if (const auto current = tray.currentIndex())
        if (const std::string& making = tray.items()[*current].product; startsProduct(making, product))
            have = making;
    const std::string rest = product.substr(have.size());
    // The longest piece that a source gives at once, counting cooked pieces that are ready.
    IngredientButton* best = nullptr;
    std::size_t bestLength = 0;
    for (const Source& s : sources()) {
        if (s.button->state() != ButtonState::Available || !s.button->checkStock() || cooksOn(s, have))
            continue;
        if (startsProduct(s.gives, rest) && s.gives.size() > bestLength && s.gives.starts_with("#")) {
            best = s.button;
            bestLength = s.gives.size();
        }
    }
    if (best)
        return best;
    // A cooked piece that is not ready: start cooking it, unless it is on its way or the cooker is full.
    for (const Source& s : sources()) {
        auto* cooker = dynamic_cast<Cooker*>(s.button->notifyObject.get());
        if (!s.cooks.empty() && startsProduct(s.cooks, rest) && !cooking(s.cooks) && cooker &&
            cooker->getAvailableButton() && s.button->state() == ButtonState::Available && s.button->checkStock())
            return s.button;
    }
    return nullptr;
}

IngredientButton* RoomView::startsCooking(const std::string& product, const IngredientButton& next) const {
    const Tray& tray = level_.tray();
    if (cooking(product) || tray.full())
        return nullptr;
    // Something already put down for a cooker goes in first: no second tin of pastry beside the first.
    const auto current = tray.currentIndex();
    const bool making = current && !tray.items()[*current].complete;
    for (const Source& s : sources()) {
        auto* cooker = dynamic_cast<Cooker*>(s.button->notifyObject.get());
        const auto at = s.cooks.empty() ? std::string::npos : product.find(s.cooks);
        if (!cooker || at == std::string::npos || !cooker->getAvailableButton() ||
            s.button->state() != ButtonState::Available || !s.button->checkStock())
            continue;
        // The piece that cooks is the next tap, or what goes before it is: a tin of pastry before the fruit.
        if (s.button == &next || (at > 0 && !making && giving(product.substr(0, at)) == &next))
            return s.button;
    }
    return nullptr;
}

std::vector<IngredientButton*> RoomView::plan(const std::vector<std::string>& products, int room) const {
    const ProductCatalogue& menu = level_.products();
    const Tray& tray = level_.tray();
    std::string current;
    if (const auto index = tray.currentIndex())
        current = tray.items()[*index].product;
    std::vector<IngredientButton*> taps;
    std::map<IngredientButton*, int> used; // a source gives each tap once
    for (const std::string& product : products) {
        std::string have = startsProduct(current, product) && current != product ? current : std::string();
        if (have.empty()) {
            if (room <= 0)
                break;
            --room;
        }
        std::vector<IngredientButton*> steps;
        bool makeable = true;
        while (have != product) {
            const std::string rest = product.substr(have.size());
            IngredientButton* best = nullptr;
            std::size_t length = 0;
            for (const Source& s : sources()) {
                const bool ready = s.button->state() == ButtonState::Available &&
                                   (!s.button->usesStock || s.button->stock > used[s.button]) && !cooksOn(s, have);
                const std::string& gives = s.givesAt(used[s.button]);
                if (ready && gives.starts_with("#") && startsProduct(gives, rest) && gives.size() > length &&
                    !(s.button->deactivateOnWorkFinish && used[s.button] > 0)) {
                    best = s.button;
                    length = gives.size();
                }
            }
            // The first tap of a new item must not land on the item before it.
            const std::string piece = best ? rest.substr(0, length) : std::string();
            if (!best || (have.empty() && !current.empty() && menu.isValidProductOrStart(current + piece))) {
                makeable = false;
                break;
            }
            ++used[best];
            steps.push_back(best);
            have += piece;
        }
        if (!makeable) {
            if (have.empty() || have == current)
                room += have.empty() ? 1 : 0;
            continue;
        }
        taps.insert(taps.end(), steps.begin(), steps.end());
        current = menu.isStrictStart(product) ? product : std::string();
    }
    return taps;
}

std::vector<CustomerGroup*> RoomView::groups() const {
    return level_.seating().groups();
}

} // namespace crumb::playtest
