#pragma once

#include "framework/Record.h"

namespace crumb {

/// Empties the records that nothing but `root` keeps, directly or through each other, so that records that
/// hold each other in a cycle are freed with it. A record that anything else still holds keeps its entries,
/// and so does every record it reaches. `root` itself counts as held only by the caller's reference.
void releaseCycles(const RecordPtr& root);

} // namespace crumb
