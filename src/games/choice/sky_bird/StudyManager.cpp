/*
 * Runs a round in which the bird carries the verdict. ShowQuestion starts the patrol and plays the
 * question, after which AfterQuestion makes the friends nervous and calls up the examples. A taken
 * box stops the bird; Success or Fail then sends it flying, and the states and sounds start on its
 * arrival. The end of the sound leads on to AfterSuccess, or to Unlock after a wrong answer.
 */
#include "games/choice/sky_bird/StudyManager.h"

#include "games/choice/common/ExampleQuiz.h"

namespace pemby::Olympics::SkyBird {
namespace {

constexpr int kMiddleBox = 1;
/// By the selected box: the side from which the middle character looks on.
constexpr std::array<std::string_view, kBoxes> kMiddleSide{"(right)", "", "(left)"};

/// Empty for a state that the others take no notice of.
std::string ReactionTo(std::string_view state) {
    if (state == "success") return "envy";
    return state == "fail" ? "giggle" : "";
}

}  // namespace

void StudyManager::Start() {
    Olympics::StudyManager::Start();
    const bool asText = studyType == StudyType::IMAGE_TEXT;
    for (const Ref<Example>& box : example) {
        // Each box must have both parts, of which exactly one is shown.
        box->exampleImage->Object().SetActive(!asText);
        box->exampleText->Object().SetActive(asText);
    }
}

void StudyManager::ShowQuestion() {
    birdController->BirdTurn();
    // Without a speaker sprite, a spoken question falls back to the word's picture.
    const bool spoken = studyType == StudyType::AUDIO_IMAGE && speakerSp;
    quizImage->sprite = spoken ? speakerSp : Question().image;
    quizImage->color = spoken ? Palette::kBlack : Palette::kWhite;
    PlayThen(Question().audio, 1, Bind(&StudyManager::AfterQuestion));
}

void StudyManager::AfterQuestion() {
    ReturnGame();
    CallExample();
}

bool StudyManager::LookAlike(const Word& one, const Word& other) const {
    return studyType == StudyType::PHONICS_IMAGE ? Choice::BeginAlike(one, other) : SamePicture(one, other);
}

void StudyManager::OnBoxTaken() {
    birdController->Stop();
    // Left to run to its end, a "fail" state would take the app's one pending call from the judging of this box.
    Animator& bird = *birdController->birdAnimator;
    if (bird.State() == "fail") bird.Play("idle");
}

void StudyManager::Success() {
    birdController->SetSuccessPosition(selectedBox(), Bind(&StudyManager::ArriveRight));
    quizImage->sprite = Solution().image;
    // ShowQuestion leaves the picture black for a spoken question, so the tint has to be undone
    // along with the change of sprite.
    quizImage->color = Palette::kWhite;
}

void StudyManager::ArriveRight() {
    SetAnimation("success", "success");
    correctEffect->PlayRandomSoundEffect(Bind(&StudyManager::AfterSuccess));
}

void StudyManager::Fail() {
    birdController->SetFailPosition(selectedBox(), Bind(&StudyManager::ArriveWrong));
}

void StudyManager::ArriveWrong() {
    SetAnimation("fail", "fail");
    // Unlock waits for the sound and not for the end of the bird's "fail" state, so the next box
    // may be taken while that state still runs. OnBoxTaken allows for this.
    wrongEffect->PlayRandomSoundEffect(Bind(&StudyManager::Unlock));
}

void StudyManager::SetAnimatonAll(std::string_view aniClip) const {
    for (const Ref<Animator>& character : charactorAnimator) Restart(*character, aniClip);
}

void StudyManager::SetAnimation(std::string_view birdState, std::string_view characterState) const {
    Restart(*birdController->birdAnimator, birdState);
    const std::string reaction = ReactionTo(characterState);
    for (int box = 0; box < kBoxes; ++box) {
        Animator& character = *charactorAnimator[size_t(box)];
        character.Rebind();
        if (box == selectedBox()) {
            character.Play(characterState);
        } else if (!reaction.empty()) {
            // If box 0 succeeds, box 1 plays "envy(right)" and box 2 plain "envy". For "idle"
            // there is no reaction, and the others are only rebound.
            character.Play(reaction + std::string(box == kMiddleBox ? kMiddleSide.at(size_t(selectedBox())) : ""));
        }
    }
}

}  // namespace pemby::Olympics::SkyBird
