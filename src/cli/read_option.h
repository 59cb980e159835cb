// Options whose values the command reads itself: a value the reader refuses is a usage error saying
// what the option takes.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>

namespace zantor::cli {

/// Adds an option taking one value, read by `read`; each value read is handed to `store`. `takes`
/// names the values in the help and in the usage error.
template <typename T>
CLI::Option* AddReadOption(CLI::App& command, const std::string& name, const std::string& takes,
                           const std::string& help, std::function<std::optional<T>(const std::string&)> read,
                           std::function<void(T)> store) {
  const CLI::Validator check([read, takes](std::string& text) { return read(text) ? std::string() : "takes " + takes; },
                             "");
  return command.add_option(name, help)
      ->type_name(takes)
      ->check(check)
      ->each([read, store](const std::string& text) { store(*read(text)); });
}

}  // namespace zantor::cli
