// The messages with which a game starts and stops whatever moves in it.
#pragma once

namespace pemby {

/// Sent to an object and all below it: `stage.Broadcast(&IMoving::MoveStart)`.
class IMoving {
public:
    virtual void MoveStart() = 0;
    virtual void MoveStop() = 0;

protected:
    ~IMoving() = default;
};

}  // namespace pemby
