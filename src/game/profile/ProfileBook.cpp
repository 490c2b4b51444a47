/*
 * Converts the whole book of players and settings to JSON and back. Writing trusts the values in
 * memory, while reading checks the presence, kind and range of each member it uses, along with
 * rules that span members, such as unique names. Reading goes through Fields, whose checks throw
 * Bad at the first problem; bookFromJson catches it, so a caller gets either a complete book or
 * none. Both directions must agree on member names and limits, or a saved book will not load
 * again.
 */
#include "game/profile/ProfileBook.h"

#include <cmath>

#include "game/profile/PlayerName.h"

namespace crumb {

namespace {

// JSON numbers are doubles here, which hold whole numbers exactly up to 2^53, about 9 * 10^15.
// Counts within this limit therefore survive saving and loading unchanged.
constexpr std::int64_t kMostCount = 1'000'000'000'000; // more than any game can reach
constexpr std::size_t kLongestHint = 200;

// Works for sets of numbers and of texts alike; the items come out in the set's sorted order.
template <class Set>
JsonValue listOf(const Set& items) {
    JsonValue out(JsonValue::Array{});
    for (const auto& item : items)
        out.push(JsonValue(item));
    return out;
}

// Writes the members that playerFromJson requires. A field added to one of the two has to be added
// to the other, with a range that admits every value the game can produce.
JsonValue playerToJson(const PlayerProfile& p) {
    JsonValue o = JsonValue::object();
    o.add("name", p.name);
    o.add("difficulty", p.difficulty);
    o.add("fineTuning", p.fineTuning);
    o.add("daysWonInARow", p.daysWonInARow);
    o.add("daysLostInARow", p.daysLostInARow);
    o.add("currentLevel", p.currentLevel);
    o.add("furthestLevel", p.furthestLevel);
    o.add("credits", static_cast<double>(p.credits));
    o.add("miceFound", p.miceFound);
    // The reference leads to the list inside `o`, and the list is filled before `o` gets its next
    // member. The upgrades below are handled the same way.
    JsonValue& days = o.add("days", JsonValue(JsonValue::Array{}));
    for (const auto& [level, r] : p.days) {
        JsonValue d = JsonValue::object();
        d.add("level", level);
        d.add("best", static_cast<double>(r.best));
        d.add("won", r.won);
        d.add("expert", r.expert);
        d.add("noneLost", r.noneLost);
        d.add("eventWon", r.eventWon);
        days.push(std::move(d));
    }
    JsonValue& upgrades = o.add("upgrades", JsonValue(JsonValue::Array{}));
    for (const auto& [restaurant, bought] : p.upgrades) {
        JsonValue u = JsonValue::object();
        u.add("restaurant", restaurant);
        u.add("bought", listOf(bought));
        upgrades.push(std::move(u));
    }
    o.add("memoriesCaptured", listOf(p.memoriesCaptured));
    o.add("memoriesMissed", listOf(p.memoriesMissed));
    o.add("collectibles", listOf(p.collectibles));
    o.add("hintsNeverShown", listOf(p.hintsNeverShown));
    o.add("trophiesWon", listOf(p.trophiesWon));
    JsonValue& stats = o.add("statistics", JsonValue::object());
    // Statistics are stored by name, not by position, so the order of the enumeration may change
    // without altering the meaning of saved books.
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const auto s = static_cast<Statistic>(i);
        stats.add(std::string(statisticName(s)), static_cast<double>(p.statistics.get(s)));
    }
    return o;
}

// Carries the reason for a refusal from any depth of reading up to bookFromJson, which is the
// place that catches it.
struct Bad {
    std::string why;
};

/// The members of one object, read with their kinds and ranges checked.
class Fields {
public:
    // Keeps a pointer to the value, not a copy, so the JSON must outlive this object. `where`
    // opens each failure message, as in "player 2 has no credits".
    Fields(const JsonValue& v, std::string where) : where_(std::move(where)) {
        if (!v.isObject())
            fail("is no object");
        object_ = &v;
    }

    // Never returns, which is why the readers below can use a pointer right after testing it.
    [[noreturn]] void fail(const std::string& what) const { throw Bad{where_ + " " + what}; }

