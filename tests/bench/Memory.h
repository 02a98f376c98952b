// How much memory this process takes, its share of the libraries and the graphics driver included.
#pragma once

#include <fstream>
#include <string>

#include "platform/storage/Files.h"

namespace pemby {

inline double StatusMegabytes(std::string_view field) {
    const std::string status = Files::Read("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

inline double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

inline void ForgetPeak() {
    std::ofstream("/proc/self/clear_refs") << 5;
}

inline double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace pemby
