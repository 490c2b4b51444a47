#pragma once

#include "engine/ResourceId.h"
#include "engine/TextShaper.h"
#include "framework/Record.h"

namespace crumb {

/// A font of the resource lists: how a label or a picture's words are set. The entry gives `family`, `size`,
/// `weight` (a number, or "normal" or "bold"), `color`, `outlineColor`, `outline` (its width) and
/// `lineHeight`; what it leaves out keeps the style's default.
class FontResource {
public:
    FontResource(ResourceId id, const Record& entry);

    const ResourceId& id() const { return id_; }
    const TextStyle& style() const { return style_; }

private:
    ResourceId id_;
    TextStyle style_;
};

} // namespace crumb
