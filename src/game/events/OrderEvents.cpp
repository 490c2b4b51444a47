/*
 * Runs two events that live on what lies on the tray. In ShoutAndMakeEvent each party has its own
 * clock: onTick lets it call orders, a worker's finished work takes the wanted products from the
 * tray, and the party ends either served or out of time; both ends go through removeDecals, and
 * the event is decided when enough parties have ended. In SpecialTreatEvent a delivery to a
 * customer group also hands over one treat from the tray, while a treat removed from the tray goes
 * back to the button it came from.
 */
#include "game/events/OrderEvents.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/events/EventHooks.h"
#include "game/events/EventWork.h"
#include "game/events/PartyOrderDisplay.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/ProgressBar.h"
#include "game/tray/ProductId.h"

namespace crumb {

namespace {

// Treats are told from other products by this start of their id. The full id, prefix included, is
// used for the tray and for the picture's name.
constexpr std::string_view kTreat = "#treat-";
constexpr Millis kTreatFlight = 450;
/// The tray's place on the screen, where a treat leaves from.
constexpr Point kTrayAt{512, 720};

// Lists count from 1. Entries that are not strings are skipped, and a value that is no list gives
// an empty result.
std::vector<std::string> productsOf(const Value& list) {
    std::vector<std::string> out;
    if (const Record* r = list.record())
        for (std::size_t i = 1, n = r->length(); i <= n; ++i)
            if (r->at(i).isString())
                out.push_back(r->at(i).asString());
    return out;
}

/// A product's picture flies from one point of the level to another and goes.
void flyProduct(CruLevel& level, const std::string& product, Point from, Point to) {
    auto icon = level.floaterLayer().newChild(Record{{"class", "Sprite"},
                                                     {"image", "PRODUCT" + product},
                                                     {"x", from.x},
                                                     {"y", from.y},
                                                     {"width", 48},
                                                     {"height", 48},
                                                     {"anchor", "center"}});
    // The last step removes the sprite, so callers need not keep hold of it.
    animate(*icon, {Step::moveTo(to, kTreatFlight, Ease::InOut), Step::remove()});
}

} // namespace

// Parties that call out orders.

void ShoutAndMakeEvent::bind(Classes& classes) {
    PartyOrderDisplay::bind(classes);
    classes.host<ShoutAndMakeEvent>("ShoutAndMakeEvent", "Event")
        .field("productPool", &ShoutAndMakeEvent::productPool)
        .field("numProductsPerOrder", &ShoutAndMakeEvent::numProductsPerOrder)
        .field("numOrders", &ShoutAndMakeEvent::numOrders)
        .field("timeUntilFirstOrder", &ShoutAndMakeEvent::timeUntilFirstOrder)
        .field("timeUntilNextOrder", &ShoutAndMakeEvent::timeUntilNextOrder)
        .field("numObjectsOutOfTime", &ShoutAndMakeEvent::numObjectsOutOfTime)
        .field("numObjectsDone", &ShoutAndMakeEvent::numObjectsDone)
        .method("objectOutOfTime", &ShoutAndMakeEvent::objectOutOfTime)
        .method("objectAllProductsDone", &ShoutAndMakeEvent::objectAllProductsDone);
}

void ShoutAndMakeEvent::init(const Record& desc) {
    Event::init(desc);
    numObjectsOutOfTime = numObjectsDone = 0;
}

void ShoutAndMakeEvent::onInitialized() {
    Event::onInitialized();
    // Parallel to items(): state() depends on an entry for each item, so this comes before the
    // loop.
    parties_.assign(items().size(), Party{});
    for (EventItem& it : items()) {
        LevelObject* o = it.obj();
        if (!o)
            continue;
        // In place before the hand-over, so that they stay once the party has gone.
        o->set("onWorkStart", handler("shoutAndMakeWorkStart", [this](EventItem& i, LevelObject& obj, Args args) {
                   return withWork(args, [&](Task& work) { return onWorkStart(i, obj, work); });
               }));
        o->set("onWorkFinish", handler("shoutAndMakeWorkFinish", [this](EventItem& i, LevelObject& obj, Args args) {
                   return withWork(args, [&](Task& work) { return onWorkFinish(i, obj, work); });
               }));
        o->removeOwn("onWorkUpdate");
        Party& p = state(it);
        // The item's own value goes first and the event's is the fallback: an item without
        // numOrders takes the event's numOrders.
        auto own = [&](const char* key) {
            const Value v = it.record->get(Key(key));
            return v.isNil() ? get(key) : v;
        };
        p.pool = productsOf(own("productPool"));
        p.perOrder = static_cast<int>(own("numProductsPerOrder").asNumber(0));
        p.ordersLeft = static_cast<int>(own("numOrders").asNumber(0));
        p.maxGroupCount = static_cast<int>(own("maxGroupCount").asNumber(9));
        p.maxHorizontalSlotCount = static_cast<int>(own("maxHorizontalSlotCount").asNumber(3));
        p.betweenOrders = own("timeUntilNextOrder").asNumber(0);
        p.nextOrderTimer = static_cast<double>(timeUntilFirstOrder);
        // True before anything has been ordered: it means that the party still takes part.
        // removeDecals clears it for good.
        p.hasOrder = true;
        p.timeUntilEnd = it.record->get(Key("timeUntilEnd")).asNumber(0);
        // The bar and the blinking divide by this time. It is read from the item alone, with no
        // fallback to the event.
        check(p.timeUntilEnd > 0, "a party item needs its timeUntilEnd");
        p.duration = p.timeUntilEnd;
        createProgressBar(it, 1);
    }
    bar().progress = 1;
    // The event's bar runs backwards, from full to empty, as the parties' time goes by.
    bar().startValue = 1;
    bar().targetValue = 0;
    bar().showValue = bar().showTarget = false;
}

void ShoutAndMakeEvent::showItem(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || !it->obj() || it->shown)
        return;
    Event::showItem(record);
    showProgressBar(*it);
    showHint(it->obj());
    call(hooks::onProgress);
}

