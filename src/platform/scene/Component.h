// The base of everything that gives an object looks or behaviour.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"

namespace pemby {

class GameObject;

/// Its life: constructed, `OnCreate`, `OnEnable`, `Start`, `Update` every frame, `OnDisable`, `OnDestroy`.
/// The constructor only keeps its settings; the object is not known until `OnAttach`. An exception out of a callback
/// is logged with the scene and object, and the frame goes on.
class Component : public Tracked {
public:
    GameObject& Object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and on an object that is active in the hierarchy.
    bool Live() const { return live_; }

    /// Runs the routine up to its first wait. It ends with this component or when its object is switched off; on an
    /// object that is off it never starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Calls a member function or a lambda after `delay` seconds of game time, also while the object is switched off.
    /// Any number may be pending; they end with this component.
    template <class Call>
    void Invoke(Call call, float delay) {
        Schedule(Bind(std::move(call)), delay, 0);
    }
    template <class Call>
    void InvokeRepeating(Call call, float delay, float interval) {
        Schedule(Bind(std::move(call)), delay, std::max(interval, Time::kStep));
    }
    void CancelInvoke();
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        Cancel(KeyOf(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsPending(KeyOf(method));
    }

    /// Runs `call`, logging an exception out of it as this component's.
    void Guarded(const std::function<void()>& call) const;

    /// Adds a copy of this component's looks to `copy`, for `GameObject::CopyLooks`. Behaviour copies nothing.
    virtual void CopyLooksTo(GameObject& /*copy*/) const {}

protected:
    /// At once when added, even to a scene that is still being built: the place to add children and companions.
    virtual void OnAttach() {}
    /// When its scene or template has been built whole, or later when its object is first switched on.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Just before its first frame, in the order in which components were added.
    virtual void Start() {}
    /// Every frame, paused ones too; `Time::Delta()` is 0 in those.
    virtual void Update() {}
    /// After all updates, delayed calls, routines, tweens and physics of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. Its object and the rest of the scene still stand.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    struct DelayedCall {
        Function call;
        Deadline due;
        float interval = 0;  ///< 0 for a call that runs once.
    };

    void Schedule(Function call, float delay, float interval);
    void Cancel(const MethodKey& method);
    bool IsPending(const MethodKey& method) const;
    void RunDelayedCalls();
    void StepRoutines();
    void Step(RoutineHandle::State& state) const;
    /// Brings the life cycle in line with the flags of the component and its object.
    void Refresh();
    void Retire();

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool held_ = false;  ///< Part of something that is still being built.
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<std::shared_ptr<RoutineHandle::State>> routines_;
};

}  // namespace pemby
