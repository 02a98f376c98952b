// The readers of outside bytes, each with sound inputs to begin from.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pemby::Fuzz {

struct Input {
    std::string name;  ///< Of the file, the scene or the request that it began as.
    std::string bytes;
};
using Inputs = std::vector<Input>;

/// A reader has done what it promises never to do. Any other error is its way of refusing the input.
struct Finding : std::logic_error {
    using std::logic_error::logic_error;
};

/// `read` owns whatever it needs, such as an app or a server.
struct Reader {
    Inputs seeds;
    std::function<void(const Input&)> read;
    void (*repair)(std::string&) = nullptr;
};

struct Target {
    std::string name;
    Reader (*open)();
};

const std::vector<Target>& Targets();

}  // namespace pemby::Fuzz
