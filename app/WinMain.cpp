// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/WinMain.h"

#include "app/TForm1.h"

int WinMain()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& E) {
        Application->ShowException(E);
    } catch (...) {
        // Whatever it was, the user sees the display with an empty message.
        try {
            throw Exception(QString());
        } catch (const Exception& E) {
            Application->ShowException(E);
        }
    }
    return 0;
}
