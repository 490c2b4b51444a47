/*
 * Turns a script value into ordered JSON by recursive descent: `value` picks the form by kind, and
 * `record` calls back into it for each entry. The two share the set of records still being
 * written, which is how a cycle is caught before the recursion runs away. Each `dumpJson` call
 * starts with an empty set.
 */
#include "DumpJson.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "framework/Function.h"
#include "framework/Record.h"
#include "framework/ScriptError.h"
#include "framework/TextForm.h"

namespace crumb::playtest {

namespace {

std::string keyName(const Key& key) {
    if (key.isString())
        return key.string();
    if (key.isBoolean())
        return key.boolean() ? "true" : "false";
    return formatNumber(key.number());
}

// The finite check comes first because casting an infinity or NaN to an integer is undefined. Thus
// 3.0 becomes the integer 3, while 2.5 and whole numbers beyond 2^53 stay doubles.
nlohmann::ordered_json number(double n) {
    if (!std::isfinite(n))
        return nullptr;
    // Whole numbers print without a fraction.
    if (n == std::floor(n) && std::fabs(n) <= 9007199254740992.0)
        return static_cast<std::int64_t>(n);
    return n;
}

class Dumper {
public:
    nlohmann::ordered_json value(const Value& v) {
        switch (v.kind()) {
        case Kind::Nil:
            return nullptr;
        case Kind::Boolean:
            return v.asBool();
        case Kind::Number:
            return number(v.asNumber());
        case Kind::String:
            return v.asString();
        case Kind::Record:
            return record(v);
        case Kind::Function:
            return v.function()->name();
        case Kind::Object:
            return textForm(v);
        }
        return nullptr;
    }

private:
    nlohmann::ordered_json record(const Value& v) {
        const Record& r = *v.record();
        if (!open_.insert(&r).second)
            throw ScriptError("a record holds itself: " + textForm(v));
        nlohmann::ordered_json out;
        // An empty record has size 0 and length 0, so it is written as [] and not {}.
        if (r.size() == r.length()) {
            out = nlohmann::ordered_json::array();
            for (std::size_t i = 1; i <= r.length(); ++i)
                out.push_back(value(r.at(i)));
        } else {
            out = nlohmann::ordered_json::object();
            for (const auto& [key, item] : r)
                out[keyName(key)] = value(item);
        }
        // Only records on the current path stay in the set, so one that two entries share is
        // written twice instead of raising an error.
        open_.erase(&r);
        return out;
    }

    std::unordered_set<const Record*> open_;
};

} // namespace

nlohmann::ordered_json dumpJson(const Value& value) {
    return Dumper().value(value);
}

std::string dumpLine(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace crumb::playtest
