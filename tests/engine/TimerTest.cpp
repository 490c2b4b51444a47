/*
 * Checks doEvery, which calls a function again and again as the node tree is ticked, with the
 * function's answer deciding what comes next: nothing keeps the period, a number becomes the new
 * one, and false ends the timer. The fixture supplies a function with prepared answers and a clock
 * of its own that moves along with the ticks. Each call is noted with the start of its tick, so
 * the expected times lie one tick before the wait is over. Errors are expected to end the timer as
 * well as to reach whoever ticks the root.
 */
#include <deque>
#include <vector>

#include "NodeFixture.h"
#include "framework/Function.h"

namespace crumb {
namespace {

struct TimerTest : NodeFixture {
    /// A function for the data form that answers the given values in turn (nothing once they run out), and notes
    /// the time of each call.
    FunctionPtr answering(std::vector<Value> answers) {
        // Held through a shared pointer so that copies of the function draw from one queue, and so
        // that the lambda, whose own captures are constant, can still remove answers.
        auto left = std::make_shared<std::deque<Value>>(answers.begin(), answers.end());
        return Function::make("timed", [this, left](Object*, Args) {
            calls.push_back(now);
            if (left->empty())
                return Value();
            Value v = left->front();
            left->pop_front();
            return v;
        });
    }
    void tickTo(Millis end, Millis dt = 10) {
        // The clock moves after the tick, so a call made during the tick from 90 to 100 is noted
        // as 90. It carries on from where it stands: a second tickTo continues the first.
        for (; now < end; now += dt)
            root->tick(dt);
    }
    Millis now = 0;
    std::vector<Millis> calls; ///< the start of the tick in which each call came
};

TEST_F(TimerTest, TheAnswersSetTheWaitBeforeTheNextCall) {
    struct Case {
        const char* what;
        double period;
        std::vector<Value> answers;
        std::vector<Millis> calls;
    };
    // Ticks are 10 long. In the second case 100 is reached in the tick starting at 90, the answer
    // 50 leads to 140, nothing keeps 50 and leads to 190, and 200 leads to 390. In the third, the
    // call at 20 answers 100, and 120 is the end of the tick that starts at 110.
    const Case cases[] = {
        {"the same period", 100, {}, {90, 190, 290, 390}},
        {"a changing period", 100, {Value(50), Value(), Value(200)}, {90, 140, 190, 390}},
        {"0 calls on the next tick", 0, {Value(0), Value(0), Value(100)}, {0, 10, 20, 110, 210, 310}},
        {"false on the first call", 30, {Value(false)}, {20}},
        {"false later", 30, {Value(), Value(false)}, {20, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = 0;
        calls.clear();
        // Most cases leave their timer running, and it would go on adding calls during the next
        // case.
        node->cancelAnimations();
        root->tick(0);
        doEvery(*node, c.period, answering(c.answers));
        tickTo(400);
        EXPECT_EQ(calls, c.calls);
    }
}

// A tick of 100 covers four periods of 25, so ten ticks have to make 40 calls. A timer that called
// at most once per tick would make 10.
TEST_F(TimerTest, ShortPeriodsKeepTheirTimeWithinLongFrames) {
    int count = 0;
    doEvery(*node, 25, [&] {
        ++count;
        return Repeat::same();
    });
    tickTo(1000, 100);
    EXPECT_EQ(count, 40);
}

TEST_F(TimerTest, ANegativePeriodIsAnError) {
    try {
        doEvery(*node, -5, answering({}));
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "doEvery time can't be negative (-5)");
    }
    // The period is checked before the timer is attached, so the refused call leaves nothing
    // running on the node.
    EXPECT_FALSE(node->isAnimating());
}

/// Ticks once, and gives the message of the error that the tick raises.
std::string errorOf(Node& root) {
    try {
        root.tick(10);
    } catch (const ScriptError& e) {
        return e.what();
    }
    // A plain text instead of a failure, so that the caller's comparison shows what was missing.
    return "no error";
}

TEST_F(TimerTest, ANegativeAnswerEndsTheTimerWithThatError) {
    doEvery(*node, 10, answering({Value(-2.5)}));
    EXPECT_EQ(errorOf(*root), "doEvery time can't be negative (-2.5)");
    tickTo(100);
    // errorOf ticks the root without moving the clock, so the failing call is noted at 0. The ten
    // further ticks must not add another.
    EXPECT_EQ(calls, std::vector<Millis>{0});
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(TimerTest, AFailingFunctionIsLoggedRaisedAgainAndNotCalledAgain) {
    int count = 0;
    auto failing = Function::make("failing", [&](Object*, Args) -> Value {
        ++count;
        throw ScriptError("the geese are gone");
    });
    doEvery(*node, 10, failing);
    EXPECT_EQ(errorOf(*root), "the geese are gone");
    // Must hold before the next line reads the first entry. The error is logged once, with
    // "doEvery:" in front, while the raised message stays as it was thrown.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "doEvery:\tthe geese are gone");
    tickTo(100);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(node->isAnimating());
}

TEST_F(TimerTest, AnAnswerOfAnotherKindIsAnError) {
    doEvery(*node, 0, answering({Value(true)}));
    EXPECT_EQ(errorOf(*root), "a doEvery function answers nothing, a number or false, not true");
    tickTo(100);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, CancellingTheNodesAnimationsEndsTheTimer) {
    doEvery(*node, 10, answering({}));
    tickTo(30);
    node->cancelAnimations();
    tickTo(100);
    // The ticks starting at 0, 10 and 20 each made a call before the cancellation.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimerTest, DataReachesItThroughTheClass) {
    // Args is built from a pointer and a length, so the vector has to live until the call returns.
    std::vector<Value> args{Value(20), Value(answering({Value(false)}))};
    EXPECT_TRUE(node->callOperation("doEvery", Args(args.data(), args.size())).isNil());
    tickTo(100);
    EXPECT_EQ(calls, std::vector<Millis>{10});
    std::vector<Value> wrong{Value("soon"), Value(answering({}))};
    EXPECT_THROW(node->callOperation("doEvery", Args(wrong.data(), wrong.size())), ScriptError);
}

} // namespace
} // namespace crumb
