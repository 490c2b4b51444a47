#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/Environment.h"
#include "framework/Json.h"
#include "framework/RecordCycles.h"
#include "framework/SameTree.h"
#include "framework/Serialize.h"
#include "framework/TextForm.h"

namespace crumb {
namespace {

/// Random record trees with every kind of key and value the writers meet.
class TreeMaker {
public:
    struct Shape {
        bool share = false;  ///< records in two places, and records that hold an ancestor
        bool hints = false;  ///< records that choose their own layout
        bool utf8 = false;   ///< strings of well-formed UTF-8 only
        bool json = false;   ///< each record a list or a map of names, as JSON has them
        bool finite = false; ///< no infinities or NaN
    };

    TreeMaker(unsigned seed, Shape shape) : rng_(seed), shape_(shape) {}

    RecordPtr tree() { return record(4); }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    std::string text() {
        static const std::vector<std::string> pieces = {"a",
                                                        "Z",
                                                        "7",
                                                        "_",
                                                        " ",
                                                        "\"",
                                                        "\\",
                                                        "\n",
                                                        "\r",
                                                        "\t",
                                                        std::string(1, '\0'),
                                                        "]",
                                                        "[[",
                                                        "]]",
                                                        "--",
                                                        "=",
                                                        "..",
                                                        "'",
                                                        "\xc3\xa9",
                                                        "\xe2\x82\xac",
                                                        "\xf0\x9f\x8d\xb0",
                                                        "end",
                                                        "\\000",
                                                        "\x7f"};
        static const std::vector<std::string> stray = {"\xff", "\x80", "\xc3", "\xed\xa0\x80"};
        std::string s;
        for (std::size_t n = pick(7); n > 0; --n)
            s += !shape_.utf8 && pick(6) == 0 ? stray[pick(stray.size())] : pieces[pick(pieces.size())];
        return s;
    }

    double number() {
        static const double forms[] = {
            0,      1,       -5,   100,   0.5,     -0.25, 1.0 / 3, 1e20, 1e-5, 1e14, 1e13, -1e-300, 123456789012345.0,
            2.5e-7, 3.14159, -0.0, 1e308, 4.9e-324};
        double n =
            pick(3) == 0 ? std::uniform_real_distribution<double>(-1e6, 1e6)(rng_) : forms[pick(std::size(forms))];
        if (!shape_.finite && pick(20) == 0) {
            static const double odd[] = {std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(), std::nan("")};
            return odd[pick(3)];
        }
        // The writer keeps 14 significant digits; a number of more would read back as another.
        return std::strtod(formatNumber(n).c_str(), nullptr);
    }

    Key key() {
        static const char* names[] = {"end",  "while", "nil", "class", "a b",  "",   "9a",   "x",
                                      "list", "idx",   "_u",  "a7",    "a007", "aB", "tree", "shift1_10"};
        if (shape_.json || pick(3) == 0)
            return pick(2) ? Key(names[pick(std::size(names))]) : Key(text());
        switch (pick(3)) {
        case 0:
            return Key(static_cast<double>(1 + pick(6)));
        case 1:
            return Key(number());
        default:
            return Key(pick(2) == 0);
        }
    }

    Value value(int depth) {
        switch (pick(depth > 0 ? 6 : 4)) {
        case 0:
            return number();
        case 1:
            return text();
        case 2:
            return pick(2) == 0;
        case 3:
            return Value(static_cast<double>(pick(40)));
        case 4:
            if (shape_.share && !made_.empty())
                return made_[pick(made_.size())];
            return record(depth - 1);
        default:
            return record(depth - 1);
        }
    }

