#include "shell/services/Services.h"

#include "kit/widgets/PopupManager.h"
#include "platform/scene/Scene.h"
#include "shell/services/CertPublicKey.h"
#include "shell/services/ContentChackManager.h"
#include "shell/services/NetController.h"
#include "shell/services/NimboMansger.h"
#include "shell/services/ServicePanels.h"

namespace pemby {
namespace {

/// The question whether to quit can come over anything.
constexpr int kQuitOrder = CanvasOrder::kLoading + 500;

}  // namespace

void StartServices(const ServiceSettings& settings, std::shared_ptr<PushClient> push) {
    ContentChackManager::RepairDataFolder();
    Scene& app = Scenes::Persistent();
    GameObject& holder = app.Add("NetController");
    NetController& net = holder.Add<NetController>(settings);
    net.progress = AddBusyIndicator(holder);
    net.popupView = holder.AddChild("QuitPopup");
    net.popupManager = AddPopup(*net.popupView, kQuitOrder);

    app.Add("CertPublicKey").Add<CertPublicKey>(settings);
    app.Add("NimboMansger").Add<NimboMansger>(std::move(push));
}

}  // namespace pemby
