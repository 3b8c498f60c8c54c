// SPDX-License-Identifier: MIT

#include "startup_output.h"

#include "forms/application_texts.h"
#include "forms/process/out_of_memory.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// One start at a time: the message handler can reach nothing else.
struct THeld {
    std::string ProgramName;
    QtMessageHandler Previous = nullptr;
    std::vector<THeldMessage> Messages;
    int StandardError = -1; // the real one, while descriptor 2 writes into Written
    int Written = -1;
} Held;

// Whether the session names no display at all: then X11's plugin names none in its complaint.
bool Unset(const char* Variable) {
    return qEnvironmentVariableIsEmpty(Variable);
}

// The toolkit's own words for why it failed: a critical message, or else what its window-system
// plugins (qt.qpa.*) said, a warning before a note, the loader's note that a plugin would not load
// last. Its other warnings concern other things, and its fatal message is often the general one
// that no plugin could be loaded. Where X11's plugin could not connect since the session names
// no display, that is said instead.
std::optional<QString> HeldCause() {
    for (const QtMsgType Severity : {QtCriticalMsg, QtWarningMsg, QtInfoMsg})
        for (const THeldMessage& Message : Held.Messages) {
            if (Message.Type != Severity ||
                (Severity != QtCriticalMsg && !Message.Category.startsWith("qt.qpa.")))
                continue;
            if (Message.Category == "qt.qpa.xcb" && Unset("DISPLAY"))
                return Unset("WAYLAND_DISPLAY")
                           ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                           : QStringLiteral("X11 was tried, and DISPLAY is not set");
            return Message.Text;
        }
    return std::nullopt;
}

// Descriptor 2 back where it was, what was written to it meanwhile still held.
void GiveBackStandardError() {
    if (Held.StandardError < 0)
        return;
    std::fflush(stderr);
    dup2(Held.StandardError, STDERR_FILENO);
    SendMemoryLineTo(-1);
    close(std::exchange(Held.StandardError, -1));
}

// Descriptor 2 back where it was; what was written to it meanwhile, line by line.
std::vector<std::string> RestoreStandardError() {
    GiveBackStandardError();
    if (Held.Written < 0)
        return {};
    std::string Text;
    char Buffer[4096];
    off_t Offset = 0;
    for (ssize_t Count; (Count = pread(Held.Written, Buffer, sizeof Buffer, Offset)) > 0;
         Offset += Count)
        Text.append(Buffer, static_cast<size_t>(Count));
    close(std::exchange(Held.Written, -1));
    std::vector<std::string> Lines;
    for (size_t Start = 0, End; Start < Text.size(); Start = End + 1) {
        End = std::min(Text.find('\n', Start), Text.size());
        if (End > Start)
            Lines.push_back(Text.substr(Start, End - Start));
    }
    return Lines;
}

// Text with the value of the environment variable Name as the variable's own bytes: the toolkit
// reads a platform's name as Latin-1, so a name beyond ASCII comes back as other characters,
// which would hide what it is.
std::string WithOwnBytes(std::string Text, const char* Name) {
    const std::string Own = qgetenv(Name).toStdString();
    const QString Read = QString::fromLatin1(Own.data(), qsizetype(Own.size()));
    // Looked for as the toolkit names it: lowered, as it looks plugins up.
    for (const std::string& Shown : {Read.toStdString(), Read.toLower().toStdString()}) {
        if (Own.empty() || Shown == Own)
            continue;
        for (size_t At = 0; (At = Text.find(Shown, At)) != std::string::npos; At += Own.size())
            Text.replace(At, Shown.size(), Own);
    }
    return Text;
}

void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    switch (Type) {
    case QtDebugMsg: {
        const std::string Line = qFormatLogMessage(Type, Context, Text).toStdString() + "\n";
        [[maybe_unused]] const ssize_t Count = write(
            Held.StandardError >= 0 ? Held.StandardError : STDERR_FILENO, Line.data(), Line.size());
        return;
    }
    case QtFatalMsg:
        TStartupOutput::Fail("cannot open the window system: " +
                             HeldCause().value_or(Text.section('\n', 0, 0)).toStdString());
    default:
        Held.Messages.push_back({Type, Context.category, Text});
    }
}

} // namespace

TStartupOutput::TStartupOutput(const std::string& ProgramName) {
    NameInMemoryLine(ProgramName);
    Held.ProgramName = ProgramName;
    Held.Previous = qInstallMessageHandler(Hold);
    // An anonymous file, not a pipe: it never fills up and stops a writer.
    const int Written = memfd_create("startup output", MFD_CLOEXEC);
    const int StandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (Written >= 0 && StandardError >= 0 && dup2(Written, STDERR_FILENO) == STDERR_FILENO) {
        Held.Written = Written;
        Held.StandardError = StandardError;
        SendMemoryLineTo(StandardError);
        return;
    }
    for (const int Descriptor : {Written, StandardError})
        if (Descriptor >= 0)
            close(Descriptor);
}

// Allocates nothing: whatever was not written out goes unsaid.
TStartupOutput::~TStartupOutput() {
    GiveBackStandardError();
    if (Held.Written >= 0)
        close(std::exchange(Held.Written, -1));
    qInstallMessageHandler(Held.Previous);
    Held.Messages.clear();
}

void TStartupOutput::WriteHeld() const {
    for (const std::string& Line : RestoreStandardError())
        std::fprintf(stderr, "%s\n", Printable(Line).c_str());
    qInstallMessageHandler(Held.Previous);
    for (const THeldMessage& Message : std::exchange(Held.Messages, {})) {
        const QMessageLogContext Context(nullptr, 0, nullptr, Message.Category.constData());
        Held.Previous(Message.Type, Context, Message.Text);
    }
}

void TStartupOutput::Fail(const std::string& Reason) {
    std::string Text = WithOwnBytes(Reason, "QT_QPA_PLATFORM");
    // A library may say the same thing once for each way it tries.
    std::vector<std::string> Said;
    for (const std::string& Written : RestoreStandardError())
        if (std::find(Said.begin(), Said.end(), Written) == Said.end()) {
            Text += "; " + Written;
            Said.push_back(Written);
        }
    std::fputs(ProgramLine(Held.ProgramName, Text).c_str(), stderr);
    std::_Exit(1);
}

void TStartupOutput::RequireScreen() const {
    if (QGuiApplication::screens().isEmpty())
        Fail("cannot open the window system: " +
             HeldCause()
                 .value_or("the platform " + QGuiApplication::platformName() + " has no screen")
                 .toStdString());
}

} // namespace forms
