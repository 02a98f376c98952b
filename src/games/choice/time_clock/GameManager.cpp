/*
 * Keeps the rounds of the clock game. SetGame turns the round's word into two hand angles, then
 * either scrambles the hands for the child to set, or shows the time and deals out texts to pick
 * from. CheckClockHandsAnswer or OnClickObject judges the result, and Succeed locks the round by
 * leaving PLAY. Speech and delays then lead to ClearRound, which moves the count on. Outside GAME,
 * a right pick ends in REVIEW instead, where the texts can be tapped just to hear them.
 */
#include "games/choice/time_clock/GameManager.h"

#include "games/choice/time_clock/HandController.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::TimeClock {
namespace {

/// Seconds from the spoken time's callback to the next round.
constexpr float kAfterSetting = 1;
constexpr float kAfterPick = 2;

constexpr int kDegreesPerMinute = 6;
// Tested on each hand. The hands snap to marks of 30 degrees, or five minutes, so a time to be set
// needs minutes that are a multiple of 5: for 3:07 the minute hand belongs at 318, and the nearest
// mark is 330.
constexpr float kToleranceDegrees = 2;
/// A scrambled hand starts on one of this many marks.
constexpr int kStartMarks = 11;

struct Wording {
    const char* format;  ///< Given the hour, and the whole time.
    float fontSize;
};

// Indexed by ClockExpression, so the order must match. For "3:00" they give "3:00", "3 o'clock"
// and "It's 3 o'clock."; the longer the wording, the smaller the letters.
constexpr std::array kWordings{Wording{"{1}", 9}, Wording{"{0} o'clock", 7}, Wording{"It's {0} o'clock.", 5.2f}};

struct ClockTime {
    int hour = 0;
    int minute = 0;
};

ClockTime TimeOf(const Word& word) {
    const std::vector<std::string> parts = Split(word.name, ':');
    const auto hour = ParseInt(parts.front());
    const auto minute = ParseInt(parts.back());
    // The count of parts catches a name without a colon, whose single part would serve as both
    // hour and minute. Hour 24 is allowed and comes out at 12 on the dial.
    if (parts.size() != 2 || !hour || !minute || *hour < 0 || *hour > 24 || *minute < 0 || *minute >= 60) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a time", word.name));
    }
    return {*hour, *minute};
}

}  // namespace

void GameManager::Start() {
    gameState = GameState::READY;
    const std::string& launched = Instance::instance->jsonFileName;
    wordInfo = Utils::LoadFromJSON(launched.empty() ? resourceJsonFile : launched, "word");
    Utils::DifferRandom(wordInfo);
    count->SetMaxCount(int(wordInfo.size()));
    if (projectType == ProjectType::GAME) TopBarManager::instance->SetCandyMax(int(wordInfo.size()));
    if (gameType != GameType::CLICK_EXAMPLE) return;
    // The order found here must be that of the numbers which the signs send to OnClickObject.
    for (Text* text : exampleObjects->AllInChildren<Text>()) exampleText.emplace_back(text);
    example.resize(exampleText.size());
}

void GameManager::SetGame(int receivedRound) {
    round = receivedRound;
    // A teacher may move on while the last answer is still being praised.
    Utils::Invoke(nullptr, 0);
    clockAnimator->Play("idle");
    AudioManager::Instance->PlayMultiAudio(questionSound, 1);
    if (size_t(round) < wordInfo.size()) {
        const ClockTime time = TimeOf(RoundWord());
        // Angles grow counter-clockwise, hence the subtraction. For 3:30 the hour is 9 * 30 = 270
        // and the minute 30 * 6 = 180; 12:00 gives 0 and 360, which wraps to 0. The hour hand
        // points straight at its numeral, whatever the minutes.
        answerHour = WithinOneTurn((12 - time.hour) * kMarkDegrees);
        answerMinute = WithinOneTurn((60 - time.minute) * kDegreesPerMinute);
        gameType == GameType::SET_CLOCK ? ScrambleHands() : DealExamples();
    }
    gameState = GameState::PLAY;
}

