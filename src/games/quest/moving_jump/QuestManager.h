// The jump's rounds: a row of stages, one for each question and a last one, along which the camera travels.
#pragma once

#include "games/quest/moving_jump/GameManager.h"
#include "games/quest/moving_jump/SetManager.h"
#include "kit/Utils.h"

namespace pemby::Moving_jump {

class QuestManager : public Component, public ICount {
public:
    static inline Ref<QuestManager> instance;
    /// The name of `_cameraPosList`, which is no stop itself.
    static constexpr const char* kCameraStops = "Camerpos";

    Ref<Count> _countManager;
    Ref<GameObject> _cameraObj;
    Ref<GameObject> _cameraPosList;  ///< Its descendants mark the camera's stops, in the order of the rounds.
    Ref<GameObject> stageArea;       ///< Takes the taps that make the character jump.
    Template setManangerObj;         ///< One stage, with a `SetManager`.
    Ref<GameObject> setManangerContainer;

    int maxQuest() const { return int(Game().questionsWord.size()); }
    /// The round, from 1.
    int Round() const { return _countManager->count(); }
    /// The question of a stage, from 0.
    static const Word& QuestionOf(int stage) { return Game().questionsWord.at(size_t(stage)); }
    const Word& Question() const { return QuestionOf(Round() - 1); }
    /// Where in the examples a stage's tiles begin.
    int FirstTileOf(int stage) const { return mixIndexArr.at(size_t(stage) % mixIndexArr.size()); }
    float CameraStopX() const { return _cameraMovePos.at(size_t(Round() - 1)).x; }

    // The one-time set-up, in order.
    void setConfig();
    void SetGameContainer();
    void SetCountManager();

    void SetGame(int count) override;
    void SetRound();
    /// For a tap on the question.
    void QuestSound() const;
    /// Has the round's stage reveal its answer.
    void CheckAnswerWord(const Word& checkWord) const;

    void MaterialNextRound();
    void MaterialPrevRound();
    void OnMaterialNextRoundDown() { MaterialNextRound(); }
    void OnMaterialPrevRoundDown() { MaterialPrevRound(); }
    /// The counter replays a round by itself.
    static void OnMaterialRePlayDown() {}
    void OnMaterialPuaseDown() { stageArea->SetActive(!stageArea->ActiveSelf()); }

    static Color hexToColor(std::string_view hex) { return Utils::hexToColor(hex); }

protected:
    void OnCreate() override { instance = this; }

private:
    static void AddMissingAnswers();
    void AskAloud() const;

    std::vector<Ref<SetManager>> _setManager;
    std::vector<Vec2> _cameraMovePos;
    std::vector<int> mixIndexArr;
};

}  // namespace pemby::Moving_jump
