/*
 * Keeps the tray as slots, with `current_` marking the one being put together. `commitIngredient`
 * asks the source first, then joins the ingredient to that slot or opens a new one. Readers and
 * `full` see `items_`, a copy that `publish` refreshes, so a change to the slots has to end there.
 */
#include "game/tray/Tray.h"

#include "framework/Object.h"
#include "game/tray/ProductCatalogue.h"

namespace crumb {

Tray::Tray(const ProductCatalogue& catalogue, int maxSize) : catalogue_(catalogue), maxSize_(maxSize) {}

bool Tray::extendsCurrent(std::string_view ingredient) const {
    if (!currentOpen())
        return false;
    // "#bread" in the making and "#cheese" are tested as "#bread#cheese".
    const std::string joined = slots_[*current_].item.product + std::string(ingredient);
    return catalogue_.isValidProductOrStart(joined);
}

bool Tray::makesValidProductOrStart(std::string_view ingredient) const {
    return extendsCurrent(ingredient) || catalogue_.isValidProductOrStart(ingredient);
}

bool Tray::isValidNextIngredient(std::string_view ingredient) const {
    // Extending takes no new place, so it works on a full tray too; only a new item needs room.
    return extendsCurrent(ingredient) || (catalogue_.isValidProductOrStart(ingredient) && !full());
}

bool Tray::makesValidProduct(std::string_view ingredient) const {
    return !extendsCurrent(ingredient);
}

void Tray::startIngredient(Millis duration, Point at, std::string tipType, bool cooker, std::string icon) {
    making_ = Making{duration, 0, at, std::move(icon), std::move(tipType), cooker};
}

bool Tray::commitIngredient(Point at, Object& source) {
    making_.reset();
    auto* giver = dynamic_cast<TraySource*>(&source);
    if (!giver)
        return false;
    const std::string ingredient = giver->trayIngredient();
    const bool extending = extendsCurrent(ingredient);
    const std::string product = extending ? slots_[*current_].item.product + ingredient : ingredient;

    // While the source answers, `clearCurrentIngredients` only leaves a note in
    // `clearedInCommit_`, so the slot is not erased in the middle of the commit.
    committing_ = true;
    clearedInCommit_ = false;
    const std::optional<bool> answer = giver->trayCommitted(product, at, true);
    committing_ = false;
    if (answer) {
        // A notify object took the product: what was being put together went with it.
        if (*answer && extending && currentOpen()) {
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(*current_));
            current_.reset();
        }
        publish();
        return *answer;
    }
    if (clearedInCommit_ && extending)
        return false;
    // Tested after the source's answer, as the source may have cleared the tray and made room.
    if (!extending && full())
        return false;
    // `clear` is not held back during the commit, so the slot being extended may be gone; the
    // joined product then gets a new one.
    if (!extending || !currentOpen()) {
        slots_.push_back(Slot{Item{product, false}, {}});
        current_ = slots_.size() - 1;
    }
    Slot& slot = slots_[*current_];
    slot.item.product = product;
    slot.item.complete = catalogue_.isValidProduct(product);
    // When the item is complete, this source is marked as told at once: it has already had its
    // call above, with `last` true.
    slot.sources.push_back({std::static_pointer_cast<Object>(source.shared_from_this()), slot.item.complete});
    // Earlier sources hear of the product now, once each. If "#bread" is no product but
    // "#bread#cheese" is, the bread's source is told when the cheese arrives. A source that no
    // longer exists is passed over.
    if (slot.item.complete)
        for (Contribution& c : slot.sources)
            if (!c.committed) {
                c.committed = true;
                if (auto earlier = c.source.lock())
                    if (auto* s = dynamic_cast<TraySource*>(earlier.get()))
                        s->trayCommitted(product, at, false);
            }
    // Closed once nothing can be added; otherwise the next ingredient may still join it.
    if (!catalogue_.isStrictStart(product))
        current_.reset();
    publish();
    return true;
}

void Tray::clearCurrentIngredients() {
    if (committing_) {
        clearedInCommit_ = true;
        return;
    }
    // A finished product stays on the tray and is only closed to further ingredients.
    if (currentOpen() && !slots_[*current_].item.complete)
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(*current_));
    current_.reset();
    publish();
}

void Tray::checkCompoundIngredients(bool workAtSource) {
    // The items do not change, so nothing is published.
    if (!workAtSource)
        current_.reset();
}

bool Tray::removeProduct(std::string_view product) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].item.complete && slots_[i].item.product == product) {
            throwAway(i);
            return true;
        }
    return false;
}

std::optional<Tray::Item> Tray::throwAway(std::size_t index) {
    if (index >= slots_.size())
        return std::nullopt;
    Item gone = slots_[index].item;
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps `current_` on the same item after the shift: with 2 in the making, throwing away 0
    // makes it 1.
    if (current_) {
        if (*current_ == index)
            current_.reset();
        else if (*current_ > index)
            --*current_;
    }
    publish();
    return gone;
}

Object* Tray::sourceOf(std::size_t index) const {
    if (index >= slots_.size())
        return nullptr;
    // Goes from the oldest contribution to the newest. The pointer returned does not keep the
    // source alive.
    for (const Contribution& c : slots_[index].sources)
        if (auto source = c.source.lock())
            return source.get();
    return nullptr;
}

void Tray::clear() {
    slots_.clear();
    current_.reset();
    making_.reset();
    publish();
}

void Tray::update(Millis dt) {
    // `elapsed` is not capped at `duration`; it grows until the making is reset.
    if (making_)
        making_->elapsed += dt;
}

void Tray::publish() {
    // Grows with each call, even if the items come out the same, as when an empty tray is cleared.
    ++version_;
    items_.clear();
    for (const Slot& s : slots_)
        items_.push_back(s.item);
}

} // namespace crumb
