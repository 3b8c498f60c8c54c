// SPDX-License-Identifier: MIT

#include "application_title.h"
#include "desktop_identity.h"
#include "end_request.h"
#include "form_window.h"
#include "forms/application_texts.h"
#include "forms/process/out_of_memory.h"
#include "forms/process/start_checks.h"
#include "forms/toolkit.h"
#include "forms/x11/foreign_events.h"
#include "forms/x11/lost_display.h"
#include "forms/x11/screen_problem.h"
#include "screen_checks.h"
#include "startup_output.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace forms {

namespace {

// The executable file itself, as the system knows it, whatever name the program was started under.
std::filesystem::path ExecutablePath() {
    std::error_code Unknown;
    return std::filesystem::read_symlink("/proc/self/exe", Unknown);
}

// The toolkit and, beside it, the watch on its connection. The toolkit keeps a reference to the
// arguments it was given.
class TQtToolkit final : public TToolkit {
public:
    TQtToolkit(int& Argc, char** Argv, const TDesktopIdentity& Identity);

    const std::string& Title() const override { return ApplicationTitle; }
    int Run(TForm& MainForm) override;
    void ShowException(const std::exception& Error, TForm* MainForm) override;

private:
    std::string ApplicationTitle;
    // The program's name alone: it reads no arguments.
    int ArgumentCount = 1;
    // The program's own name, where the name it was started under has no file name.
    std::string OwnName;
    char* OwnArgv[2] = {};
    std::unique_ptr<QApplication> Widgets;
    std::unique_ptr<TLostDisplay> LostDisplay;
};

TQtToolkit::TQtToolkit(int& Argc, char** Argv, const TDesktopIdentity& Identity) {
    // Before anything slow or anything that opens a file.
    EndAtOnceOnRequest();
    // A write that fails must fail and be reported, or be dropped, never end the program without a
    // word: to a window system that has gone (SIGPIPE), or to a file past the limit on the size of
    // files (SIGXFSZ, ulimit -f), which standard error may be.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Every thread's allocations from the one heap: a heap of its own reserves 64 MiB of address
    // space the moment a thread first allocates, sooner or later than the start's check of the
    // room there is, so that under a limit (ulimit -v) the check could pass and the window's
    // buffer find no room after it. The program's few threads allocate little.
    mallopt(M_ARENA_MAX, 1);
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
    // A window with a parent that is given an X window of its own, as the error box is for its
    // icon, leaves the other children of its parent as they are: by default the toolkit gives each
    // of them an X window too, and the main window's labels would take the presses on them.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    ForgetMissingDirectories();
    const std::optional<rlim_t> Inherited = OpenDescriptors();
    {
        const TStartupOutput Output(ProgramName);
        for (const auto& Problem : {DescriptorProblem(Inherited), StackProblem()})
            if (Problem)
                TStartupOutput::Fail(*Problem);
        // Under a tight limit on memory the start itself may not fit.
        try {
            // The toolkit names the windows' class (WM_CLASS), which ties them to the menu entry,
            // after the file name the program was started under; where that is none, after the
            // executable's.
            char** ToolkitArgv = Argv;
            if (Argc == 0 || ExecutableStem(Argv[0]).empty()) {
                OwnName = ExecutablePath().filename().string();
                OwnArgv[0] = OwnName.data();
                ToolkitArgv = OwnArgv;
            }
            Widgets = std::make_unique<QApplication>(ArgumentCount, ToolkitArgv);
            Output.RequireScreen();
            for (const auto& Problem :
                 {X11ScreenProblem(), ScaleProblem(), RoomProblem(LargestScreenPixels())})
                if (Problem)
                    TStartupOutput::Fail(*Problem);
            ApplyDesktopIdentity(Identity);
            Output.WriteHeld();
        } catch (const std::bad_alloc&) {
            EndOutOfMemory();
        }
    }
    LostDisplay = std::make_unique<TLostDisplay>(ProgramName);
}

int TQtToolkit::Run(TForm& MainForm) {
    // Takes itself off the application as it goes.
    const TForeignEvents ForeignEvents(WindowOf(MainForm));
    // Only now, with the loop about to run, does a request to end go through it; a start that
    // hangs still ends at once.
    const TEndRequest EndRequest;
    const int ExitCode = Widgets->exec();
    // Under Wayland the toolkit answers the compositor's frame callbacks on a thread of its own,
    // and destroying a window races that thread destroying the same callback: a process that has
    // just drawn would abort on its way out. Nothing is left to save, so it ends here.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(ExitCode);
    }
    return ExitCode;
}

void TQtToolkit::ShowException(const std::exception& Error, TForm* MainForm) {
    // No box can be built once memory has run out.
    if (dynamic_cast<const std::bad_alloc*>(&Error))
        EndOutOfMemory();
    QWidget* const Owner = MainForm ? &WindowOf(*MainForm) : nullptr;
    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle),
                    QString::fromStdString(ErrorBoxText(Error.what())), QMessageBox::Ok, Owner);
    // The box speaks in the desktop's font, not in the one the form sets for its own controls.
    Box.setFont(QApplication::font());
    GiveOwnIcon(Box);
    Box.exec();
}

} // namespace

std::unique_ptr<TToolkit> StartToolkit(int& Argc, char** Argv, TDesktopIdentity Identity) {
    return std::make_unique<TQtToolkit>(Argc, Argv, Identity);
}

} // namespace forms
