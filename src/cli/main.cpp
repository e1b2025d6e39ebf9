#include "CountRun.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = korvid::cli::RunCount(arguments, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
