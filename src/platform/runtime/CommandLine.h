// Reading a program's options.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pemby {

/// Each option writes into a variable that holds its default.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// `name` is "--size", or a plain word for an argument that is given by its place.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help);
    void Add(const std::string& name, std::vector<std::string>& list, const std::string& help);
    void Add(const std::string& name, bool& flag, const std::string& help);
    void AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                   const std::string& help);
    /// "WxH".
    void AddSize(const std::string& name, Vec2& size, const std::string& help);

    /// Nothing when the program should go on. Otherwise its exit code: 0 after the help, and 2 after one line about a
    /// wrong option.
    std::optional<int> Parse(int argc, char** argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace pemby
