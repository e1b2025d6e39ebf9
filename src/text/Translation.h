// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Marks a text that is looked up later, under its context, so that lupdate collects it; the same
// form as Qt's, so a file that also includes Qt sees one definition.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvid::text {

// The text for `source` (as written in the code, UTF-8) under `context`, in the reader's language;
// empty when the translation has none, and `source` is kept.
using TranslateFunction = std::string (*)(const char* context, const char* source);

// Which of the program's texts a translation may change. Result texts (the result, the plan's lines,
// the period lines, the chart's texts) are also korvid-count's output, which scripts read, so that
// program leaves them as written; messages (usage, errors, questions) follow the reader everywhere.
enum class TextRole { Message, Result };

// Set once at start-up, before the texts are made; null puts the texts back as written.
void InstallTranslation(TextRole role, TranslateFunction function);

// lupdate takes both for Qt's `translate` (see -tr-function-alias in the build), so the literals
// passed here are the ones a translator sees. Placeholders are written %1..%9 (see TextArguments.h).
std::string Translate(const char* context, const char* source);
std::string TranslateResult(const char* context, const char* source);

} // namespace korvid::text
