// The round counter of a game.
#pragma once

#include "platform/draw/Text.h"
#include "platform/ui/Button.h"

namespace pemby {

/// What starts a round.
class ICount {
public:
    /// `count` is the round, from 0.
    virtual void SetGame(int count) = 0;

protected:
    ~ICount() = default;
};

/// Every change of round goes through `SetCount`, so the teacher's buttons, the label and the game never disagree.
/// Its start step asks for round 1: set the maximum before that, or keep its object switched off until then.
class Count : public Component {
public:
    Ref<GameObject> settingObject;  ///< Carries the `ICount`.
    Ref<Button> Prev;
    Ref<Button> Next;
    Ref<Text> countText;

    /// The round, from 1.
    int count() const { return _count; }
    /// Starts that round, also when it is the current one. A value outside 1 to `maxCount` is ignored.
    void SetCount(int value);

    static constexpr int minCount() { return 1; }
    int maxCount() const { return _maxCount; }
    /// Also the number of rounds that the content makes: without any, the game says that it cannot be played.
    void SetMaxCount(int value);

    void NextCount() { SetCount(_count + 1); }
    void PrevCount() { SetCount(_count - 1); }
    void ReplayCount() { SetCount(_count); }
    bool IsMax() const { return _count == _maxCount; }
    bool IsMin() const { return _count == minCount(); }

protected:
    void Start() override { SetCount(minCount()); }

private:
    void UpdateButtons(int value) const;
    void SendSetGame() const;

    int _maxCount = 0;
    int _count = 1;
};

}  // namespace pemby
