#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace game {

class Platform;

/// Platforms in course order. A level hands its own list to the queue, which
/// shortens it as the ball moves on, so the list is shared, not copied.
using PlatformList = std::vector<platform::Ref<Platform>>;

/// How a course begins in either mode; the queue and the level manager each
/// implement it. The game starter calls the queue, the score hub (which has the
/// same two calls, without a list) and the level manager, in that order.
class IModeVariations {
public:
    virtual ~IModeVariations() = default;

    /// An endless game begins.
    virtual void StartEndlessGame() = 0;
    /// A story game begins on `platforms` (only the queue uses the list; the
    /// level manager may be handed none).
    virtual void StartLevelGame(std::shared_ptr<PlatformList> platforms) = 0;
};

}  // namespace game
