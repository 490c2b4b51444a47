#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "framework/Environment.h"
#include "framework/Log.h"

namespace crumb {
namespace {

// The game's scene files, read as data. The builder plays a tree number that names no task as nothing, with a
// warning, and never plays a task that the tree leaves out, so both would only show as a scene gone quiet.

/// Every list index that the tree holds, at any depth, with the number of times it stands there.
void countLeaves(const Record& tree, std::map<double, int>& leaves) {
    for (std::size_t i = 1, n = tree.length(); i <= n; ++i) {
        const Value item = tree.at(i);
        if (const Record* group = item.record())
            countLeaves(*group, leaves);
        else
            ++leaves[item.asNumber(-1)];
    }
}

std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& item :
         std::filesystem::directory_iterator(std::filesystem::path(CRUMBELLA_DATA) / "script" / "animations"))
        if (item.path().extension() == ".desc")
            files.push_back("script/animations/" + item.path().stem().string());
    return files;
}

TEST(SceneFilesTest, EveryTaskIsPlayedOnceAndEveryEntryIsFoundByItsOwnId) {
    const std::vector<std::string> files = sceneFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        RecordingLog log;
        Environment env{log, {CRUMBELLA_DATA, "English", true}};
        env.dofile(file, true);
        const Record* scenes = env.global("animationsDesc").record();
        ASSERT_TRUE(scenes) << file;
        std::set<std::string> ids;
        for (const auto& [key, value] : *scenes) {
            const Record* entry = value.record();
            ASSERT_TRUE(entry && key.isNumber()) << file;
            const std::string id = entry->get(Key("id")).asString();
            const std::string where = file + " " + id;
            EXPECT_TRUE(ids.insert(id).second) << where << ": a second entry of this id is never played";
            EXPECT_EQ(entry->get(Key("idx")).asNumber(-1), key.number()) << where;
            EXPECT_EQ(entry->get(Key("class")).asString(), "TasksAnimation") << where;
            const Record* list = entry->get(Key("list")).record();
            const Record* tree = entry->get(Key("tree")).record();
            ASSERT_TRUE(list && tree) << where;
            std::map<double, int> leaves;
            countLeaves(*tree, leaves);
            for (const auto& [index, times] : leaves) {
                EXPECT_TRUE(list->has(Key(index))) << where << ": the tree names no task " << index;
                EXPECT_EQ(times, 1) << where << ": task " << index << " stands in the tree " << times << " times";
            }
            for (const auto& [index, task] : *list) {
                EXPECT_TRUE(index.isNumber() && leaves.contains(index.number()))
                    << where << ": task " << index.toValue().asNumber(-1) << " is never played";
                EXPECT_FALSE(task.record() && task.record()->get(Key("class")).asString().empty())
                    << where << ": task without a class";
            }
        }
    }
}

} // namespace
} // namespace crumb
