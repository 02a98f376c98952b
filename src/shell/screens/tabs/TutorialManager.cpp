/*
 * Walks a new account through the tabs, one line at a time. TutorialStart picks the stage's lines;
 * MovStart shows the current one and has nextMov called pSec later, which steps on and calls
 * MovStart again. After the last line nextMov loads the next tab's scene, while the book store's
 * stage runs Complete, which records the finished tour and returns to the lessons. movPionts must
 * hold a point for each line before the walk starts.
 */
#include "shell/screens/tabs/TutorialManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/tabs/Tab.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

constexpr std::array msgArr0{
    "  안녕 나는 펨비야 나와함께 \n Pemby Tovik 에 대해 소개해 줄게   ",
    "   여기는 Lesson 이란 곳이야 \n 선생님의 설명을 듣고 공부하는 곳이지   ",
    "   내가 움직이는곳이 \n 오늘 학습할 내용이란다 선택해볼까!   ",
    "   와 선생님이 나와서 \n 재미있게 설명해 주시네   ",
    "   학습중 화면을 터치하면 진행상황과 \n 다른 학습내용을 볼수있고   ",
    "   학습을 종료할 수도있어\n 그럼 나가볼까!   ",
    "   SONG & CHANT \n 로 이동해볼까!   ",
};
constexpr std::array msgArr1{
    "   여기는 SONG & CHANT 란 곳이야 \n 노래를 이용해 공부하는 곳이지   ",
    "   SONG 버튼과 CHANT 버튼을 \n 누르면 즐거운 노래가 나와!   ",
    "   학습중 화면을 터치하면 \n 진행상황과 학습을 종료할수 있어   ",
    "   STORY \n 로 이동해볼까!  ",
    "   여기는 STORY 란 곳이야 \n 책에 대한 이야기가 있는곳이지   ",
    "   학습중 화면을 터치하면 \n 진행상황과 학습을 종료할 수있어   ",
    "   LISTEN & REPEAT \n  로 이동해볼까!  ",
};
constexpr std::array msgArr2{
    "여기는 STORY 란 곳이야 \n 책에 대한 이야기가 있는곳이지",
    "학습중 화면을 터치하면 \n 진행상황과 학습을 종료할수 있어",
    "LISTEN & REPEAT \n  로 이동해볼까! ",
};
constexpr std::array msgArr3{
    "   여기는 LISTEN & REPEAT 란 곳이야 \n 잘듣고 같이 따라해보는 곳이지   ",
    "   선생님과 같이하는 버튼과   ",
    "   나혼자 하는 버튼이있어   ",
    "   학습중 화면을 터치하면 \n 진행상황과 학습을 종료할수 있어   ",
    "   PHONICS \n  로 이동해볼까!   ",
};
constexpr std::array msgArr4{
    "   여기는 PHONICS 란 곳이야 \n 발음을 공부하 곳이지   ",
    "   노래로 발음을 연습하고 \n 카드게임을 할수있는 버튼이 있어   ",
    "   GAME \n  으로 이동해볼까!   ",
};
constexpr std::array msgArr5{
    "   여기는 GAME 란 곳이야 \n 게임을 이용해 학습하는 곳이지   ",
    "   정말 많은 게임이있지 \n 나랑 즐겁게 게임으로 영어를 배워볼까?   ",
    "   BOOKSTORE \n  로 이동해볼까!   ",
};
constexpr std::array msgArr6{
    "   여기는 BOOKSTORE 란 곳이야 \n 새로운 책을 선택해서 공부할수있어   ",
    "   와 책이 정말 많다 \n 다른 책으로 나와 함께 공부해 보자   ",
    "     ",
};
constexpr std::array<std::span<const char* const>, kTabs.size()> kLines{msgArr0, msgArr1, msgArr2, msgArr3,
                                                                        msgArr4, msgArr5, msgArr6};

// Read at the stage's number plus 1. The lesson's stage 0 reads entry 1; the song's stage first
// steps to 2 and so reads entry 3. The story's entry keeps the numbering in step with the tabs.
constexpr std::array autoSceneArr{SceneNames::kLesson,   SceneNames::kSong,    SceneNames::kSong,
                                  SceneNames::kListen,   SceneNames::kPhonics, SceneNames::kGameBox,
                                  SceneNames::kBookStore};