    // A missing member is a failure; there are no default values.
    const JsonValue& member(std::string_view key) const {
        const JsonValue* v = object_->find(key);
        if (!v)
            fail("has no " + std::string(key));
        return *v;
    }

    std::int64_t integer(std::string_view key, std::int64_t lo, std::int64_t hi) const {
        return wholeIn(member(key), lo, hi, key);
    }
    std::int64_t wholeIn(const JsonValue& v, std::int64_t lo, std::int64_t hi, std::string_view what) const {
        const double* n = v.number();
        // The range is tested before the cast, since converting a double that does not fit is
        // undefined. 3.0 is read as 3, while 2.5 differs from its floor 2 and is refused.
        if (!n || *n != std::floor(*n) || *n < static_cast<double>(lo) || *n > static_cast<double>(hi))
            fail(std::string(what) + " is no whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return static_cast<std::int64_t>(*n);
    }
    double fraction(std::string_view key) const {
        const double* n = member(key).number();
        if (!n || *n < 0 || *n > 1)
            fail(std::string(key) + " is no fraction from 0 to 1");
        return *n;
    }
    bool boolean(std::string_view key) const {
        const bool* b = member(key).boolean();
        if (!b)
            fail(std::string(key) + " is no boolean");
        return *b;
    }
    std::string text(std::string_view key, std::size_t longest) const { return textOf(member(key), longest, key); }
    std::string textOf(const JsonValue& v, std::size_t longest, std::string_view what) const {
        const std::string* s = v.string();
        // The limit counts bytes, not characters.
        if (!s || s->size() > longest)
            fail(std::string(what) + " is no text of at most " + std::to_string(longest) + " bytes");
        return *s;
    }
    const JsonValue::Array& list(std::string_view key) const {
        const JsonValue::Array* a = member(key).array();
        if (!a)
            fail(std::string(key) + " is no list");
        return *a;
    }
    std::set<int> numbers(std::string_view key, int lo, int hi) const {
        std::set<int> out;
        // A repeated number is refused, not silently merged. The bounds are ints, so the cast
        // cannot lose anything.
        for (const JsonValue& v : list(key))
            if (!out.insert(static_cast<int>(wholeIn(v, lo, hi, key))).second)
                fail(std::string(key) + " holds a number twice");
        return out;
    }
    std::set<std::string, std::less<>> texts(const JsonValue::Array& items, std::size_t longest,
                                             std::string_view what) const {
        std::set<std::string, std::less<>> out;
        for (const JsonValue& v : items)
            if (!out.insert(textOf(v, longest, what)).second)
                fail(std::string(what) + " holds a text twice");
        return out;
    }

private:
    std::string where_;
    const JsonValue* object_ = nullptr;
};

// `index` counts from 0, but messages count from 1.
PlayerProfile playerFromJson(const JsonValue& v, const BookLimits& limits, std::size_t index) {
    const Fields f(v, "player " + std::to_string(index + 1));
    PlayerProfile p;
    // The limit is 4 * 20 * 8 = 640 bytes: room for 20 characters of eight code points each, at
    // four bytes apiece.
    p.name = f.text("name", 4 * kLongestName * 8);
    // A stored name must come through cleaning unchanged: " Ann" would become "Ann", so it is
    // refused.
    if (p.name.empty() || cleanPlayerName(p.name) != p.name)
        f.fail("has a name that the game would not give");
    p.difficulty = static_cast<int>(f.integer("difficulty", 0, PlayerProfile::kDifficulties - 1));
    p.fineTuning = f.fraction("fineTuning");
    p.daysWonInARow = static_cast<int>(f.integer("daysWonInARow", 0, 1'000'000));
    p.daysLostInARow = static_cast<int>(f.integer("daysLostInARow", 0, 1'000'000));
    // One past the last level means that the campaign is over: with 50 levels, 51 is accepted.
    p.currentLevel = static_cast<int>(f.integer("currentLevel", 1, limits.levels + 1));
    // Must be read after currentLevel, which is its lower bound: the furthest level can't lie
    // behind the current one.
    p.furthestLevel = static_cast<int>(f.integer("furthestLevel", p.currentLevel, limits.levels + 1));
    p.credits = f.integer("credits", 0, kMostCount);
    p.miceFound = static_cast<int>(f.integer("miceFound", 0, 1'000'000));
    for (const JsonValue& d : f.list("days")) {
        const Fields day(d, "a day");
        const std::string level = day.text("level", 200);
        DayResult r{day.integer("best", 0, kMostCount), day.boolean("won"), day.boolean("expert"),
                    day.boolean("noneLost"), day.boolean("eventWon")};
        // emplace leaves an existing entry alone and reports it, so a second result for the same
        // level is noticed instead of being lost.
        if (!p.days.emplace(level, r).second)
            f.fail("has a day twice");
    }
    for (const JsonValue& u : f.list("upgrades")) {
        const Fields upgrade(u, "an upgrade list");
        const int restaurant = static_cast<int>(upgrade.integer("restaurant", 0, PlayerProfile::kRestaurants));
        if (!p.upgrades.emplace(restaurant, upgrade.texts(upgrade.list("bought"), 100, "bought")).second)
            f.fail("has a restaurant's upgrades twice");
    }
    p.memoriesCaptured = f.numbers("memoriesCaptured", 1, PlayerProfile::kMemories);
    p.memoriesMissed = f.numbers("memoriesMissed", 1, PlayerProfile::kMemories);
    // Upholds the rule that capturedMemory and missedMemory keep during play.
    for (int m : p.memoriesMissed)
        if (p.memoriesCaptured.contains(m))
            f.fail("has a memory both captured and missed");
    p.collectibles = f.numbers("collectibles", 1, PlayerProfile::kCollectibles);
    p.hintsNeverShown = f.texts(f.list("hintsNeverShown"), kLongestHint, "hintsNeverShown");
    p.trophiesWon = f.numbers("trophiesWon", 1, limits.trophies);
    const Fields stats(f.member("statistics"), "the statistics");
    // Every statistic has to be present. Adding or renaming one makes books saved without that
    // name unreadable unless this loop allows for it.
    for (std::size_t i = 0; i < kStatisticCount; ++i) {
        const auto s = static_cast<Statistic>(i);
        p.statistics.set(s, stats.integer(statisticName(s), 0, kMostCount));
    }
    return p;
}

} // namespace

JsonValue bookToJson(const ProfileBook& book, std::string_view version) {
    JsonValue o = JsonValue::object();
    o.add("version", std::string(version));
    JsonValue& settings = o.add("settings", JsonValue::object());
    settings.add("soundVolume", book.settings.soundVolume);
    settings.add("musicVolume", book.settings.musicVolume);
    settings.add("fullScreen", book.settings.fullScreen);
    settings.add("showHints", book.settings.showHints);
    // An index into the players, so their order below must stay that of the book; -1 stands for no
    // current player.
    o.add("currentPlayer", book.current);
    JsonValue& players = o.add("players", JsonValue(JsonValue::Array{}));
    for (const PlayerProfile& p : book.players)
        players.push(playerToJson(p));
    return o;
}

// On failure the result is empty and `why`, if given, receives the reason; on success `why` is
// left untouched.
std::optional<ProfileBook> bookFromJson(const JsonValue& json, const BookLimits& limits, std::string* why) {
    try {
        const Fields f(json, "the profile");
        ProfileBook book;
        const Fields s(f.member("settings"), "the settings");
        book.settings = {s.fraction("soundVolume"), s.fraction("musicVolume"), s.boolean("fullScreen"),
                         s.boolean("showHints")};
        const auto& players = f.list("players");
        if (players.size() > limits.players)
            f.fail("has too many players");
        for (std::size_t i = 0; i < players.size(); ++i) {
            PlayerProfile p = playerFromJson(players[i], limits, i);
            // Compares with the players already accepted, which covers each pair once. "Ann" and
            // "ann" count as one name.
            for (const PlayerProfile& other : book.players)
                if (sameName(other.name, p.name))
                    f.fail("has two players of one name");
            book.players.push_back(std::move(p));
        }
        // With three players the range is -1 to 2; with none, only -1 passes. The size is made
        // signed before the subtraction, as an unsigned 0 - 1 would wrap around.
        book.current = static_cast<int>(f.integer("currentPlayer", -1, static_cast<std::int64_t>(players.size()) - 1));
        return book;
    } catch (const Bad& bad) {
        if (why)
            *why = bad.why;
        return std::nullopt;
    }
}

} // namespace crumb
