#include "platform/physics/Simulation.h"

#include <box2d/box2d.h>

#include <map>
#include <set>

#include "platform/physics/Collider.h"
#include "platform/physics/Hull.h"

namespace pemby {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// The inertia of a body of mass 1 that contacts may turn: about that of a disc one unit across.
constexpr float kInertia = 0.125f;
/// A shape whose points have moved less than this on its body is the same shape, less rounding.
constexpr float kSameWithin = 1e-4f;
/// World units beyond which a place or a speed can only be a mistake, and one that Box2D would abort on.
constexpr float kFarthest = 1e6f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox(b2Vec2 v) {
    return {v.x, v.y};
}

bool Sane(Vec2 v) {
    return std::abs(v.x) < kFarthest && std::abs(v.y) < kFarthest;
}

bool Alike(const Shape& a, const Shape& b) {
    const auto near = [](Vec2 p, Vec2 q) { return Dot(p - q, p - q) < kSameWithin * kSameWithin; };
    return std::abs(a.radius - b.radius) < kSameWithin && std::ranges::equal(a.points, b.points, near);
}

/// Cuts a convex outline into a fan of pieces with no more corners than Box2D takes. They are filled in by hand,
/// because `b2PolygonShape::Set` aborts on the slivers that a shape passes through as it is scaled to nothing.
std::vector<b2PolygonShape> Pieces(const std::vector<Vec2>& hull) {
    std::vector<b2PolygonShape> pieces;
    for (size_t first = 1; first + 1 < hull.size(); first += b2_maxPolygonVertices - 2) {
        b2PolygonShape& piece = pieces.emplace_back();
        piece.m_count = int(std::min<size_t>(b2_maxPolygonVertices, hull.size() - first + 1));
        for (int i = 0; i < piece.m_count; ++i) piece.m_vertices[i] = ToBox(hull[i == 0 ? 0 : first + size_t(i) - 1]);
        for (int i = 0; i < piece.m_count; ++i) {
            piece.m_normals[i] = b2Cross(piece.m_vertices[(i + 1) % piece.m_count] - piece.m_vertices[i], 1.0f);
            piece.m_normals[i].Normalize();
        }
    }
    return pieces;
}

/// A `Rigidbody` in Box2D. It is always dynamic, since a sensor reports only if one of two bodies is. It starts every
/// step unturned: its object's turn is in its shapes, like the scale, which a Box2D body cannot have.
struct Body {
    Rigidbody* owner = nullptr;
    b2Body* body = nullptr;
    Vec2 start;

    Vec2 FreeAxes() const { return {owner->freezeX ? 0.0f : 1.0f, owner->freezeY ? 0.0f : 1.0f}; }

    void Place() {
        if (const Vec2 position = owner->Object().Position(); Sane(position)) start = position;
        body->SetTransform(ToBox(start), 0);
    }

    /// After the shapes, since taking one off a body resets its mass.
    void Launch() const {
        const b2MassData mass{owner->mass, {0, 0}, owner->freezeRotation ? 0 : owner->mass * kInertia};
        body->SetMassData(&mass);
        body->SetGravityScale(owner->freezeY ? 0 : owner->gravityScale);
        body->SetLinearVelocity(ToBox(Sane(owner->velocity) ? owner->velocity * FreeAxes() : Vec2{}));
        body->SetAngularVelocity(Radians(owner->angularVelocity));
    }

    /// By the difference, so that a body also goes along with a body above it.
    void HandBack() const {
        GameObject& object = owner->Object();
        const Vec2 moved = (FromBox(body->GetPosition()) - start) * FreeAxes();
        if (moved != Vec2{}) object.SetPosition(object.Position() + moved);
        owner->velocity = FromBox(body->GetLinearVelocity()) * FreeAxes();
        if (!owner->freezeRotation) owner->angularVelocity = Degrees(body->GetAngularVelocity());
        if (body->GetAngle() == 0) return;
        const bool mirrored = object.Parent() && object.Parent()->WorldMatrix().Determinant() < 0;
        object.rotation += Degrees(mirrored ? -body->GetAngle() : body->GetAngle());
    }
};

/// Numbers the colliders in the order in which they came on; one that comes on again is a new one.
using Serial = std::uintptr_t;

/// A `Collider` in Box2D.
struct Fixtures {
    Collider* owner = nullptr;
    b2Body* body = nullptr;
    Shape shape;  ///< Around the body's origin.
    bool isTrigger = true;
    std::vector<b2Fixture*> pieces;

    void Clear() {
        for (b2Fixture* piece : std::exchange(pieces, {})) body->DestroyFixture(piece);
        body = nullptr;
    }

