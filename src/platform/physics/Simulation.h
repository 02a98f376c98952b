// Moves the live bodies and tells the live colliders of their contacts. For the engine's use.
#pragma once

#include <memory>

#include "platform/core/Service.h"

namespace pemby {

class Collider;
class Rigidbody;

/// The scene is the truth: every step copies places and shapes from it, and hands back only how far the bodies moved.
class Simulation : public Service<Simulation> {
public:
    Simulation();
    ~Simulation();

    void Add(Rigidbody& body);
    void Remove(const Rigidbody& body);
    void Add(Collider& collider);
    void Remove(const Collider& collider);

    void Step();

private:
    struct Space;
    std::unique_ptr<Space> space_;
};

}  // namespace pemby