void ShoutAndMakeEvent::onTick(Millis dt) {
    if (!started || completed)
        return;
    const auto ms = static_cast<double>(dt);
    for (EventItem& it : items()) {
        if (!it.obj() || it.done)
            continue;
        Party& p = state(it);
        p.duration -= ms;
        // A fraction of the party's whole time, so a long and a short wait begin to blink at the
        // same level of the bar.
        if (p.duration / p.timeUntilEnd < blinkStartFraction)
            blinkBar(it);
        if (p.duration <= 0) {
            call(Hook<void(RecordPtr)>{"objectOutOfTime"}, it.record);
            // Ends the loop for this tick, so the items after this one are not touched until the
            // next.
            break;
        }
        // After its last order a party calls nothing more, but its time runs on until everything
        // wanted has been brought.
        if (p.ordersLeft > 0) {
            p.nextOrderTimer -= ms;
            if (p.nextOrderTimer <= 0)
                callOrder(it);
        }
    }
    // Served parties and those out of time both count as ended. With three to do, two served and
    // one out of time end the event, and it is lost: one party that ran out is enough.
    if (numObjectsOutOfTime + numObjectsDone >= call(hooks::getNumItemsTodo)) {
        call(numObjectsOutOfTime > 0 ? hooks::eventLost : hooks::eventWon);
        return;
    }
    call(hooks::onProgress);
}

void ShoutAndMakeEvent::callOrder(EventItem& it) {
    Party& p = state(it);
    // Runs at each order, before the count goes down and before the products are chosen.
    if (get("orderFirstTime").isFunction()) {
        Value args[] = {it.record};
        callOperation("orderFirstTime", args);
    }
    --p.ordersLeft;
    // Each pick is drawn from the whole pool, so a product can come up twice. The picks join what
    // is still wanted: one product left over and two per order make three. An empty pool adds
    // nothing.
    for (int i = 0; i < p.perOrder && !p.pool.empty(); ++i)
        p.wanted.push_back(p.pool[static_cast<std::size_t>(
            engine().random().between(0, static_cast<std::int64_t>(p.pool.size()) - 1))]);
    updateOrderOverhead(it);
    // Set afresh rather than added on, so time by which the tick overshot is not carried into the
    // next wait.
    p.nextOrderTimer = p.betweenOrders;
}

void ShoutAndMakeEvent::updateOrderOverhead(EventItem& it) {
    Party& p = state(it);
    LevelObject* o = it.obj();
    CruLevel* l = level();
    if (!o || !l || !p.hasOrder)
        return;
    // Made at the first order and used again for later ones, until removeDecals lets it go.
    if (!p.display) {
        const Point top = o->toWorld({o->width / 2, 0});
        auto made = std::dynamic_pointer_cast<PartyOrderDisplay>(
            l->gameLayer().newChild(Record{{"class", "PartyOrderDisplay"}, {"x", top.x}, {"y", top.y - 4}}));
        // Chosen so that floor and y together come to 2 more than the object's draw order key: a
        // key of 500 and a y of 300 give a floor of 202.
        made->floor = o->drawOrderKey() + 2 - made->y;
        p.display = Ref<PartyOrderDisplay>(made);
    }
    p.display->show(p.wanted, p.maxGroupCount, p.maxHorizontalSlotCount);
}

