// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace korvid::app {

// Starts Korvid: takes the report from the command line and runs the main window until it closes.
class CounterApp {
public:
    // The arguments after the program's name, once Qt has taken its own options.
    explicit CounterApp(std::vector<std::string> arguments) : m_arguments(std::move(arguments)) {}

    // Runs the window, or hands the report to the window that already runs on the same settings file;
    // the program ends when it returns. 0 unless neither could be done.
    int run();

private:
    std::vector<std::string> m_arguments;
};

} // namespace korvid::app
