/*
 * Builds a task tree in two passes: it resolves the entry's actors into `actors_`, then walks the
 * nested number lists and attaches a copy of each listed task. Names are looked up in the caller's
 * parameters and the task world, and a character is created when no existing one fits. The
 * resolved actors must be complete before the tree is built, since task fields are swapped for
 * them during that walk. The actor record is a member that is never cleared, so a second build()
 * on the same builder would add to the first one's actors.
 */
#include "game/tasks/CutsceneBuilder.h"

#include "engine/Engine.h"
#include "framework/TextForm.h"
#include "game/tasks/TaskSystem.h"
#include "game/tasks/TaskTree.h"

namespace crumb {

TaskTree& CutsceneBuilder::build(const Record& entry) {
    // Numbered actors first, in their order, then named ones.
    if (const Record* actors = entry.get(Key("actors")).record()) {
        std::vector<std::pair<Key, Value>> numbered, named;
        for (const auto& [key, value] : *actors)
            (key.isNumber() ? numbered : named).emplace_back(key, value);
        // Records are not relied on for numeric order: keys 10, "cat" and 2 are resolved as 2, 10,
        // "cat". The order matters because resolving can create characters.
        std::sort(numbered.begin(), numbered.end(),
                  [](const auto& a, const auto& b) { return a.first.number() < b.first.number(); });
        numbered.insert(numbered.end(), named.begin(), named.end());
        for (const auto& [key, value] : numbered) {
            Value resolved = resolve(value, true);
            // Nil means that no character could be found or made. An unknown name passes this
            // check, because resolve() hands it back as a plain string.
            check(!resolved.isNil(), textForm(value) + " is not a value (" + textForm(key.toValue()) + ")");
            actors_->set(key, resolved);
        }
    }
    const std::string name = entry.get(Key("name")).asString();
    TaskTree& tree = system_.newAnimation(name, actors_);
    // The entry's string keys all become settings of the tree, including "actors", "tree" and
    // "list" themselves.
    for (const auto& [key, value] : entry)
        if (key.isString())
            tree.settings().set(key, value);
    // An entry without a `list` gets an empty one, so its numbers are reported as invalid and
    // skipped.
    if (const Record* order = entry.get(Key("tree")).record())
        buildTree(tree.root(), *order, entry.get(Key("list")).record() ? *entry.get(Key("list")).record() : Record{},
                  false, name);
    return tree;
}

Value CutsceneBuilder::resolve(const Value& given, bool mayParse) {
    Value value = given;
    if (params_)
        if (auto key = Key::from(value); key && params_->has(*key)) {
            // A parameter that holds a string or number is not final: it replaces the given value
            // and goes through the lookups below.
            value = params_->get(*key);
            if (value.isRecord() || value.isObject())
                return value; // the caller's own actor, as it is
        }
    TaskWorld& world = system_.world();
    if (value.isString()) {
        const std::string& text = value.asString();
        // The order of the lookups sets the priority: staff, then an actor already present, then a
        // character type, and last the text parsed as data.
        if (Value staff = world.resolveValue(text); !staff.isNil())
            return staff;
        if (Object* found = world.findActor(text))
            return found->shared_from_this();
        if (world.hasCharacterType(text))
            return resolveDescriptor(Record{{"base", text}});
        if (mayParse) {
            // The parsed result is resolved with parsing turned off, so text that parses to more
            // text cannot recurse again.
            Value parsed = system_.engine().env().tryParse(text);
            if (!parsed.isNil())
                return resolve(parsed, false);
        }
        return value;
    }
    if (const Record* desc = value.record())
        return resolveDescriptor(*desc);
    return value;
}

Value CutsceneBuilder::resolveDescriptor(const Record& desc) {
    TaskWorld& world = system_.world();
    // A missing `optional` counts as true, so an existing actor is reused by default. An explicit
    // false skips the search and always asks for a new character.
    if (desc.get(Key("optional")).truthy() || desc.get(Key("optional")).isNil()) {
        // `name` takes precedence; `base` is searched for when the descriptor has no name, as with
        // one made from a bare type name.
        const Value named = desc.has(Key("name")) ? desc.get(Key("name")) : desc.get(Key("base"));
        if (named.isObject())
            return named;
        if (named.isString())
            if (Object* found = world.findActor(named.asString()))
                return found->shared_from_this();
    }
    Object* made = world.createCharacter(desc);
    if (!made)
        return Value();
    // ExitAllCharactersTask looks for this mark, so a reused actor, which returned above, is not
    // marked here.
    made->set("createdInAnimation", true);
    return made->shared_from_this();
}

// The first element becomes a child of `node`, and each later one is attached to the element
// before it. For the tree {1, {2, 3}, 4}, task 1 is added, a group follows at its end in which 3
// runs alongside 2, and 4 comes at the end of that group.
void CutsceneBuilder::buildTree(TreeNode& node, const Record& tree, const Record& list, bool parallel,
                                const std::string& name) {
    TreeNode* current = &node;
    for (std::size_t i = 1, n = tree.length(); i <= n; ++i) {
        const Value element = tree.at(i);
        // Tested by position in the tree, not by `i`: if the first number is invalid and skipped,
        // `current` is still `node`, and the next valid element is added as its child.
        const bool first = current == &node;
        if (const Record* nested = element.record()) {
            TreeNode& group = first ? node.addGroup() : (parallel ? current->alsoGroup() : current->atEndGroup());
            buildTree(group, *nested, list, !parallel, name);
            current = &group;
            continue;
        }
        check(element.isNumber(), "This is not a number: " + textForm(element) + " (" + std::to_string(i) + ")");
        const Record* desc = list.get(Key(element.asNumber())).record();
        // A number missing from the list costs one task and a warning, while an element that is no
        // number at all fails the check above.
        if (!desc) {
            system_.engine().log().warning("Warning: " + formatNumber(element.asNumber()) +
                                           " is not a valid index in animation '" + name + "'");
            continue;
        }
        // One level copied: a field that names a keyed actor takes that actor.
        Record task = *desc;
        // Numbers are left alone, since a field such as a duration of 1 would otherwise be
        // replaced by the actor with key 1. The loop reads the original while the copy is changed.
        for (const auto& [key, value] : *desc)
            if (!value.isNumber())
                if (auto actorKey = Key::from(value); actorKey && actors_->has(*actorKey))
                    task.set(key, actors_->get(*actorKey));
        TreeNode& made = first ? node.add(task) : (parallel ? current->also(task) : current->atEnd(task));
        current = &made;
    }
}

} // namespace crumb