Value ShoutAndMakeEvent::onWorkStart(EventItem& it, LevelObject& o, Task& work) {
    hideHintArrow();
    Party& p = state(it);
    // Work is refused when the party has gone or has nothing open, as before its first order or
    // between two orders.
    if (!started || completed || !p.hasOrder || p.wanted.empty())
        return false;
    startObjectWork(o, work);
    return true;
}

Value ShoutAndMakeEvent::onWorkFinish(EventItem& it, LevelObject& o, Task& work) {
    auto* worker = dynamic_cast<SpriteExt*>(work.actor());
    Party& p = state(it);
    CruLevel* l = level();
    // The party may have left while the worker was busy. Nothing is taken from the tray then, and
    // the worker only goes back to the default animation.
    if (!p.hasOrder || !l) {
        if (worker)
            worker->playDefaultAnimation();
        return Value();
    }
    const std::size_t wantedBefore = p.wanted.size();
    // The tray gives what the order wants, a product at a time.
    for (auto w = p.wanted.begin(); w != p.wanted.end();)
        if (l->tray().removeProduct(*w)) {
            // Noted before the erase, which destroys the name `w` points to. The erase returns the
            // next entry, so the loop moves on by itself only when the tray lacked the product.
            l->noteDelivered(*w);
            w = p.wanted.erase(w);
        } else
            ++w;
    // Three wanted and two of them on the tray give 2 here; the third stays wanted for another
    // visit.
    const std::size_t delivered = wantedBefore - p.wanted.size();
    // Both must hold: a party with nothing open but orders still to come stays, with its display
    // brought up to date.
    if (p.wanted.empty() && p.ordersLeft == 0)
        call(Hook<void(RecordPtr)>{"objectAllProductsDone"}, it.record);
    else
        updateOrderOverhead(it);
    if (worker)
        worker->playDefaultAnimation();
    if (delivered > 0 && scoreOneDone > 0) {
        const Value own = o.get("floaterPosition");
        const Point at = own.isRecord() ? Convert<Point>::from(own) : o.toWorld({o.width / 2, 0});
        // Scored once per visit for all products together: 50 points each and two delivered give
        // 100.
        scoreAt(at, scoreOneDone * static_cast<double>(delivered), "EVENT_SCORE_ONE_DONE");
    }
    if (delivered > 0 && l->get("onDeliverProducts").isFunction()) {
        Value args[] = {it.record};
        l->callOperation("onDeliverProducts", args);
    }
    return Value();
}

void ShoutAndMakeEvent::objectOutOfTime(RecordPtr record) {
    EventItem* it = item(record);
    // The done mark is shared with objectAllProductsDone, so a party is counted in one of the two
    // numbers and only once.
    if (!it || it->done)
        return;
    ++numObjectsOutOfTime;
    call(hooks::removeDecals, record);
    it->done = true;
    if (LevelObject* o = it->obj())
        o->clickable = false;
    // One party out of time is enough to clear this, however the others fare.
    won = false;
    if (CruLevel* l = level(); l && l->get("onObjectOutOfTime").isFunction()) {
        Value args[] = {shared_from_this(), record};
        l->callOperation("onObjectOutOfTime", args);
    }
}

void ShoutAndMakeEvent::objectAllProductsDone(RecordPtr record) {
    EventItem* it = item(record);
    if (!it || it->done)
        return;
    ++numObjectsDone;
    // Takes the order display away and clears hasOrder, so work that ends later finds the party
    // gone.
    call(hooks::removeDecals, record);
    it->done = true;
    if (LevelObject* o = it->obj())
        o->clickable = false;
}

void ShoutAndMakeEvent::removeDecals(RecordPtr record) {
    Event::removeDecals(record);
    EventItem* it = item(record);
    if (!it || !it->obj())
        return;
    Party& p = state(*it);
    // A second call for the same party stops here. Once hasOrder is false, updateOrderOverhead
    // makes no new display.
    if (!p.hasOrder)
        return;
    if (PartyOrderDisplay* d = p.display.get())
        d->remove(true);
    p.display.reset();
    p.hasOrder = false;
}

double ShoutAndMakeEvent::getProgress() {
    double lowest = 0;
    // Tells "no party left" from a real fraction, since lowest has no useful value before the
    // first party. Parties at 0.7 and 0.4 give 0.4; with none left the result is 0.
    bool any = false;
    for (EventItem& it : items())
        if (it.obj() && !it.done) {
            const Party& p = state(it);
            const double fraction = p.duration / p.timeUntilEnd;
            lowest = any ? std::min(lowest, fraction) : fraction;
            any = true;
        }
    return any ? lowest : 0;
}

