// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "application_title.h"
#include "blocked_close.h"
#include "desktop_identity.h"
#include "end_request.h"
#include "forms/application_texts.h"
#include "lost_display.h"
#include "lost_window.h"
#include "room_to_run.h"
#include "scale_factor.h"
#include "sent_configure.h"
#include "standard_descriptors.h"
#include "startup_output.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <new>

namespace forms {

TApplication* Application = nullptr;

// The toolkit and, beside it, the watch on its connection. The toolkit keeps a reference to the
// argument count it was given.
struct TToolkit {
    int Argc = 0;
    std::unique_ptr<QApplication> Widgets;
    std::unique_ptr<TLostDisplay> LostDisplay;
};

namespace {

// The executable file itself, as the system knows it, whatever name the program was started under.
std::filesystem::path ExecutablePath() {
    std::error_code Unknown;
    return std::filesystem::read_symlink("/proc/self/exe", Unknown);
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : Toolkit(std::make_unique<TToolkit>()) {
    // Before anything slow or anything that opens a file.
    EndAtOnceOnRequest();
    OpenStandardDescriptors();
    const std::string StartedAs =
        Argc > 0 && Argv[0][0] != '\0' ? std::string(Argv[0]) : ExecutablePath().string();
    ApplicationTitle = TitleFromExecutable(StartedAs);
    // A title may be empty; the program's one line on a failed start or a lost display still
    // names it.
    const std::string ProgramName =
        ApplicationTitle.empty() ? ExecutablePath().filename().string() : ApplicationTitle;
    // None of our controls takes text, so no input method is loaded and set up; keys still reach
    // the buttons of the error box.
    qputenv("QT_IM_MODULE", "none");
    // A write to a window system that has gone must fail and be reported, not end the program
    // silently by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    {
        const TStartupOutput Output(ProgramName);
        if (const auto Problem = DescriptorProblem())
            TStartupOutput::Fail(*Problem);
        // Under a tight limit on memory the start itself may not fit.
        try {
            Toolkit->Argc = Argc > 0 ? 1 : 0;
            Toolkit->Widgets = std::make_unique<QApplication>(Toolkit->Argc, Argv);
            Output.RequireScreen();
            for (const auto& Problem : {ScaleFactorProblem(), RoomProblem()})
                if (Problem)
                    TStartupOutput::Fail(*Problem);
            ApplyDesktopIdentity();
        } catch (const std::bad_alloc&) {
            TStartupOutput::Fail("not enough memory to start");
        }
    }
    Toolkit->LostDisplay = std::make_unique<TLostDisplay>(ProgramName);
    Application = this;
}

// The forms go before the toolkit they live in.
TApplication::~TApplication() {
    Forms.clear();
    Application = nullptr;
}

int TApplication::Run() {
    TForm& MainForm = *Forms.front();
    MainForm.Show();
    // Each filter takes itself off the application as it goes.
    TBlockedClose BlockedClose(MainForm.Window());
    TLostWindow LostWindow(MainForm.Window());
    TSentConfigure SentConfigure;
    Toolkit->Widgets->installNativeEventFilter(&BlockedClose);
    Toolkit->Widgets->installNativeEventFilter(&LostWindow);
    Toolkit->Widgets->installNativeEventFilter(&SentConfigure);
    // Only now, with the loop about to run, does a request to end go through it; a start that
    // hangs still ends at once.
    const TEndRequest EndRequest;
    return Toolkit->Widgets->exec();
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
