#include "shell/services/Reachability.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace pemby {

bool CheckReachability(std::string& message) {
    const Reachability network = Device::Current().InternetReachability();
    switch (network) {
        case Reachability::None: message = "네트웍 연결 상태를 확인 하세요."; break;
        case Reachability::Carrier: message = "데이터 사용이 많습니다. WIFI 연결을 추천 합니다. "; break;
        case Reachability::Wifi: message = "WIFI 연결상태 입니다."; break;
    }
    Log::Info("{}", message);
    return network != Reachability::None;
}

}  // namespace pemby
