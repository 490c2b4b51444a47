#include "framework/Serialize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/ReplaceFile.h"
#include "framework/StringHelpers.h"
#include "framework/TextForm.h"

namespace crumb {

namespace {

constexpr std::array<std::string_view, 21> reservedWords{
    "and",   "break", "do",  "else", "elseif", "end",    "false", "for",  "function", "if",   "in",
    "local", "nil",   "not", "or",   "repeat", "return", "then",  "true", "until",    "while"};

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// A key that may stand bare, after a "." in a path or before "=" in a record.
bool isBareKey(const Key& key) {
    if (!key.isString())
        return false;
    const std::string& s = key.string();
    if (s.empty() || (s[0] >= '0' && s[0] <= '9') || !std::all_of(s.begin(), s.end(), isNameChar))
        return false;
    return std::find(reservedWords.begin(), reservedWords.end(), s) == reservedWords.end();
}

// A number that is not finite has no literal of its own; these expressions read back as the same value.
std::string numberText(double n) {
    if (std::isnan(n))
        return "0/0";
    if (std::isinf(n))
        return n < 0 ? "-1/0" : "1/0";
    return formatNumber(n);
}

/// The literal of a number, boolean or string; nothing for other kinds.
std::optional<std::string> plainText(const Value& v) {
    switch (v.kind()) {
    case Kind::Number:
        return numberText(v.asNumber());
    case Kind::Boolean:
        return v.asBool() ? "true" : "false";
    case Kind::String:
        return crumb::quoted(v.asString());
    default:
        return std::nullopt;
    }
}

/// Inside braces a value without a literal (a function, an object) is kept as its text form.
std::string inlineText(const Value& v) {
    if (auto text = plainText(v))
        return *text;
    return crumb::quoted(textForm(v));
}

std::string keyText(const Key& key) {
    if (isBareKey(key))
        return key.string();
    return "[" + *plainText(key.toValue()) + "]";
}

std::string pathStep(const Key& key) {
    return isBareKey(key) ? "." + key.string() : keyText(key);
}

/// The order of the lines, which is also the order of the walk: natural order of "path =", so that a record's
/// own line comes before its fields' lines. Paths equal in natural order ("a7", "a007") go by their bytes,
/// so that a reference never sorts before the line it refers to.
bool pathBefore(const std::string& a, const std::string& b) {
    if (int c = naturalCompare(a + " =", b + " ="))
        return c < 0;
    return a < b;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

void sortNaturally(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(), naturalLess);
}

class LineWriter {
public:
    LineWriter(Log& log, std::optional<int> compactFrom) : log_(log), compactFrom_(compactFrom) {}

    /// The entries in their final order.
    std::vector<std::string> write(const std::string& rootName, const Value& value) {
        pending_.push({rootName, value, 1});
        // Children sort after their parent, so the walk meets the paths in ascending order: the first path at
        // which a shared record is met is the one that sorts first, and the entries come out sorted.
        while (!pending_.empty()) {
            Item item = pending_.top();
            pending_.pop();
            visit(item);
        }
        return std::move(entries_);
    }

private:
    struct Item {
        std::string path;
        Value value;
        int level;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const { return pathBefore(b.path, a.path); }
    };

    void visit(const Item& item) {
        const Record* record = item.value.record();
        if (!record) {
            if (auto text = plainText(item.value))
                entries_.push_back(item.path + " = " + *text);
            return;
        }
        if (auto it = paths_.find(record); it != paths_.end()) {
            entries_.push_back(item.path + " = " + it->second);
            return;
        }
        if (inCompact_.count(record)) {
            illegal(item.value);
            return;
        }
        paths_.emplace(record, item.path);
        if (!record->empty() && isCompact(*record, item.level)) {
            entries_.push_back(item.path + " = " + compactText(*record, ""));
            return;
        }
        entries_.push_back(item.path + " = " + item.path + " or {}");
        for (const auto& [key, value] : *record)
            pending_.push({item.path + pathStep(key), value, item.level + 1});
    }

    bool isCompact(const Record& record, int level) const {
        if (record.serializeHints.compact)
            return *record.serializeHints.compact;
        return compactFrom_ && level >= *compactFrom_;
    }

    bool fitsOnOneLine(const Record& record) const {
        if (!record.serializeHints.allowInline || record.length() > 30)
            return false;
        return std::none_of(record.begin(), record.end(),
                            [](const Record::Entry& e) { return e.value.isRecord() || e.value.isString(); });
    }

