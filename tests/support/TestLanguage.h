// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "translation/ProgramTranslation.h"

#include <QByteArray>
#include <QtGlobal>

namespace korvid::test {

// The language a test run shows Korvid's texts in: English when KORVID_TEST_LANGUAGE is "en" (the
// second run of the tests that check texts fit), else the texts as written. Never the desktop's,
// so that a run gives the same answer on every machine.
inline void UseLanguageOfTestRun() {
    const bool english = qgetenv("KORVID_TEST_LANGUAGE") == "en";
    translation::UseProgramLanguage(english ? QStringLiteral("en") : QString(),
                                    {text::TextRole::Message, text::TextRole::Result});
}

} // namespace korvid::test
