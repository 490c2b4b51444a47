#pragma once

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "game/tasks/Task.h"

namespace crumb {

/// A task that writes its `comment` into a diary when it starts and ends, and runs for its duration.
class DiaryTask : public Task {
public:
    static void bind(Classes& classes, std::vector<std::string>& diary) {
        classes.derive<DiaryTask>("DiaryTask", "ScriptTask").field("instant", &DiaryTask::instant);
        diary_ = &diary;
    }
    std::optional<bool> start() override {
        diary_->push_back("+" + comment);
        return !instant;
    }
    void finish() override { diary_->push_back("-" + comment); }
    void skip() override { diary_->push_back("skip " + comment); }
    bool instant = false;

private:
    static inline std::vector<std::string>* diary_ = nullptr;
};

} // namespace crumb
