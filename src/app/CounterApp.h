#pragma once

#include <string>
#include <vector>

namespace korvid::app {

// Starts Korvid: takes the report from the command line and runs the main window until it closes.
class CCounterApp {
public:
    // The arguments after the program's name, once Qt has taken its own options.
    explicit CCounterApp(std::vector<std::string> arguments) : m_arguments(std::move(arguments)) {}

    // Runs the window; the program ends when it returns. The exit status is always 0.
    int InitInstance();

private:
    std::vector<std::string> m_arguments;
};

} // namespace korvid::app
