#pragma once

#include <functional>
#include <optional>

#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/Record.h"

namespace crumb {

/// What a spawn reads of the level.
struct SpawnLevel {
    RecordPtr customerList; ///< entries with `weight`, `base`, optional `gender` and customer fields
    RecordPtr placeChances; ///< place to weight; "table" 50 and "counter" 50 when absent
    RecordPtr entrances;    ///< points where groups come in; none: (512, 300)
    int maxTableGroupSize = 0;
    std::optional<int> maxDiscoGroupSize;
    int tableOrderSize = 4;
    int counterOrderSize = 2;
    int orderSteps = 1;
    std::int64_t startMood = 3;
    std::function<RecordPtr()> discoStep; ///< the one order step of a disco group, when the level has one
};

/// Makes the descriptor of a customer group from a spawn record: where it enters, its place, its customers
/// (one draw of the customer list for the whole group, unless the record names them), their genders and
/// names, its start mood and the size of its order. `groupNumber` is the group's count in the level, from 1.
RecordPtr makeGroupDescriptor(const Record& spawn, const SpawnLevel& level, int groupNumber, Random& random, Log& log);

} // namespace crumb
