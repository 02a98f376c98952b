/*
 * Binds named options to the caller's variables through CLI11, which stays hidden behind Parser.
 * The Add methods keep references to those variables, and Parse fills them in, so options are
 * added first and the variables must live until it returns.
 */
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/core/Strings.h"

namespace pemby {

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

// These defaults reach only options that are added after them, so they are set before the first
// Add. The value that a variable holds when it is added is shown as its default in the help.
CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<Parser>(description, program)) {
    // A script's options may be overridden by those that its user adds.
    parser_->option_defaults()->take_last()->always_capture_default();
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, int& value, const std::string& help) {
    parser_->add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, std::vector<std::string>& list, const std::string& help) {
    parser_->add_option_function<std::string>(
        name, [&list](const std::string& text) { list = Split(text, ','); }, help);
}

void CommandLine::Add(const std::string& name, bool& flag, const std::string& help) {
    parser_->add_flag(name, flag, help);
}

void CommandLine::AddChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                            const std::string& help) {
    parser_->add_option(name, value, help)->check(CLI::IsMember(choices));
}

void CommandLine::AddSize(const std::string& name, Vec2& size, const std::string& help) {
    // Runs during Parse, after AddSize has returned, so it owns a copy of the name but refers to
    // the caller's size.
    const auto read = [name, &size](const std::string& text) {
        constexpr int kSmallest = 160;
        constexpr int kLargest = 8192;
        const std::vector<std::string> sides = Split(text, 'x');
        // A side that is no number becomes 0 and fails the smallest size. For "1280" alone both
        // sides read 1280, and only the count of parts rejects it.
        const int width = ParseInt(sides.front()).value_or(0);
        const int height = ParseInt(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError(name, text + " is not a size such as 1280x720");
        }
        size = {float(width), float(height)};
    };
    parser_->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so its handler must come first.
        return parser_->exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", parser_->get_name(), error.what());
        return 2;
    }
}

}  // namespace pemby
