/*
 * Builds a screen from the outside in: the camera and the canvas hang from the scene's root, the
 * backdrop and the board from the canvas, and the title from the board.
 */
#include "shell/screens/widgets/ToolBoard.h"

#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Text.h"

namespace pemby {

GameObject& AddToolBoard(Scene& scene, std::string title) {
    AddCamera(scene.Root());
    GameObject& canvas = AddCanvas(scene.Root()).Object();
    AddBackdrop(canvas, "kit/meadow");
    GameObject& board = AddPanel(canvas, "Board", {.size = {1140, 640}, .rim = Palette::kViolet, .roundness = 1.3f});
    AddText(board, std::move(title), {.at = {0, 268}, .color = Palette::kViolet, .style = {.fontSize = 44}});
    return board;
}

}  // namespace pemby
