// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Qt's own texts that the user sees (a memo's context menu, a message box's
// button) in the language of the system locale, as in every Qt program.
void LoadQtTranslations(QCoreApplication* application);