void GameManager::ScrambleHands() {
    const std::vector<std::string> parts = Split(RoundWord().name, ':');
    hourText->text = parts.front();
    minuteText->text = parts.back();
    int hour = 0;
    int minute = 0;
    do {
        hour = Random::Range(0, kStartMarks) * kMarkDegrees;
        minute = Random::Range(0, kStartMarks) * kMarkDegrees;
    } while (hour == answerHour && minute == answerMinute);
    hourHand->rotation = float(hour);
    minuteHand->rotation = float(minute);
    Log::Info("SetGame :{}:{}", answerHour, answerMinute);
}

void GameManager::DealExamples() {
    hourHand->rotation = float(answerHour);
    minuteHand->rotation = float(answerMinute);
    example = Choice::DealExamples(wordInfo, round, int(exampleText.size()));
    const Wording& wording = kWordings.at(size_t(clockExpression));
    for (size_t i = 0; i < example.size(); ++i) {
        const Word& word = example[i];
        // An empty name leaves its text blank and never reaches TimeOf, which would throw.
        exampleText[i]->text =
            word.name.empty() ? "" : fmt::format(fmt::runtime(wording.format), TimeOf(word).hour, word.name);
        exampleText[i]->style.fontSize = wording.fontSize;
    }
}

void GameManager::Succeed() {
    gameState = GameState::WAIT;
    clockAnimator->Play("success");
    judged.Raise(true);
}

bool GameManager::CheckClockHandsAnswer() {
    if (gameState != GameState::PLAY) return false;
    // A plain difference, without wrapping: 359 against 0 would count as 359 off. It works because
    // the answers and the snapped hands both lie from 0 up to 360.
    const float hourOff = std::abs(hourHand->rotation - float(answerHour));
    const float minuteOff = std::abs(minuteHand->rotation - float(answerMinute));
    if (hourOff < kToleranceDegrees && minuteOff < kToleranceDegrees) {
        TopBarManager::instance->GetCandy();
        Succeed();
        Effects::Sparkle(*hourHand, {}, 3.4f);
        Choice::Say(RoundWord(), Bind([this] { Invoke(&GameManager::ClearRound, kAfterSetting); }));
        return true;
    }
    // A half-right setting is only logged. No event is raised for a wrong setting, so turning one
    // hand after the other is not judged a mistake on the way.
    if (hourOff == 0) {
        Log::Info("correct Hour {} {}", minuteHand->rotation, answerMinute);
    } else if (minuteOff == 0) {
        Log::Info("correct Minute {} {}", hourHand->rotation, answerHour);
    }
    return false;
}

void GameManager::OnClickObject(int objectNumber) {
    if (gameType != GameType::CLICK_EXAMPLE || (gameState != GameState::PLAY && gameState != GameState::REVIEW)) return;
    const Word& picked = example.at(size_t(objectNumber));
    if (gameState == GameState::REVIEW || IsPaused()) return Choice::SayOverlapping(picked);
    GameObject& label = exampleText.at(size_t(objectNumber))->Object();
    if (picked.name == RoundWord().name) {
        Succeed();
        Effects::Sparkle(label, {}, 2.4f);
        Choice::SayOverlapping(RoundWord(), Bind(&GameManager::RewardPick));
    } else {
        clockAnimator->Play("fail");
        Effects::Wiggle(label);
        wrongSound->PlayRandomSoundEffect();
        judged.Raise(false);
    }
}

void GameManager::RewardPick() {
    if (projectType == ProjectType::GAME) {
        TopBarManager::instance->GetCandy();
        Invoke(&GameManager::ClearRound, kAfterPick);
        return;
    }
    correctSound->PlayRandomSoundEffect(Bind([this] {
        clockAnimator->Play("idle");
        gameState = GameState::REVIEW;
    }));
}

void GameManager::ClearRound() {
    // IsMax has to be read before NextCount moves the count on.
    if (projectType == ProjectType::GAME && count->IsMax()) EndingEffect::instance->ShowEffect();
    count->NextCount();
}

}  // namespace pemby::TimeClock
