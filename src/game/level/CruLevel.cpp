#include "game/level/CruLevel.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/RecordHelpers.h"
#include "game/hints/HintChains.h"
#include "game/level/LevelHooks.h"
#include "game/level/PathShaper.h"
#include "game/objects/Character.h"
#include "game/objects/SpriteExt.h"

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
    gameLayer_ = &layer("gameLayer", true);
    floaterLayer_ = &layer("floaterLayer", false);
    dragLayer_ = &layer("dragLayer", false);
    systemLayer_ = &layer("systemLayer", false);
    topLayer_ = &layer("topLayer", false);
    tasks_ = std::make_unique<TaskSystem>(engine(), *this);
    hints = hintManager_.services();
    if (const Record* trigger = desc.get(Key("trigger")).record())
        timeline_ = Timeline(*trigger);
    tuning_ = TuningValues(std::make_shared<Record>(desc), tuning_.difficulty());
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
}

Path CruLevel::walk(Point from, Point to) {
    return PathShaper(floorPlan_, pathSettings_).shaped(pathFinder_.find(from, to));
}

void CruLevel::setDifficulty(Difficulty difficulty) {
    tuning_ = TuningValues(std::make_shared<Record>(fields()), difficulty);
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
    return gameLayer().newChild(*merged).get();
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
    Record& settings = tree.settings();
    settings.set(Key("moodBefore"), musicMood_);
    if (settings.has(Key("musicMoodStart")))
        setMusicMood(moodOf(settings.get(Key("musicMoodStart"))));
}

void CruLevel::onTreeFinished(TaskTree& tree) {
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
    // The scheduler takes its own triggers; what reaches the level is handled by it alone, and it answers nothing.
    if (tasks_->handleTrigger(trigger, data))
        return true;
    call(hooks::handleTrigger, trigger, data);
    return Value();
}

void CruLevel::handleTrigger(std::string trigger, RecordPtr meta) {
    if (trigger == "startShift")
        shiftStart();
    else if (trigger == "finishShift")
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
    shiftRunning_ = true;
    shiftStarted_ = true;
}

void CruLevel::shiftFinish() {
    shiftRunning_ = false;
}

void CruLevel::startStory() {
    ++storyDepth_;
}

void CruLevel::endStory(bool) {
    // Ending a story twice is harmless.
    if (storyDepth_ > 0)
        --storyDepth_;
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
    scoreKeeper_.step(dt);
    if (shiftRunning_ && !inStoryMode())
        timeline_.advance(dt, [this](const std::string& trigger, const RecordPtr& record) {
            engine().guard("the trigger " + trigger, [&] { fireTrigger(trigger, record); });
        });
    tasks_->frame(dt);
}

} // namespace crumb
