// The app-wide owner of the play record and of the flags that say in which setting the games run.
#pragma once

#include "kit/GameHistory.h"
#include "platform/scene/Component.h"
#include "platform/storage/Files.h"

namespace pemby {

/// The content folders of a run that is neither a lesson nor a test: all one folder, fixed when first asked for.
struct ResourcePath {
    static constexpr std::string_view csvPath = "CSV/";

    static Path jsonPath();
    static Path imagePath() { return jsonPath(); }
    static Path audioPath() { return jsonPath(); }
    static Path xmlPath() { return jsonPath(); }
};

class GameHistoryManager : public Component {
public:
    static inline GameHistory gh;
    static inline Ref<GameHistoryManager> instance;

    Path jsonFilePathAll;
    std::string resourcePath;  ///< The book folder of the game being started, such as "L1B2".
    std::string GameName;      ///< The game scene of the current lesson launch.
    std::string TitleName;     ///< Its title scene.

    bool isTestMode = false;  ///< A test run: games end in the standalone list.
    bool isWindow = true;     ///< The desktop build: MP3 sounds are converted to WAV.
    bool isEdu = true;        ///< The education build: the record lies with the installation.
    bool isLesson = true;     ///< Games run on top of a lesson screen.

    float vscrollNum = 0.3738246f;  ///< Where the standalone list was scrolled to: 0 is the bottom and 1 the top.

    /// Makes the file when it is missing; nothing when it is empty or cannot be read.
    std::optional<GameHistory> LoadGameHistoryFromFile();
    bool SaveGameHistoryToFile(const GameHistory& gameHistory) const;
    void AddCorrect() const;
    void AddWrong() const;
    /// A message from the host platform; "JsonReload" reads the record again and opens the standalone list.
    void ReceiveMessage(const std::string& msg);

protected:
    void OnCreate() override;
    void Update() override;

private:
    friend struct ResourcePath;

    void OpenRecordIn(const Path& folder);

    std::optional<Path> fixedContentFolder_;
};

}  // namespace pemby