void ShoutAndMakeEvent::onProgress() {
    Event::onProgress();
    // Bars of finished parties are left alone, and an item without a bar is skipped.
    for (EventItem& it : items())
        if (ProgressBar* b = it.bar.get(); b && !it.done)
            b->setProgress(state(it).duration / state(it).timeUntilEnd);
}

// Treats.

void SpecialTreatEvent::bind(Classes& classes) {
    classes.derive<SpecialTreatEvent>("SpecialTreatEvent", "Event")
        .field("numTreats", &SpecialTreatEvent::numTreats)
        .field("useProgress", &SpecialTreatEvent::useProgress)
        .method("onRemoveProductFromTray", &SpecialTreatEvent::onRemoveProductFromTray)
        .method("onDeliver", &SpecialTreatEvent::onDeliver);
}

void SpecialTreatEvent::init(const Record& desc) {
    Event::init(desc);
    // Worked out from numTreats after the base has read the record, so a useProgress given there
    // has no effect. Without a number to reach, the bar shows neither value nor target.
    useProgress = numTreats > 0;
    bar().showValue = bar().showTarget = useProgress;
}

void SpecialTreatEvent::onInitialized() {
    Event::onInitialized();
    CruLevel* l = level();
    // The arrow's parent is taken as the name of an object in the level. If there is no such
    // object, no tap handler is placed and the arrow is left as it is.
    const Value parent = hintArrowDesc ? hintArrowDesc->get(Key("parent")) : Value();
    auto* o = l && parent.isString() ? dynamic_cast<LevelObject*>(l->getSpriteExt(parent.asString())) : nullptr;
    if (!o)
        return;
    // The first tap on what the arrow shows takes the arrow down.
    const Value ownClick = o->hasOwn("onClick") ? o->own("onClick") : Value();
    std::weak_ptr<Object> weak = weak_from_this();
    o->set("onClick", Function::make("treatArrowClick", [weak, ownClick](Object* self, Args) {
               auto* obj = dynamic_cast<LevelObject*>(self);
               if (!obj)
                   return Value();
               // Put back before the tap is passed on: with this handler still in place, the call
               // below would come straight back here.
               if (ownClick.function())
                   obj->set("onClick", ownClick);
               else
                   obj->removeOwn("onClick");
               obj->call(Hook<bool()>{"onClick"});
               // The object has had its tap by now, so it works the same if the event is already
               // gone.
               if (auto event = std::dynamic_pointer_cast<Event>(weak.lock()))
                   event->hideHintArrow();
               return Value(true);
           }));
}

int SpecialTreatEvent::getNumItemsTodo() {
    return std::max(0, numTreats);
}

bool SpecialTreatEvent::onRemoveProductFromTray(RecordPtr product) {
    // A null product gives an id without the prefix and leaves at the next check, so `product` can
    // be used freely after it.
    const std::string id = product ? product->get(Key("name")).asString() : std::string();
    if (!id.starts_with(kTreat))
        return false;
    auto* source = dynamic_cast<IngredientButton*>(product->get(Key("source")).object().get());
    if (CruLevel* l = level(); l && source)
        flyProduct(*l, id, kTrayAt, source->toWorld({source->width / 2, source->height / 2}));
    // Without a source button the treat still counts as handled: the answer is true, but no stock
    // goes up and no picture flies.
    if (source)
        source->incStock(source->worth, true);
    return true;
}

void SpecialTreatEvent::onDeliver(RecordPtr, Value owner) {
    // Treats count only while the event runs, so that it is won once.
    auto* group = dynamic_cast<CustomerGroup*>(owner.object().get());
    CruLevel* l = level();
    // The main guest stands for the whole group: a group without one, or whose main guest already
    // has a treat, gets nothing.
    if (!started || completed || !group || !l || !group->main() || group->main()->get("hasSpecialTreat").truthy())
        return;
    for (const Tray::Item& onTray : l->tray().items()) {
        // The group is asked last, and only about treats that are complete; one it turns down
        // leaves the search going on to the next item.
        if (!onTray.complete || !onTray.product.starts_with(kTreat) || !group->acceptSpecialTreat(onTray.product))
            continue;
        // A copy, because `onTray` refers into the tray and removeProduct changes what is there.
        const std::string treat = onTray.product;
        l->tray().removeProduct(treat);
        l->noteDelivered(treat);
        Customer& guest = *group->main();
        flyProduct(*l, treat, kTrayAt, {guest.x, guest.y - guest.height});
        ++itemsDone;
        call(hooks::onProgress);
        call(hooks::onItemDone, RecordPtr());
        // One treat per delivery. Leaving here also matters because the loop walks the list that
        // removeProduct has just changed.
        return;
    }
}

} // namespace crumb
