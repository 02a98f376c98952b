// The bubble game's rounds: the question, and the bombs and bubbles that fall by turns.
#pragma once

#include "games/quest/fall_and_receive/FallingItems.h"
#include "games/quest/fall_and_receive/GameManager.h"
#include "kit/widgets/WordCard.h"

namespace pemby::FallAndReceive {

class QuestManager : public Quest::RoundStepper {
public:
    static inline Ref<QuestManager> Instance;

    Ref<WordCard> question;
    /// Of a marked word: its name under the picture, and the same once the first letter has been caught.
    Ref<Text> QuestTextMesh;
    Ref<Text> CheckQuestTextMesh;
    Ref<BoomControll> _BoomControll;
    Ref<BubbleControll> _BubbleControll;
    std::vector<Ref<GameObject>> makePosition;  ///< Left to right. What falls from one is its child.
    bool isMake = true;

    void setConfig();
    void SetRound() override;
    /// The same round again.
    void OnMaterialRePlayDown() override;
    /// Stops the dropping and clears the field.
    void MakeRemove();

    void onQuestDown();
    void onAnswerDown(const std::string& answerTxt);
    void onExmapleSound() const { SayExamples(questWord.name); }

    /// From now on a substitute falls in place of that word.
    void tempAddStr(const std::string& value);
    void CheckQuestFirstText(const std::string& value);
    /// Takes the question away.
    void ClearQuestion();
    /// The question's picture becomes that of the substitute with its name: a capital beside its small letter.
    void ShowLetterPair();

protected:
    void OnCreate() override { Instance = this; }
    void LeaveRound() override;

private:
    void QuestSpriteRenderer(int value);
    void StartGo();
    void SetItem();
    Routine MakeAsset();
    void MakeBoom();
    void MakeBubble();
    Word NextItem();
    Word ItemOrSubstitute(const Word& item) const;
    bool IsExcluded(const Word& item) const;
    bool IsSkipped(const Word& item) const;
    GameObject& Drop(const Template& item, bool onOddSlot) const;
    void SayExamples(const std::string& name) const;

    Words questionWord;
    Words examplesWord;
    Words tempWord;
    std::vector<std::string> minorWord;  ///< The words that have been answered.
    size_t searchNum = 0;                ///< The example that falls next.
};

}  // namespace pemby::FallAndReceive