// The lines that come with a picture of their own, counted from 0.
constexpr int kTeacherLine = 3;
constexpr int kLastControlsLine = 5;
constexpr int kFirstStoryLine = 4;

}  // namespace

void TutorialManager::TutorialStart(int mdepth) {
    mainDepth = mdepth;
    subDepth = 0;
    PImgsChinge();
    // On a fresh manager an unknown stage leaves the lines empty, and the walk does not start.
    if (size_t(mdepth) < kLines.size()) selectArr = kLines[size_t(mdepth)];
    if (!selectArr.empty()) MovStart();
}

void TutorialManager::PImgsChinge() {
    for (int stage = 0; const Ref<GameObject>& picture : PImgs) picture->SetActive(stage++ == mainDepth);
}

void TutorialManager::MovStart() {
    mTxt->text = selectArr[size_t(subDepth)];
    character->SetPosition(movPionts.at(size_t(subDepth))->Position());
    ShowHighlights();
    lineShown.Raise();
    Invoke(&TutorialManager::nextMov, pSec);
}

void TutorialManager::ShowHighlights() {
    if (Tab(mainDepth) == Tab::Lesson) {
        const bool inPlayer = subDepth >= kTeacherLine && subDepth <= kLastControlsLine;
        Img1->SetActive(subDepth == kTeacherLine);
        Img2->SetActive(inPlayer && subDepth != kTeacherLine);
        topbar->SetActive(!inPlayer);
        PImgs.at(0)->SetActive(!inPlayer);
    } else if (Tab(mainDepth) != Tab::Song) {
        Imgstory->SetActive(false);
    } else if (subDepth >= kFirstStoryLine) {
        Imgstory->SetActive(true);
        for (const Ref<GameObject>& picture : PImgs) picture->SetActive(false);
    }
}

void TutorialManager::nextMov() {
    // Tries again later without stepping on, so the same line stays until the gate is closed.
    if (gate && gate->ActiveSelf()) return Invoke(&TutorialManager::nextMov, pSec);
    const int lastLine = int(selectArr.size()) - 1;
    if (subDepth < lastLine) {
        ++subDepth;
        MovStart();
        Log::Info("{} - {}", mainDepth, subDepth);
    } else if (!isAutoPlay) {
        Log::Info("다음 듀토리얼 대기");
    } else if (Tab(mainDepth) < Tab::BookStore) {
        Log::Info("다음 {}", mainDepth);
        // The song's stage has told of the story too.
        if (Tab(mainDepth) == Tab::Song) ++mainDepth;
        Scenes::Load(autoSceneArr.at(size_t(mainDepth) + 1));
    }
    // subDepth may just have been advanced above, so this holds as the last line appears and again
    // pSec later. completed_ lets only the first time through.
    if (Tab(mainDepth) == Tab::BookStore && subDepth == lastLine && !std::exchange(completed_, true)) {
        StartCoroutine(Complete());
    }
}

Routine TutorialManager::Complete() {
    Log::Info(" 듀토리얼 완료");
    NetController& net = *NetController::instance;
    // The book store may still be waiting for its books. The tour is done once the request that records it has been
    // taken: a refused one gets no answer to go on from, and a child who leaves meanwhile is shown the tour again.
    for (;;) {
        co_await UntilIdle();
        // The change goes into a copy, so the account in memory counts as unfinished until the
        // request has been taken.
        UserM toured = net.LoginUser.value();
        toured.tutorial = "Y";
        if (net.DataLoadForm(toured, LDType::UserEdit)) break;
        co_await NextFrame();
    }
    net.LoginUser->tutorial = "Y";
    net.DataLoadComp += Bind(&TutorialManager::Tutorial_DataLoadComp);
}

void TutorialManager::Tutorial_DataLoadComp(const Answer& /*o*/) {
    // Without this, later answers to other requests would load the lessons again. What the answer
    // says plays no part.
    NetController::instance->DataLoadComp -= Bind(&TutorialManager::Tutorial_DataLoadComp);
    Scenes::Load(SceneNames::kLesson);
}

}  // namespace pemby
