// A target of a runner game: it carries a word, and knows what touches it by that object's name.
#pragma once

#include "kit/Word.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider.h"

namespace pemby::Catch {

constexpr const char* kEndZone = "EndZoonL";  ///< Behind the left edge.
constexpr const char* kCharacter = "cha";

enum class ObjType { Target = 0, Obstacle = 1 };

/// Goes on an object that has a collider.
class RunnerTarget : public Component {
public:
    Vec2 velocity;  ///< Units a second.
    Word word;
    Ref<SpriteRenderer> wordSprite;

    virtual void setWord(Word w);
    void MoveStart() const { Object().GetOrAdd<Rigidbody>().velocity = velocity; }
    virtual void MoveStop() const { Object().GetOrAdd<Rigidbody>().velocity = {}; }

protected:
    void OnCreate() override;
    virtual void OnContact(const std::string& other) = 0;
};

}  // namespace pemby::Catch
