#include "game/level/CruLevel.h"

#include <charconv>
#include <cmath>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/RecordHelpers.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/customers/GroupSpawn.h"
#include "game/customers/ProductChoice.h"
#include "game/events/Event.h"
#include "game/events/EventHooks.h"
#include "game/hints/HintChains.h"
#include "game/level/LevelHooks.h"
#include "game/level/PathShaper.h"
#include "game/level/StoryBars.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/MemoryEgg.h"
#include "game/objects/SpriteExt.h"
#include "game/objects/Table.h"
#include "game/tasks/WorkTask.h"
#include "game/tray/ProductId.h"

namespace crumb {

void CruLevel::bind(Classes& classes) {
    classes.host<CruLevel>("Level", "GameNode");
    classes.host<CruLevel>("CruLevel", "Level")
        .field("score", &CruLevel::score)
        .field("isGamePlayLevel", &CruLevel::isGamePlayLevel)
        .field("autoStartShift", &CruLevel::autoStartShift)
        .field("closeDelay", &CruLevel::closeDelay)
        .field("maxTableGroupSize", &CruLevel::maxTableGroupSize)
        .method("handleTrigger", &CruLevel::handleTrigger)
        .method("onLevelInitialized", &CruLevel::onLevelInitialized)
        .method("spawnCustomerGroup", &CruLevel::spawnCustomerGroup)
        .method("createOrder", &CruLevel::createOrder)
        .method("onWorkStart", &CruLevel::onWorkStart)
        .method("onWorkFinish", &CruLevel::onWorkFinish)
        .method("onShiftFinish", &CruLevel::onShiftFinish)
        .method("onShiftFinishEnd", &CruLevel::onShiftFinishEnd)
        .getter("selectedObject", [](const CruLevel& l) { return l.selected_; })
        .method("showClickToContinue", &CruLevel::showClickToContinue)
        .method("hideClickToContinue", &CruLevel::hideClickToContinue)
        .method("incPaused", &CruLevel::incPaused)
        .method("decPaused", &CruLevel::decPaused)
        .method("debugHeroWalkTo", &CruLevel::debugHeroWalkTo)
        .method("getIngredientButton", &CruLevel::getIngredientButton)
        .method("onCancelChain", &CruLevel::onCancelChain)
        .method("onHintClosed", &CruLevel::onHintClosed)
        .method("onArrowRemoved", &CruLevel::onArrowRemoved)
        .method("doCompoundArrow", &CruLevel::doCompoundArrow)
        .method("handleScore", &CruLevel::handleScore)
        .getter("inStoryMode", [](const CruLevel& l) { return l.inStoryMode(); });
}

Node& CruLevel::layer(const char* layerName, bool byFloor) {
    auto made = newChild(Record{{"class", "GameNode"}, {"name", layerName}, {"width", 1024}, {"height", 768}});
    made->sortByFloor = byFloor;
    return *made;
}

void CruLevel::init(const Record& desc) {
    width = 1024;
    height = 768;
    Node::init(desc);
    // The room's picture lies under everything on its floor.
    if (const Record* room = desc.get(Key("room")).record(); room && room->get(Key("background")).isString())
        newChild(Record{{"class", "Sprite"},
                        {"name", "background"},
                        {"image", room->get(Key("background"))},
                        {"section", get("iconSection")},
                        {"width", 1024},
                        {"height", 768}});
    gameLayer_ = &layer("gameLayer", true);
    floaterLayer_ = &layer("floaterLayer", false);
    dragLayer_ = &layer("dragLayer", false);
    systemLayer_ = &layer("systemLayer", false);
    topLayer_ = &layer("topLayer", false);
    storyBars_ =
        dynamic_cast<StoryBars*>(topLayer_->newChild(Record{{"class", "StoryBars"}, {"name", "storyBars"}}).get());
    tasks_ = std::make_unique<TaskSystem>(engine(), *this);
    hints = hintManager_.services();
    buildEvent(desc.get(Key("eventDesc")).record());
    if (const Record* trigger = desc.get(Key("trigger")).record())
        timeline_ = Timeline(*trigger);
    tuning_ = TuningValues(std::make_shared<Record>(desc), tuning_.difficulty());
    timeline_.setSpawnDelay(tuning_.calc("spawnDelay", 1));
    room_ = Room::from(desc.get(Key("room")).record());
    if (const int restaurant = roomAndShift().first; restaurant >= 1 && restaurant <= 5)
        finds_.setRoom(restaurant);
    memories_ = memoriesForDay(engine().env(), memoryDay());
    mergeProducts();
    if (!get("placeChances").isRecord())
        set("placeChances", Record::make({{"table", 50}, {"counter", 50}}));
    if (const Record* settings = engine().env().global("pathSettings").record())
        pathSettings_ = PathSettings::from(*settings);
    if (const Record* room = desc.get(Key("room")).record())
        if (const Record* blocked = room->get(Key("blocked")).record())
            for (std::size_t i = 1, n = blocked->length(); i <= n; ++i)
                if (auto ground = Rect::from(blocked->at(i)))
                    floorPlan_.block(*ground);
}

void CruLevel::onLevelInitialized() {
    // A snapshot is walked: trees move their fruit while they resolve their names.
    std::vector<std::shared_ptr<SpriteExt>> sprites;
    for (Node* n = getNext(this); n; n = n->getNext(this))
        if (auto* s = dynamic_cast<SpriteExt*>(n))
            sprites.push_back(std::static_pointer_cast<SpriteExt>(s->shared_from_this()));
    for (auto& sprite : sprites)
        engine().guard(sprite->name + " onLevelInitialized", [&] { sprite->call(hooks::onLevelInitialized); });
    if (Event* e = event())
        engine().guard("the event's set-up", [&] { e->call(hooks::onInitialized); });
    // The staff keep to where the room puts them.
    for (Character* staff : {hero(), entertainer(), cleaner()})
        if (staff) {
            staff->set("doWalkToLock", true);
            staff->set("positionLock", toValue(Point{staff->x, staff->y}));
        }
    if (auto* basket = dynamic_cast<LevelObject*>(getSpriteExt("egg_basket")))
        switchNeverShowHintClick(*basket, "EggOrdered", hints);
    // Five decorations hide the card game behind their fourth tap.
    for (const char* source : {"rooster", "rake", "plant_disco", "wall_decorations_upgrade", "rocking_chair"})
        MemoryEgg::initSource(*this, source);
    // The staff take no taps of their own: a tap goes through them to what they stand at.
    for (Character* staff : {hero(), cleaner()})
        if (staff)
            staff->clickable = false;
    seating_.collect(gameLayer());
    if (maxTableGroupSize == 0)
        for (const auto& station : seating_.stations())
            if (auto* table = dynamic_cast<Table*>(station.get()))
                maxTableGroupSize = std::max(maxTableGroupSize, table->maxOccupants());
    buildMenu();
    tray_.setMaxSize(static_cast<int>(tuning_.calcI("maxTraySize", 3)));
}

void CruLevel::buildEvent(const Record* desc) {
    if (!desc)
        return;
    Record eventDesc = *desc;
    if (!eventDesc.get(Key("class")).isString())
        eventDesc.set(Key("class"), "Event");
    auto made = std::dynamic_pointer_cast<Event>(newChild(eventDesc));
    check(made != nullptr, "an event descriptor must build an event");
    made->name = "event";
    event_ = Ref<Event>(made);
    set("event", std::static_pointer_cast<Object>(made));
    engine().env().setGlobal("event", std::static_pointer_cast<Object>(made));
}

void CruLevel::mergeProducts() {
    Record* settings = get("productSettings").record();
    const Record* defaults = get("defaultPoductSettings").record();
    if (!settings || !defaults)
        return;
    for (const auto& [key, value] : *settings) {
        auto merged = copy(*defaults, kEveryLevel);
        if (const Record* own = value.record())
            copyInto(merged, *own, kEveryLevel);
        settings->set(key, merged);
    }
}

void CruLevel::buildMenu() {
    auto addAll = [this](const Record* list, bool keys) {
        if (!list)
            return;
        for (const auto& [key, value] : *list) {
            const Value id = keys ? (key.isString() ? Value(key.string()) : Value()) : value;
            if (id.isString())
                catalogue_.addProduct(id.asString());
        }
    };
    addAll(get("productSettings").record(), true);
    addAll(get("extraProducts").record(), false);
    // What the sources of the room give today, and which cooked forms its cookers make.
    std::set<std::string, std::less<>> given, cooked;
    for (Node* n = gameLayer().getNext(&gameLayer()); n; n = n->getNext(&gameLayer())) {
        if (auto* source = dynamic_cast<IngredientButton*>(n))
            for (const std::string& id : source->listPossibleIngredients())
                if (!id.empty())
                    given.insert(id);
        if (n->get("productAppend").isString())
            cooked.insert(n->get("productAppend").asString());
    }
    auto possible = Record::make();
    for (const std::string& product : catalogue_.products()) {
        const bool makeable = canMake(
            product, [&](std::string_view id) { return given.contains(id); },
            [&](std::string_view suffix) { return cooked.contains(suffix); });
        if (makeable && !product.starts_with("#treat-")) {
            catalogue_.addPossible(product);
            possible->push_back(product);
        }
    }
    set("possibleProducts", possible);
}

Path CruLevel::walk(Point from, Point to) {
    return PathShaper(floorPlan_, pathSettings_).shaped(pathFinder_.find(from, to));
}

void CruLevel::setDifficulty(Difficulty difficulty) {
    tuning_ = TuningValues(std::make_shared<Record>(fields()), difficulty);
    timeline_.setSpawnDelay(tuning_.calc("spawnDelay", 1));
}

void CruLevel::usePlayer(const LevelProfile& player) {
    setDifficulty(player.difficulty);
    lentFinds_ = player.finds;
    if (player.hints)
        hintManager_.useProfile(player.hints);
    trophies = player.trophies;
    hasUpgrade = player.hasUpgrade;
    useMemories(player.memories);
}

Node* CruLevel::getSpriteExt(std::string_view objectName) const {
    if (objectName.empty())
        return nullptr;
    return getChild(objectName);
}

Object* CruLevel::findActor(std::string_view actorName) {
    return getSpriteExt(actorName);
}

Value CruLevel::resolveValue(std::string_view text) {
    static constexpr std::pair<std::string_view, const char*> staff[] = {
        {"hero", "heroId"}, {"cleaner", "cleanerId"}, {"entertainer", "entertainerId"}};
    for (const auto& [word, field] : staff)
        if (text == word)
            if (Node* found = getSpriteExt(get(field).asString()))
                return found->shared_from_this();
    return Value();
}

bool CruLevel::hasCharacterType(std::string_view type) const {
    const Record* types = get("characterTypes").record();
    return types && types->get(Key(type)).isRecord();
}

Object* CruLevel::createCharacter(const Record& desc) {
    const Record* types = get("characterTypes").record();
    auto merged = Record::make();
    if (types) {
        if (const Record* base = types->get(Key("default")).record())
            merged = copy(*base, kEveryLevel);
        if (const Record* type = types->get(Key(desc.get(Key("base")).asString())).record())
            copyInto(merged, *type, kEveryLevel);
    }
    copyInto(merged, desc, kEveryLevel);
    if (!merged->get(Key("class")).isString())
        merged->set(Key("class"), "CruCharacter");
    if (!merged->get(Key("name")).isString())
        merged->set(Key("name"), desc.get(Key("base")));
    // A guest that a story brings in looks like the guests of its type and gender ("CUSTOMER-CHILD_FEMALE").
    if (hasEngine() && merged->get(Key("baseAnimation")).isString())
        merged->set(Key("baseAnimation"), genderedSet(engine().resources(), *merged));
    Node* made = gameLayer().newChild(*merged).get();
    settleLook(made);
    return made;
}

void CruLevel::settleLook(Node* node) const {
    // A sprite looks its set up as it is built, before it is in the room; once in it, the room's own section and
    // its year come first.
    if (auto* sprite = dynamic_cast<SpriteExt*>(node))
        sprite->settleInRoom();
}

std::string CruLevel::yearMarked(const std::string& set) const {
    const std::string mark = get("yearMark").asString();
    if (mark.empty() || set.empty() || set.ends_with(mark) || !hasEngine())
        return set;
    const std::string marked = set + mark;
    return engine().resources().has(marked) ? marked : set;
}

namespace {

/// Stories write the plain mood as "-".
std::string moodOf(const Value& v) {
    const std::string mood = v.asString();
    return mood == "-" ? std::string() : mood;
}

void clearEmotion(const Value& actor) {
    if (auto* c = dynamic_cast<Character*>(actor.object().get()); c && !c->emotion().empty())
        c->setEmotion("");
}

} // namespace

void CruLevel::setMusicMood(const std::string& mood, bool quickFade) {
    musicMood_ = mood;
    const std::string track = get("music").isString() ? get("music").asString() : "GAME";
    const std::string section = get("iconSection").asString();
    engine().sound().setMusicAndMood(track, mood, quickFade, {section, "music"});
}

void CruLevel::onTreeStarted(TaskTree& tree) {
    // A story of the level's scenes goes by its id.
    if (const Value id = tree.settings().get(Key("id")); id.isString())
        storiesPlayed_.push_back(id.asString());
    // Overlapping stories: the pick is put aside at the first start and given back at the last end.
    if (openTrees_++ == 0)
        if (Object* picked = selected_.get()) {
            wasSelected_ = picked->get("selected").truthy();
            picked->set("selected", false);
        }
    Record& settings = tree.settings();
    settings.set(Key("moodBefore"), musicMood_);
    if (settings.has(Key("musicMoodStart")))
        setMusicMood(moodOf(settings.get(Key("musicMoodStart"))));
}

void CruLevel::onTreeFinished(TaskTree& tree) {
    if (openTrees_ > 0 && --openTrees_ == 0)
        if (Object* picked = selected_.get())
            picked->set("selected", wasSelected_);
    const Record& settings = tree.settings();
    const Value end = settings.get(Key("musicMoodEnd"));
    const std::string mood = end.isNil() ? settings.get(Key("moodBefore")).asString() : moodOf(end);
    setMusicMood(mood);
    const Value reset = settings.get(Key("resetEmotionsOnFinish"));
    const std::string whom = reset.isString() ? reset.asString() : "default";
    if (whom == "none")
        return;
    if (whom == "default") {
        for (const char* staff : {"hero", "cleaner", "entertainer"})
            clearEmotion(resolveValue(staff));
    } else if (whom == "all") {
        for (const auto& [key, actor] : *tree.actors())
            clearEmotion(actor);
    } else if (Node* named = getSpriteExt(whom)) {
        clearEmotion(named->shared_from_this());
    }
}

Value CruLevel::fireTrigger(const std::string& trigger, const RecordPtr& data) {
    // The event hears every trigger first and takes none; the scheduler takes its own triggers; what reaches the
    // level is handled by it alone, and it answers nothing.
    if (Event* e = event())
        e->call(hooks::handleTrigger, trigger, data);
    if (tasks_->handleTrigger(trigger, data))
        return true;
    call(hooks::handleTrigger, trigger, data);
    return Value();
}

void CruLevel::handleTrigger(std::string trigger, RecordPtr meta) {
    if (trigger == "spawn" || trigger == "spawnCustomer") {
        check(meta != nullptr, "a spawn needs its record");
        call(hooks::spawnCustomerGroup, meta, meta->get(Key("playSound")));
    } else if (trigger == "startShift")
        shiftStart();
    else if (trigger == "nextLevel" || trigger == "finishGame") {
        // A story level is over when its story says so: the campaign goes on, or the game ends.
        endedBy_ = trigger;
        finished_ = true;
    } else if (trigger == "finishShift")
        shiftFinish();
    else if (trigger == "object" && meta && meta->get(Key("name")).isString()) {
        Node* target = getSpriteExt(meta->get(Key("name")).asString());
        check(target != nullptr, "no object '" + meta->get(Key("name")).asString() + "' for the trigger");
        if (target->get("handleTrigger").isFunction()) {
            Value args[] = {meta->get(Key("type")), meta};
            target->callOperation("handleTrigger", args);
        }
    }
}

void CruLevel::shiftStart() {
    shift_.start();
    if (Event* e = event())
        e->call(hooks::onShiftStart);
}

void CruLevel::shiftFinish() {
    shift_.finish();
}

void CruLevel::begin() {
    setMusicMood("");
    // The level holds its stories: what they keep of it is weak, or it would never go.
    const Ref<CruLevel> self(std::static_pointer_cast<CruLevel>(shared_from_this()));
    auto start = Function::make("startShift", [self](Object*, Args) {
        if (CruLevel* level = self.get(); level && level->autoStartShift)
            level->shiftStart();
        return Value();
    });
    if (TaskTree* story = tasks_->createAnimation("preShift"))
        story->root().atEnd(Record{{"class", "CallTask"}, {"func", start}});
    else if (autoStartShift)
        shiftStart();
}

namespace {

/// "shift2_7" gives 2 and 7; anything else 0 and 0.
std::pair<int, int> shiftOfName(std::string_view levelName) {
    int room = 0, day = 0;
    if (levelName.starts_with("shift")) {
        const char* begin = levelName.data() + 5;
        const char* end = levelName.data() + levelName.size();
        auto parsed = std::from_chars(begin, end, room);
        if (parsed.ptr < end && *parsed.ptr == '_')
            std::from_chars(parsed.ptr + 1, end, day);
    }
    return {room, day};
}

} // namespace

std::pair<int, int> CruLevel::roomAndShift() const {
    return shiftOfName(get("name").asString());
}

std::pair<int, int> CruLevel::memoryDay() const {
    const auto own = roomAndShift();
    if (own.first != 0 || !get("levelFile").isString())
        return own;
    const std::string path = get("levelFile").asString();
    const std::string file = path.substr(path.find_last_of('/') + 1);
    return shiftOfName(file.substr(0, file.find('.')));
}

Value CruLevel::targetScore(std::string_view which) const {
    if (get(which).isNumber())
        return get(which);
    const auto [room, day] = roomAndShift();
    const Record* scores = get("targetScores").record();
    const Record* rest = scores ? scores->get(Key(static_cast<double>(room))).record() : nullptr;
    const Record* cell = rest ? rest->get(Key(static_cast<double>(day))).record() : nullptr;
    return cell ? cell->get(Key(which)) : Value();
}

TaskTree& CruLevel::createPostShiftAnimation() {
    const Value target = targetScore("target");
    const bool storyWanted = !isGamePlayLevel || (target.isNumber() && static_cast<double>(score) >= target.asNumber());
    // The event's closing story comes first.
    TaskTree* eventStory = nullptr;
    if (Event* e = event()) {
        e->call(hooks::onShiftFinish);
        eventStory = e->lastStory();
    }
    TaskTree& tree = eventStory ? *eventStory : tasks_->newAnimation("closing");
    const Ref<CruLevel> self(std::static_pointer_cast<CruLevel>(shared_from_this()));
    auto close = Function::make("closeShift", [self, storyWanted](Object*, Args) {
        CruLevel* level = self.get();
        if (!level)
            return Value();
        auto finishEnd = Function::make("onShiftFinishEnd", [self](Object*, Args) {
            if (CruLevel* ended = self.get())
                ended->call(Hook<void()>{"onShiftFinishEnd"});
            return Value();
        });
        if (storyWanted)
            if (TaskTree* story = level->tasks().createAnimation("postShift")) {
                story->root().atEnd(Record{{"class", "CallTask"}, {"func", finishEnd}});
                return Value();
            }
        level->call(Hook<void()>{"onShiftFinish"});
        return Value();
    });
    tree.root().atEnd(Record{{"class", "CallTask"}, {"func", close}});
    return tree;
}

void CruLevel::onShiftFinish() {
    finished_ = true;
}

void CruLevel::onShiftFinishEnd() {
    finished_ = true;
}

void CruLevel::endShift() {
    if (ending_)
        return;
    ending_ = true;
    resetSelectedObject();
    createPostShiftAnimation();
}

// Guests.

Character* CruLevel::hero() const {
    return dynamic_cast<Character*>(getSpriteExt(get("heroId").asString()));
}

Character* CruLevel::cleaner() const {
    return dynamic_cast<Character*>(getSpriteExt(get("cleanerId").asString()));
}

Character* CruLevel::entertainer() const {
    return dynamic_cast<Character*>(getSpriteExt(get("entertainerId").asString()));
}

bool CruLevel::entertainerSelected() const {
    auto* e = dynamic_cast<Entertainer*>(entertainer());
    return e && e->selected;
}

std::vector<Character*> CruLevel::characters() const {
    std::vector<Character*> out;
    for (Node* n = gameLayer_->getNext(gameLayer_); n; n = n->getNext(gameLayer_))
        if (auto* c = dynamic_cast<Character*>(n); c && !c->isRemoved())
            out.push_back(c);
    return out;
}

void CruLevel::spawnCustomerGroup(RecordPtr meta, Value) {
    SpawnLevel spawn;
    spawn.customerList = get("customerList").recordPtr();
    spawn.placeChances = get("placeChances").recordPtr();
    if (const Record* roomDesc = get("room").record())
        spawn.entrances = roomDesc->get(Key("entrances")).recordPtr();
    spawn.maxTableGroupSize = maxTableGroupSize;
    if (get("maxDiscoGroupSize").isNumber())
        spawn.maxDiscoGroupSize = static_cast<int>(get("maxDiscoGroupSize").asNumber());
    spawn.tableOrderSize = static_cast<int>(get("tableOrderSize").asNumber(4));
    spawn.counterOrderSize = static_cast<int>(get("counterOrderSize").asNumber(2));
    spawn.orderSteps = static_cast<int>(get("orderSteps").asNumber(1));
    spawn.startMood = tuning_.calcI("startMood", 3);
    if (get("getDiscoStep").isFunction())
        spawn.discoStep = [this] { return callOperation("getDiscoStep").recordPtr(); };
    const RecordPtr desc = makeGroupDescriptor(*meta, spawn, ++customerGroupId_, engine().random(), engine().log());
    auto group = std::dynamic_pointer_cast<CustomerGroup>(systemLayer().newChild(*desc));
    check(group != nullptr, "a spawn must build a customer group");
    group->onInitialized();
}

RecordPtr CruLevel::createOrder(int orderSteps, int orderSize, Customer& customer) {
    ProductChoice choice(get("possibleProducts").recordPtr(), get("productSettings").recordPtr(),
                         get("defaultPoductSettings").recordPtr(), engine().random());
    bool hard = false;
    return choice.order(
        orderSteps, orderSize, [&](std::string_view trait) { return customer.get(trait); }, hard);
}

void CruLevel::onGroupSpawned(CustomerGroup& group) {
    seating_.add(group);
}

void CruLevel::onGroupGone(CustomerGroup& group) {
    seating_.remove(group);
}

void CruLevel::onCustomerGroupStateEnter(CustomerGroup& group, const std::string& state, const std::string& previous) {
    if (get("onCustomerGroupStateEnter").isFunction()) {
        Value args[] = {group.shared_from_this(), state, previous};
        callOperation("onCustomerGroupStateEnter", args);
    }
}

void CruLevel::onDelivered(const std::string& product) {
    noteDelivered(product);
    if (get("onDelivered").isFunction()) {
        Value args[] = {product, Value()};
        callOperation("onDelivered", args);
    }
}

void CruLevel::debugHeroWalkTo(double atX, double atY) {
    if (Character* h = hero())
        tasks_->addTask(Record{{"class", "WalkToTask"},
                               {"actor", h->shared_from_this()},
                               {"target", toValue(Point{atX, atY})},
                               {"playDefaultOnFinish", true}});
}

IngredientButton* CruLevel::getIngredientButton(std::string ingredientName) {
    for (Node* n = gameLayer_->getNext(gameLayer_); n; n = n->getNext(gameLayer_))
        if (auto* b = dynamic_cast<IngredientButton*>(n); b && b->ingredientName == ingredientName)
            return b;
    return nullptr;
}

Value CruLevel::onDeliver(const Value& order, const Value& owner) {
    Object* e = get("event").object().get();
    if (!e || !e->get("onDeliver").isFunction())
        return Value();
    Value args[] = {order, owner};
    const Value answer = e->callOperation("onDeliver", args);
    return answer.truthy() ? answer : Value();
}

bool CruLevel::onWorkStart(Task&) {
    return false;
}

void CruLevel::onWorkFinish(Task&) {}

void CruLevel::onTaskStarted(Task& task) {
    Character* h = hero();
    if (!h || task.actor() != h || !task.affectsGameplay)
        return;
    auto* work = dynamic_cast<WorkTask*>(&task);
    const bool atSource = work && dynamic_cast<IngredientButton*>(work->target.object().get());
    tray_.checkCompoundIngredients(atSource);
}

// The player's pick.

namespace {
void tintGroup(Object* picked, Color tint) {
    if (auto* group = dynamic_cast<CustomerGroup*>(picked))
        for (const auto& c : group->customers())
            if (c)
                c->color = tint;
}
} // namespace

void CruLevel::selectObject(Object* object) {
    if (object && selected_.get() == object)
        return;
    resetSelectedObject();
    if (!object)
        return;
    selected_ = Ref<Object>(object->shared_from_this());
    tintGroup(object, Color{1.0f, 0.93f, 0.6f, 1});
    if (auto* node = dynamic_cast<SpriteExt*>(object))
        node->playSample("SOUND_SELECT");
}

void CruLevel::resetSelectedObject() {
    tintGroup(selected_.get(), Color::white());
    if (auto* e = dynamic_cast<Entertainer*>(selected_.get()))
        e->selected = false;
    selected_.reset();
}

void CruLevel::cancelSelectedObject() {
    resetSelectedObject();
}

// Scores.

void CruLevel::showScoreFloater(const std::string& text, Point at, std::int64_t points) {
    effects_.createScoreFloater(floaterLayer(), text, at.x, at.y, static_cast<double>(points));
}

namespace {
constexpr Millis kBarsSlide = 450;
/// How often the music looks at the guests' mood.
constexpr Millis kMoodEvery = 4000;
} // namespace

void CruLevel::startStory() {
    if (storyDepth_++ == 0 && storyBars_)
        storyBars_->show(kBarsSlide);
}

void CruLevel::endStory(bool barsAnimated) {
    // Ending a story twice is harmless.
    if (storyDepth_ == 0)
        return;
    if (--storyDepth_ == 0 && storyBars_)
        storyBars_->hide(barsAnimated ? kBarsSlide : 0);
}

void CruLevel::followGuestsMood(Millis dt) {
    // The music follows how the guests feel, from the angriest to the happiest (`moodStrings`).
    moodClock_ += dt;
    if (moodClock_ < kMoodEvery)
        return;
    moodClock_ = 0;
    const Record* moods = engine().env().global("moodStrings").record();
    const auto groups = seating_.groups();
    if (!moods || moods->length() == 0 || groups.empty())
        return;
    double hearts = 0;
    for (const CustomerGroup* g : groups)
        hearts += g->mood().hearts();
    const auto level = static_cast<std::size_t>(std::lround(hearts / static_cast<double>(groups.size())));
    const std::string mood = moods->at(std::clamp<std::size_t>(level, 1, moods->length())).asString();
    if (mood != musicMood_)
        setMusicMood(mood, false);
}

void CruLevel::throwAwayFromTray(std::size_t index) {
    if (!tray_.clickable)
        return;
    Object* source = tray_.sourceOf(index);
    const Value sourceValue = source ? Value(source->shared_from_this()) : Value();
    const auto gone = tray_.throwAway(index);
    if (!gone)
        return;
    // The event may take the product back; then it is not thrown away.
    if (Event* e = event(); e && e->get("onRemoveProductFromTray").isFunction()) {
        Value args[] = {Record::make({{"name", gone->product}, {"source", sourceValue}})};
        if (e->callOperation("onRemoveProductFromTray", args).truthy())
            return;
    }
    if (auto* h = dynamic_cast<SpriteExt*>(hero()))
        h->playSample("SOUND_TRASH");
}

void CruLevel::showClickToContinue(Millis delay) {
    clickToContinue_.show(topLayer(), delay);
}

void CruLevel::hideClickToContinue() {
    clickToContinue_.hide();
}

void CruLevel::onHintClosed(std::string hintId, Object* object) {
    followClosedHint(*this, hintId, object);
}

void CruLevel::onArrowRemoved(std::string arrowId, Object* object) {
    followRemovedArrow(*this, arrowId, object);
}

void CruLevel::doCompoundArrow(std::string arrowId, Object* object) {
    placeCompoundArrow(*this, arrowId, object);
}

void CruLevel::handleScore(double points, double, double, bool, Millis delay) {
    scoreKeeper_.add(std::llround(points), delay);
}

void CruLevel::update(Millis dt) {
    const bool story = inStoryMode() || tasks_->storyRunning();
    scoreKeeper_.step(dt);
    if (shift_.phase() == ShiftClock::Phase::Running && !story)
        timeline_.advance(dt, [this](const std::string& trigger, const RecordPtr& record) {
            engine().guard("the trigger " + trigger, [&] { fireTrigger(trigger, record); });
        });
    tray_.update(dt);
    if (!story && shift_.update(dt, timeline_.over(), seating_.groupCount() > 0, closeDelay))
        endShift();
    if (!story && shift_.running())
        followGuestsMood(dt);
    tasks_->frame(dt);
}

} // namespace crumb
