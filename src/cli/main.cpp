// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"

#ifdef KORVID_TRANSLATED
#include "translation/ProgramTranslation.h"
#endif

#include <iostream>

int main(int argc, char** argv) {
#ifdef KORVID_TRANSLATED
    // Only the usage and the errors: the lines korvid-count prints are read by scripts, in Russian.
    using namespace korvid::translation;
    UseProgramLanguage(ProgramLanguageOfSystem(), {korvid::text::TextRole::Message});
#endif
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const int status = korvid::cli::RunCount(arguments, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
