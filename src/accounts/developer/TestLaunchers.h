// Shortcuts into the app for its developers. No screen leads to them: open them with --scene.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "shell/services/Answer.h"

namespace pemby {
namespace PembyNook {

/// Opens the lesson tabs of any level and book with test accounts, and without a login.
class TestSceneManager : public Component {
public:
    Ref<InputField> level;
    Ref<InputField> book;

    void DataLoad();
    void nextScene();
    /// Asks the developer's test server for the books of level 2, and logs the answer.
    void testAAAA();
    void Notice_DataLoadComp(const Answer& o);
    void NetController_ProductsComp(const Answer& /*o*/) {}
};

}  // namespace PembyNook

class sampleScene : public Component {
public:
    /// Loads the scene that the text names.
    static void OnClickButton(const Text& text);
};

class FirstTest : public Component {
public:
    void clickFirstOpen();
};

/// "TestScene".
void BuildTestLauncher(Scene& scene);

}  // namespace pemby
