// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/PlatformStartGuard.h"

#include "platform/kernel/PlatformStartCheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;
// What the display's own libraries write to the standard error meanwhile
// (Xlib tells of a refused connection there) waits in a file of its own.
int realStderr = -1;
std::FILE* heldStderr = nullptr;

void RestoreStderr()
{
    std::fflush(stderr);
    if (realStderr < 0)
        return;
    dup2(realStderr, STDERR_FILENO);
    close(realStderr);
    realStderr = -1;
}

void DeferringMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    held.push_back({ type, context.category ? context.category : "", text });
    if (type != QtFatalMsg)
        return;
    std::vector<std::string> said;
    said.reserve(held.size());
    for (const HeldMessage& message : held)
        said.push_back(message.text.toStdString());
    RestoreStderr();
    std::fputs(PlatformFailureMessage(CurrentDisplayEnvironment(), said).c_str(), stderr);
    std::fflush(stderr);
    // Nothing has been built that needs taking down, and Qt is in no state
    // to take down what it has.
    std::_Exit(1);
}

} // namespace

TPlatformStartGuard::TPlatformStartGuard()
{
    passOn = qInstallMessageHandler(DeferringMessageHandler);
    heldStderr = std::tmpfile();
    if (!heldStderr)
        return;
    std::fflush(stderr);
    realStderr = dup(STDERR_FILENO);
    if (realStderr >= 0)
        dup2(fileno(heldStderr), STDERR_FILENO);
}

TPlatformStartGuard::~TPlatformStartGuard()
{
    RestoreStderr();
    if (heldStderr) {
        char chunk[4096];
        if (std::fseek(heldStderr, 0, SEEK_SET) == 0) {
            while (const std::size_t read = std::fread(chunk, 1, sizeof chunk, heldStderr))
                std::fwrite(chunk, 1, read, stderr);
        }
        std::fclose(heldStderr);
        heldStderr = nullptr;
    }
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        passOn(message.type, context, message.text);
    }
    held.clear();
}
