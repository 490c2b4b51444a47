#include "framework/RecordCycles.h"

#include <unordered_map>
#include <vector>

namespace crumb {

namespace {

struct Uses {
    const RecordPtr* ptr = nullptr;
    long inside = 0; ///< references from records of the graph
    bool kept = false;
};

template <class F>
void eachChild(const Record& r, F&& f) {
    for (const auto& entry : r)
        if (entry.value.isRecord())
            f(entry.value.recordPtr());
}

} // namespace

void releaseCycles(const RecordPtr& root) {
    if (!root)
        return;
    // Every record reachable from the root, with the references it gets from inside that graph.
    std::unordered_map<const Record*, Uses> graph;
    graph[root.get()] = {&root, 1};
    std::vector<const Record*> pending{root.get()};
    while (!pending.empty()) {
        const Record* r = pending.back();
        pending.pop_back();
        eachChild(*r, [&](const RecordPtr& child) {
            auto [it, added] = graph.try_emplace(child.get(), Uses{&child});
            ++it->second.inside;
            if (added)
                pending.push_back(child.get());
        });
    }
    // A record referenced from outside the graph is kept, and with it all it reaches.
    for (auto& [r, uses] : graph)
        if (uses.ptr->use_count() > uses.inside)
            pending.push_back(r);
    while (!pending.empty()) {
        Uses& uses = graph[pending.back()];
        pending.pop_back();
        if (uses.kept)
            continue;
        uses.kept = true;
        eachChild(**uses.ptr, [&](const RecordPtr& child) { pending.push_back(child.get()); });
    }
    // Hold the rest while emptying them, so that none is freed while another still points at it.
    std::vector<RecordPtr> released;
    for (auto& [r, uses] : graph)
        if (!uses.kept)
            released.push_back(*uses.ptr);
    for (const RecordPtr& r : released)
        *r = Record();
}

} // namespace crumb