    void Follow(b2Body& carrier, Serial serial) {
        Shape now = owner->WorldShape();
        for (Vec2& point : now.points) point -= FromBox(carrier.GetPosition());
        if (!std::ranges::all_of(now.points, Sane) || !(now.radius < kFarthest)) now = {};
        if (body == &carrier && isTrigger == owner->isTrigger && Alike(shape, now)) return;
        Clear();
        body = &carrier;
        shape = std::move(now);
        isTrigger = owner->isTrigger;
        if (shape.radius > 0) {
            b2CircleShape circle;
            circle.m_p = ToBox(shape.points.front());
            circle.m_radius = shape.radius;
            AddPiece(circle, serial);
        }
        for (const b2PolygonShape& piece : Pieces(ConvexHull(shape.points))) AddPiece(piece, serial);
    }

    void AddPiece(const b2Shape& piece, Serial serial) {
        b2FixtureDef def;
        def.shape = &piece;
        def.isSensor = isTrigger;
        def.friction = kFriction;
        def.userData.pointer = serial;
        pieces.push_back(body->CreateFixture(&def));
    }
};

using Pair = std::pair<Serial, Serial>;

struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    void Raise(Event<Collider&> Collider::*event) const {
        for (const auto& [to, other] : {std::pair(first, second), std::pair(second, first)}) {
            if (!to || !other) return;
            Collider& receiver = *to;
            Collider& subject = *other;
            receiver.Guarded([&] { (receiver.*event).Raise(subject); });
        }
    }
};

}  // namespace

struct Simulation::Space {
    b2World world{{0, -kGravity}};
    b2Body* ground = NewBody(b2_staticBody);  ///< Carries the colliders that have no body.
    std::vector<Body> bodies;
    std::map<Serial, Fixtures> colliders;
    Serial lastSerial = 0;
    std::map<Pair, Contact> contacts;  ///< Those that have been told of.

    b2Body* NewBody(b2BodyType type) {
        b2BodyDef def;
        def.type = type;
        def.allowSleep = false;
        return world.CreateBody(&def);
    }

    b2Body& CarrierOf(const Collider& collider) const {
        for (const GameObject* object = &collider.Object(); object; object = object->Parent()) {
            for (const Body& body : bodies) {
                if (&body.owner->Object() == object) return *body.body;
            }
        }
        return *ground;
    }

    void Move(float seconds) {
        for (Body& body : bodies) body.Place();
        for (auto& [serial, fixtures] : colliders) fixtures.Follow(CarrierOf(*fixtures.owner), serial);
        for (const Body& body : bodies) body.Launch();
        world.Step(seconds, kVelocityIterations, kPositionIterations);
        for (const Body& body : bodies) body.HandBack();
        // A step looks for contacts before it moves anything; an empty one finds those of the new places.
        world.Step(0, 0, 0);
    }

    std::set<Pair> Touching() {
        std::set<Pair> touching;
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (!contact->IsTouching()) continue;
            touching.insert(std::minmax(contact->GetFixtureA()->GetUserData().pointer,
                                        contact->GetFixtureB()->GetUserData().pointer));
        }
        return touching;
    }

    /// By comparing with the last step and not through Box2D's listener, to which a reshaped collider is a new one.
    void Report() {
        const std::set<Pair> touching = Touching();
        for (auto known = contacts.begin(); known != contacts.end();) {
            const auto contact = known++;
            if (!touching.contains(contact->first)) contacts.extract(contact).mapped().Raise(&Collider::onExit);
        }
        for (const Pair& pair : touching) {
            // An earlier handler may have switched either off.
            if (contacts.contains(pair) || !colliders.contains(pair.first) || !colliders.contains(pair.second))
                continue;
            contacts[pair] = {colliders[pair.first].owner, colliders[pair.second].owner};
            contacts[pair].Raise(&Collider::onEnter);
        }
    }
};

Simulation::Simulation() : space_(std::make_unique<Space>()) {}

Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
    space_->bodies.push_back({&body, space_->NewBody(b2_dynamicBody)});
}

void Simulation::Remove(const Rigidbody& body) {
    const auto found = std::ranges::find(space_->bodies, &body, &Body::owner);
    if (found == space_->bodies.end()) return;
    for (auto& [serial, fixtures] : space_->colliders) {
        if (fixtures.body == found->body) fixtures.Clear();
    }
    space_->world.DestroyBody(found->body);
    space_->bodies.erase(found);
}

void Simulation::Add(Collider& collider) {
    space_->colliders[++space_->lastSerial].owner = &collider;
}

void Simulation::Remove(const Collider& collider) {
    auto& colliders = space_->colliders;
    const auto found = std::ranges::find(colliders, &collider, [](const auto& entry) { return entry.second.owner; });
    if (found == colliders.end()) return;
    found->second.Clear();
    colliders.erase(found);
}

void Simulation::Step() {
    if (Time::Delta() <= 0) return;
    if (!space_->bodies.empty()) space_->Move(Time::Delta());
    space_->Report();
}

}  // namespace pemby