    RecordPtr record(int depth) {
        auto r = Record::make();
        made_.push_back(r);
        const bool list = pick(2) == 0;
        if (list)
            for (std::size_t n = pick(8); n > 0; --n)
                r->push_back(value(depth));
        for (std::size_t n = list && shape_.json ? 0 : pick(5); n > 0; --n) {
            // Every record made stays in the tree: one left out could hold on to it through a cycle.
            Key k = key();
            if ((k.isNumber() && std::isnan(k.number())) || r->has(k))
                continue;
            r->set(k, value(depth));
        }
        if (shape_.hints && pick(4) == 0) {
            if (pick(2) == 0)
                r->serializeHints.compact = pick(2) == 0;
            r->serializeHints.allowInline = pick(3) != 0;
        }
        return r;
    }

    std::mt19937 rng_;
    Shape shape_;
    std::vector<RecordPtr> made_;
};

struct SerializeRoundTripTest : ::testing::Test {
    /// The value that the text builds as the global "root".
    Value readBack(const std::string& text) {
        Environment env(log, {CRUMBELLA_TEST_DATA});
        env.runText(text, "roundtrip");
        return env.global("root");
    }

    /// `again`: the tree's layout lies in the text alone (hints belong to a record's class and do not read back).
    std::string expectRoundTrip(const RecordPtr& tree, std::optional<int> level, unsigned seed, bool again = true) {
        const std::string text = serialize(log, Record(), "root", tree, level);
        if (!log.lines.empty())
            ADD_FAILURE() << "seed " << seed << ": " << log.lines.front().text << "\n" << text;
        Value back;
        try {
            back = readBack(text);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << seed << ": " << e.what() << "\n" << text;
        }
        EXPECT_TRUE(sameTree(back, tree)) << "seed " << seed << "\n" << text;
        // Written again, the tree gives the same text: formatting a formatted file changes nothing.
        if (again) {
            EXPECT_EQ(serialize(log, Record(), "root", back, level), text) << "seed " << seed;
        }
        releaseCycles(back.recordPtr());
        releaseCycles(tree);
        return text;
    }

    RecordingLog log;
};

TEST_F(SerializeRoundTripTest, ExpandedTreesWithSharedRecordsReadBackUnchanged) {
    int references = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // Made apart, so that the maker holds none of its records when the test lets go of them.
        RecordPtr tree = TreeMaker(seed, {.share = true}).tree();
        std::string text = expectRoundTrip(tree, std::nullopt, seed);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            references += line.find(" = root") != std::string::npos && !line.ends_with(" or {}");
    }
    // The trees share enough for the order of references to matter.
    EXPECT_GT(references, 300);
}

TEST_F(SerializeRoundTripTest, CompactTreesReadBackUnchanged) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const bool hints = seed / 6 % 2 == 0;
        expectRoundTrip(TreeMaker(seed, {.hints = hints}).tree(), static_cast<int>(seed % 6), seed, !hints);
    }
}

/// The tree as JSON, built without the writer: what its text must parse to.
nlohmann::json expectedJson(const Value& v) {
    if (const Record* r = v.record()) {
        nlohmann::json out = r->size() == r->length() ? nlohmann::json::array() : nlohmann::json::object();
        for (const auto& [key, value] : *r)
            if (out.is_array())
                out.push_back(expectedJson(value));
            else
                out[key.string()] = expectedJson(value);
        return out;
    }
    if (v.isNumber())
        return std::isfinite(v.asNumber()) ? nlohmann::json(v.asNumber()) : nlohmann::json(nullptr);
    if (v.isString())
        return v.asString();
    return v.asBool();
}

TEST_F(SerializeRoundTripTest, JsonTextIsAcceptedAndHoldsTheTree) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const bool utf8 = seed % 2 == 0;
        auto tree = TreeMaker(seed, {.utf8 = utf8, .json = true}).tree();
        for (bool whitespace : {false, true}) {
            auto text = serializeToJSON(tree, whitespace);
            ASSERT_TRUE(text);
            ASSERT_TRUE(nlohmann::json::accept(*text)) << "seed " << seed << "\n" << *text;
            if (utf8) {
                EXPECT_EQ(nlohmann::json::parse(*text), expectedJson(tree)) << "seed " << seed;
            }
        }
    }
}

} // namespace
} // namespace crumb
