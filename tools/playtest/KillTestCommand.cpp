/*
 * Checks that a save survives a kill at any moment. Each round forks a child that saves a rising
 * count and reports it through a pipe after each save; the parent kills it, loads the folder and
 * compares the loaded count with the last report. The folder is kept between rounds, so each child
 * carries on from what the killed one left. The first fault ends the run.
 */
#include "KillTestCommand.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <thread>

#include "DumpJson.h"
#include "RigOptions.h"
#include "framework/Random.h"
#include "game/profile/Profiles.h"

namespace crumb::playtest {

namespace {

constexpr const char* kVersion = "11.1";
constexpr const char* kDay = "script/shifts/shift1_1.desc";
/// How long after its first save the child may still live, at the most.
constexpr int kLongestLifeMicros = 4000;

/// The child: saves a growing count for ever, telling the parent each count that was saved.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int report) {
    Profiles profiles(folder, kVersion);
    // Only a folder without a player gets a new one; later rounds load the existing player. The
    // exit codes 3, 4 and 5 tell the parent which step failed.
    if (!profiles.current() && profiles.addPlayer("Nolla", 1))
        ::_exit(3);
    PlayerProfile& p = *profiles.current();
    for (;;) {
        // The same count goes into three places, so a file that holds parts of two saves shows up
        // as numbers that differ.
        ++p.credits;
        p.days[kDay].best = p.credits;
        p.statistics.set(Statistic::GroupsServed, p.credits);
        if (!profiles.save())
            ::_exit(4);
        const std::int64_t saved = p.credits;
        if (::write(report, &saved, sizeof saved) != sizeof saved)
            ::_exit(5);
    }
}

// A `lastReported` of -1 means that no save was ever reported.
struct Round {
    std::int64_t lastReported = -1;
    int status = 0;
};

Round killOne(const std::filesystem::path& folder, Random& random) {
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("no fork");
    if (child == 0) {
        ::close(fds[0]);
        // Never returns, so the child cannot run on into the parent's code below.
        saveForever(folder, fds[1]);
    }
    ::close(fds[1]);
    Round round;
    std::int64_t value = 0;
    // Once it saves, it dies at a random moment of its saving.
    if (::read(fds[0], &value, sizeof value) == sizeof value)
        round.lastReported = value;
    std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, kLongestLifeMicros)));
    ::kill(child, SIGKILL);
    ::waitpid(child, &round.status, 0);
    // Reports written before the kill are still in the pipe and are drained here to find the last.
    // The loop ends only because the parent closed its own writing end; otherwise the read would
    // wait for ever.
    while (::read(fds[0], &value, sizeof value) == sizeof value)
        round.lastReported = value;
    ::close(fds[0]);
    return round;
}

} // namespace

CLI::App* addKillTestCommand(CLI::App& app, KillTestRequest& request) {
    CLI::App* command = app.add_subcommand("kill-test", "kills the game while it saves, and loads what it left");
    command->add_option("--save-dir", request.saveDir, "the folder to save in (emptied first)")->required();
    command->add_option("--kills", request.kills, "how many times")->check(CLI::Range(1, 100000));
    command->add_option("--seed", request.seed, "chooses the moments");
    return command;
}

int killTest(const KillTestRequest& request) {
    std::filesystem::remove_all(request.saveDir);
    // The seed fixes the delays, but where in a save the kill lands still depends on the system's
    // scheduling.
    Random random(request.seed);
    std::int64_t loaded = 0;
    int lost = 0;
    nlohmann::ordered_json line;
    for (int n = 1; n <= request.kills; ++n) {
        const Round round = killOne(request.saveDir, random);
        std::string fault;
        // A child that left by itself, say with code 3, was not ended by a signal and is reported
        // as a fault.
        if (!WIFSIGNALED(round.status) || round.lastReported < 0)
            fault = "the child did not save before it was killed (status " + std::to_string(round.status) + ")";
        Profiles profiles(request.saveDir, kVersion);
        const PlayerProfile* p = profiles.current();
        // After a report of 41, both 41 and 42 are right: the child may die before the next save
        // takes hold, or after it but before reporting it. A 40 would mean that a finished save
        // was lost.
        const std::int64_t now = p ? p->credits : -1;
        if (fault.empty() && !profiles.messages().empty())
            fault = profiles.messages().front().text + ": " + profiles.messages().front().detail;
        else if (fault.empty() && (!p || now < round.lastReported || now > round.lastReported + 1))
            fault = "loaded " + std::to_string(now) + " after the save of " + std::to_string(round.lastReported);
        else if (fault.empty() && (p->result(kDay)->best != now || p->statistics.get(Statistic::GroupsServed) != now))
            fault = "a save mixes two moments";
        if (!fault.empty()) {
            line["kill"] = n;
            line["fault"] = fault;
            std::cout << dumpLine(line) << std::endl;
            return contentAtFault;
        }
        lost += now == round.lastReported ? 1 : 0;
        // The count runs on from round to round, so the last one loaded stands for the saves of
        // the whole run.
        loaded = now;
    }
    line["kills"] = request.kills;
    line["saves"] = loaded;
    line["savesUnderWayLost"] = lost;
    line["ok"] = true;
    std::cout << dumpLine(line) << std::endl;
    return ok;
}

} // namespace crumb::playtest
