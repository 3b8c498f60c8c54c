// SPDX-License-Identifier: MIT

#include "application.h"

#include "application_texts.h"
#include "blocked_close.h"
#include "desktop_identity.h"
#include "end_request.h"
#include "lost_display.h"

#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace forms {

TApplication* Application = nullptr;

namespace {

// What the toolkit says while it starts: held back, so that a failed start prints one line only.
QStringList StartupMessages;
std::string ProgramName;

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
    if (Type != QtFatalMsg) {
        StartupMessages += Message;
        return;
    }
    const QString Reason =
        StartupMessages.isEmpty() ? Message.section('\n', 0, 0) : StartupMessages.first();
    std::fprintf(stderr, "%s: cannot open the window system: %s\n", ProgramName.c_str(),
                 qUtf8Printable(Reason));
    std::_Exit(1);
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) {
    ProgramName = TitleFromExecutable(Argc > 0 ? Argv[0] : "");
    // None of our controls takes text, so no input method is loaded and set up; keys still reach
    // the buttons of the error box.
    qputenv("QT_IM_MODULE", "none");
    // A write to a window system that has gone must fail and be reported, not end the program
    // silently by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const QtMessageHandler Previous = qInstallMessageHandler(HoldStartupMessage);
    ToolkitArgc = Argc > 0 ? 1 : 0;
    Toolkit = std::make_unique<QApplication>(ToolkitArgc, Argv);
    qInstallMessageHandler(Previous);
    for (const QString& Message : std::exchange(StartupMessages, {}))
        qWarning().noquote() << Message;
    LostDisplay = std::make_unique<TLostDisplay>(ProgramName);

    EndRequest = std::make_unique<TEndRequest>();
    ApplicationTitle = TitleFromExecutable(QCoreApplication::applicationFilePath().toStdString());
    ApplyDesktopIdentity();
    Application = this;
}

TApplication::~TApplication() {
    Forms.clear();
    LostDisplay.reset();
    Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> Form) {
    Forms.push_back(std::move(Form));
    Forms.back()->DoCreate();
}

int TApplication::Run() {
    TForm& MainForm = *Forms.front();
    MainForm.Show();
    TBlockedClose BlockedClose(MainForm.Window());
    Toolkit->installNativeEventFilter(&BlockedClose);
    const int ExitCode = Toolkit->exec();
    Toolkit->removeNativeEventFilter(&BlockedClose);
    return ExitCode;
}

void TApplication::ShowException(const std::exception& Error) {
    QWidget* const Owner = Forms.empty() ? nullptr : &Forms.front()->Window();
    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle),
                    QString::fromStdString(ErrorBoxText(Error.what())), QMessageBox::Ok, Owner);
    // The box speaks in the desktop's font, not in the one the form sets for its own controls.
    Box.setFont(QApplication::font());
    Box.exec();
}

} // namespace forms