    std::string compactText(const Record& record, const std::string& indent) {
        if (record.empty())
            return "{}";
        const std::size_t length = record.length();
        auto numbered = [length](const Key& key) { return key.position() >= 1 && key.position() <= length; };
        if (fitsOnOneLine(record)) {
            std::vector<std::string> items, named;
            for (std::size_t i = 1; i <= length; ++i)
                items.push_back(inlineText(record.at(i)));
            for (const auto& [key, value] : record)
                if (!numbered(key))
                    named.push_back(keyText(key) + "=" + inlineText(value));
            sortNaturally(named);
            items.insert(items.end(), named.begin(), named.end());
            return "{ " + join(items, ", ") + ", }";
        }
        const std::string inner = indent + "\t";
        std::vector<std::string> lines, named;
        for (std::size_t i = 1; i <= length; ++i)
            if (auto text = valueText(record.at(i), inner))
                lines.push_back(inner + *text);
        for (const auto& [key, value] : record)
            if (!numbered(key))
                if (auto text = valueText(value, inner))
                    named.push_back(inner + keyText(key) + " = " + *text);
        sortNaturally(named);
        lines.insert(lines.end(), named.begin(), named.end());
        // Every line may have been left out; braces with a lone comma would not read back.
        if (lines.empty())
            return "{}";
        return "{\n" + join(lines, ",\n") + ",\n" + indent + "}";
    }

    /// A value inside a compact record, or nothing when it must be left out.
    std::optional<std::string> valueText(const Value& value, const std::string& indent) {
        const Record* record = value.record();
        if (!record)
            return inlineText(value);
        if (auto it = paths_.find(record); it != paths_.end())
            return it->second;
        if (!inCompact_.insert(record).second) {
            illegal(value);
            return std::nullopt;
        }
        return compactText(*record, indent);
    }

    void illegal(const Value& record) { log_.error("Error: value marked as 'illegal' (" + textForm(record) + ")"); }

    Log& log_;
    std::optional<int> compactFrom_;
    std::unordered_map<const Record*, std::string> paths_;
    std::unordered_set<const Record*> inCompact_;
    std::vector<std::string> entries_;
    std::priority_queue<Item, std::vector<Item>, Later> pending_;
};

struct Lines {
    bool found = false;
    std::vector<std::string> entries;
};

Lines lines(Log& log, const Record& globals, std::string_view rootName, const Value& value,
            std::optional<int> compactFrom) {
    Value root = value.isNil() ? globals.get(Key(rootName)) : value;
    if (root.isNil()) {
        log.warning("Variable '" + std::string(rootName) + "' does not exist");
        return {};
    }
    return {true, LineWriter(log, compactFrom).write(std::string(rootName), root)};
}

std::optional<int> level(std::optional<int> allowSimpleTablesFrom) {
    if (allowSimpleTablesFrom && *allowSimpleTablesFrom < 0)
        return std::nullopt;
    return allowSimpleTablesFrom;
}

std::string text(const Lines& lines, std::optional<int> compactFrom, std::optional<std::string_view> ending) {
    std::string out = join(lines.entries, "\n");
    if (ending)
        out += *ending;
    else if (compactFrom != 0)
        out += "\n";
    return out;
}

} // namespace

std::string serialize(Log& log, const Record& globals, std::string_view rootName, const Value& value,
                      std::optional<int> allowSimpleTablesFrom, std::optional<std::string_view> ending) {
    auto compactFrom = level(allowSimpleTablesFrom);
    Lines found = lines(log, globals, rootName, value, compactFrom);
    return found.found ? text(found, compactFrom, ending) : "";
}

SerializedTable serializeTable(Log& log, const Record& globals, std::string_view rootName, const Value& value,
                               const std::filesystem::path& file, std::optional<int> allowSimpleTablesFrom) {
    auto compactFrom = level(allowSimpleTablesFrom);
    Lines found = lines(log, globals, rootName, value, compactFrom);
    SerializedTable result{(found.found ? text(found, compactFrom, std::nullopt) : "") + "\n", std::nullopt};
    if (file.empty())
        return result;
    if (found.entries.empty()) {
        // An empty text would wipe out what the file holds.
        result.error = "nothing to write for '" + std::string(rootName) + "'; " + file.string() + " left as it was";
        log.warning(*result.error);
        return result;
    }
    result.error = replaceFile(file, result.text);
    return result;
}

} // namespace crumb
