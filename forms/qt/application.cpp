// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include "backend.h"
#include "form_window.h"
#include "forms/application_texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace forms {

TApplication* Application = nullptr;

// The toolkit and, beside it, the watch on its connection. The toolkit keeps a reference to the
// arguments it was given.
struct TToolkit {
    // The program's name alone: it reads no arguments.
    int Argc = 1;
    // The program's own name, where the name it was started under has no file name.
    std::string OwnName;
    char* OwnArgv[2] = {};
    std::unique_ptr<QApplication> Widgets;
    std::unique_ptr<TLostDisplay> LostDisplay;
};

std::string TitleFromExecutable(std::string_view Path) {
    const std::string_view Stem = ExecutableStem(Path);
    const QString Name = QString::fromUtf8(Stem.data(), static_cast<qsizetype>(Stem.size()));
    // The first character takes two UTF-16 units if it lies beyond the first 65536.
    const qsizetype First = Name.isEmpty() ? 0 : Name.front().isHighSurrogate() ? 2 : 1;
    return (Name.first(First) + Name.sliced(First).toLower()).toStdString();
}

namespace {

// The executable file itself, as the system knows it, whatever name the program was started under.
std::filesystem::path ExecutablePath() {
    std::error_code Unknown;
    return std::filesystem::read_symlink("/proc/self/exe", Unknown);
}

// ---- Before the toolkit starts

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that the process was started
// without. Otherwise the first file the program opens takes the free number, and whatever is
// written to standard error lands in it: in the window system's connection, say. Ends the process
// with exit code 1 if /dev/null cannot be opened; there is nowhere to say so.
void OpenStandardDescriptors() {
    for (int Descriptor = 0; Descriptor <= 2; ++Descriptor) {
        if (fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, since those below it are open by now.
        if (open("/dev/null", Descriptor == 0 ? O_RDONLY : O_WRONLY) != Descriptor)
            std::_Exit(1);
    }
}

// How many descriptors the process has open, the one it needs to count them aside. Nothing if it
// cannot tell.
std::optional<rlim_t> OpenDescriptors() {
    DIR* const Open = opendir("/proc/self/fd");
    if (!Open)
        return std::nullopt;
    rlim_t Count = 0;
    while (const dirent* Entry = readdir(Open))
        if (Entry->d_name[0] != '.')
            ++Count;
    closedir(Open);
    return Count - 1; // the directory's own
}

// Why the process has too few free file descriptors for the window system, or nothing if it has
// enough, raising its own limit as far as it may first. The toolkit's connection to the window
// system breaks, or waits for ever, when it cannot get one, and an error box needs one more; a
// launcher may have left the process most of its limit's descriptors open already. Inherited is
// how many the process was started with.
std::optional<std::string> DescriptorProblem(std::optional<rlim_t> Inherited) {
    // The program holds 12 at most on a plain X desktop, error box open; twice that leaves room
    // for input methods, an accessibility bus and the like.
    constexpr rlim_t Needed = 24;
    rlimit Limit{};
    if (getrlimit(RLIMIT_NOFILE, &Limit) != 0)
        return std::nullopt;
    // Without /proc the descriptors left open are not known; the standard three are.
    const rlim_t Open = Inherited.value_or(3);
    if (Limit.rlim_cur != RLIM_INFINITY && Limit.rlim_cur < Open + Needed) {
        Limit.rlim_cur = std::min(Open + Needed, Limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &Limit);
        getrlimit(RLIMIT_NOFILE, &Limit);
    }
    const rlim_t Free = Limit.rlim_cur > Open ? Limit.rlim_cur - Open : 0;
    if (Free >= Needed)
        return std::nullopt;
    return "cannot start with " + std::to_string(Free) + " free of " +
           std::to_string(Limit.rlim_cur) + " file descriptors (ulimit -n), " +
           std::to_string(Open) + " of them open already: the window system needs " +
           std::to_string(Needed);
}

// Why the stack has too little room for the program, or nothing if it has enough, raising the
// process's own limit (ulimit -s) as far as it may first. The main thread's stack grows up to the
// limit, and each thread the libraries start takes the limit the process started with as its
// stack's size: below what they need, the toolkit's start, or the error box as it loads its
// fonts, runs out of stack and crashes.
std::optional<std::string> StackProblem() {
    // The main thread's stack took at most 132 KiB through the start, a cycle and the error box
    // (2027-01-04); the rest is room for other fonts, locales and the sanitizers' larger frames.
    constexpr rlim_t Needed = rlim_t{1} << 20;
    rlimit Limit{};
    if (getrlimit(RLIMIT_STACK, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY ||
        Limit.rlim_cur >= Needed)
        return std::nullopt;
    if (Limit.rlim_max != RLIM_INFINITY && Limit.rlim_max < Needed)
        return "cannot start with a stack of " + std::to_string(Limit.rlim_max / 1024) +
               " KiB (ulimit -s): the program needs " + std::to_string(Needed / 1024) + " KiB";
    Limit.rlim_cur = Needed;
    if (setrlimit(RLIMIT_STACK, &Limit) != 0)
        return std::string("cannot raise the limit of the stack (ulimit -s): ") +
               std::strerror(errno);
    pthread_attr_t Threads;
    if (pthread_getattr_default_np(&Threads) == 0) {
        size_t Size = 0;
        if (pthread_attr_getstacksize(&Threads, &Size) == 0 && Size < Needed &&
            pthread_attr_setstacksize(&Threads, Needed) == 0)
            pthread_setattr_default_np(&Threads);
        pthread_attr_destroy(&Threads);
    }
    return std::nullopt;
}

// The toolkit makes the directory that XDG_RUNTIME_DIR names where there is none, wherever that
// is and as whoever runs it, root too, and likewise its own runtime directory in the one TMPDIR
// names. A name that is no directory is left out instead, so that the toolkit takes its own place
// in the system's temporary folder.
void ForgetMissingDirectories() {
    for (const char* Name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        struct stat Found {};
        const char* const Directory = std::getenv(Name);
        if (Directory && (stat(Directory, &Found) != 0 || !S_ISDIR(Found.st_mode)))
            unsetenv(Name);
    }
}

// ---- Once the toolkit has started, with its screens

// The toolkit's scale factor, which it takes as any number.
constexpr const char* ScaleFactorName = "QT_SCALE_FACTOR";

// An environment variable's setting as the one line shows it.
std::string Setting(const char* Name) {
    return std::string(Name) + "=" + Printable(qEnvironmentVariable(Name).toStdString());
}

// Why the scale factor, as set, gives the program no pixels to work in, or nothing if it does or
// is not set: zero, a negative number or an infinite one gives the window no sensible size, and
// one so small that a window would measure no screen pixel gives it no window.
std::optional<std::string> ScaleFactorProblem() {
    if (!qEnvironmentVariableIsSet(ScaleFactorName))
        return std::nullopt;
    // Read as the toolkit reads it, which ignores what is not a number.
    bool IsNumber = false;
    const double Factor = qEnvironmentVariable(ScaleFactorName).toDouble(&IsNumber);
    if (!IsNumber)
        return std::nullopt;
    if (!std::isfinite(Factor) || Factor <= 0)
        return "cannot use " + Setting(ScaleFactorName) +
               ": the scale factor must be a number greater than zero";
    // A window that would measure no screen pixels at all the toolkit makes 160 of the program's
    // pixels each way instead; where those round to none too, the X server refuses the window, and
    // it never shows: the main window just above a scale of 1/1000, the error box well above.
    constexpr double FallbackWindowSize = 160;
    if (std::lround(FallbackWindowSize * Factor) < 1)
        return "cannot use " + Setting(ScaleFactorName) +
               ": a window of the program's could measure less than one "
               "of the screen's pixels";
    return std::nullopt;
}

// What sets the screens' scale where it is set: the toolkit's variables, and the X resource from
// which it takes a screen's dots per inch. Empty where nothing is.
std::string ScaleSettings() {
    std::string Settings;
    const auto Add = [&](const std::string& One) {
        Settings += (Settings.empty() ? "" : ", ") + One;
    };
    for (const char* Name :
         {ScaleFactorName, "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        if (qEnvironmentVariableIsSet(Name))
            Add(Setting(Name));
    if (const auto Dpi = X11Resource("Xft.dpi"))
        Add("Xft.dpi: " + Printable(*Dpi));
    return Settings;
}

// Why the screens, at the scale the toolkit gives them, hold no window of the program's that is of
// use, or nothing if they do. The scale may come from the toolkit's variables or from the screen's
// dots per inch, and any of them may make a screen too small for a window, or larger than a widget
// may be: the window would be shown off the screen, or not at all.
std::optional<std::string> ScaleProblem() {
    if (auto Problem = ScaleFactorProblem())
        return Problem;
    // The smallest screen a window is of use on, in the program's pixels: the smallest one the
    // program is tried on, 320 x 240, at a scale of two.
    constexpr QSize Smallest(160, 120);
    // Held const: going through the list as handed out would first copy the toolkit's own, and
    // its copying writes through a failed allocation.
    const QList<QScreen*> Screens = QGuiApplication::screens();
    for (const QScreen* Screen : Screens) {
        const QSize Size = Screen->geometry().size();
        const bool TooSmall = Size.width() < Smallest.width() || Size.height() < Smallest.height();
        if (!TooSmall && Size.width() <= QWIDGETSIZE_MAX && Size.height() <= QWIDGETSIZE_MAX)
            continue;
        const QSize Bound = TooSmall ? Smallest : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const std::string Settings = ScaleSettings();
        char Scale[32];
        std::snprintf(Scale, sizeof Scale, "%g", Screen->devicePixelRatio());
        return "cannot open the window: at a scale of " + std::string(Scale) +
               (Settings.empty() ? "" : " (" + Settings + ")") + " a screen measures " +
               std::to_string(Size.width()) + " x " + std::to_string(Size.height()) +
               " of the program's pixels, and a window " +
               (TooSmall ? "needs at least " : "may measure at most ") +
               std::to_string(Bound.width()) + " x " + std::to_string(Bound.height());
    }
    return std::nullopt;
}

// Why there is no room for what the toolkit takes as the window is built and shown, or nothing
// if there is. It starts threads of its own (for the session bus, say) and waits for ever for one
// that cannot start, or crashes on the way, and it cannot paint a window whose pixels it has no
// room for: it says so and shows a window that never paints. So address space (ulimit -v) for
// what the rest of the start takes and twice the largest screen's pixels (the toolkit's buffer
// and the figures') is taken and given back here, and one thread started and ended.
std::optional<std::string> RoomProblem() {
    constexpr size_t Mebibyte = size_t{1} << 20;
    // The threads still to come and their stacks, the libraries and fonts still to load and the
    // error box: at most 76 MiB measured beside the pixels, on a small screen and a huge one, while
    // each thread still had a heap of its own.
    size_t Needed = 96 * Mebibyte;
    size_t Largest = 0;
    // Held const, as in ScaleProblem.
    const QList<QScreen*> Screens = QGuiApplication::screens();
    for (const QScreen* Screen : Screens) {
        const QSizeF Pixels = QSizeF(Screen->size()) * Screen->devicePixelRatio();
        Largest = std::max(Largest, static_cast<size_t>(Pixels.width() * Pixels.height()));
    }
    Needed += 2 * 4 * Largest;
    void* const Room =
        mmap(nullptr, Needed, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Room == MAP_FAILED)
        return "cannot open the window: no room for its " + std::to_string(Needed / Mebibyte) +
               " MiB (ulimit -v)";
    munmap(Room, Needed);
    pthread_t Thread;
    const int Error = pthread_create(
        &Thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr);
    if (Error != 0)
        return std::string("cannot start a thread: ") + std::strerror(Error);
    pthread_join(Thread, nullptr);
    return std::nullopt;
}

// Whether an icon theme has the icon Name, found as the toolkit would find it, without the
// toolkit, which reads every theme's index first. Each theme falls back to hicolor, where a
// program installs its icon, scalable or at least 48 pixels wide, in one of the data directories.
bool ThemeHasIcon(const QString& Name) {
    QStringList Themes{QDir::homePath() + QStringLiteral("/.icons/hicolor/")};
    for (const QString& Data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        Themes.append(Data + QStringLiteral("/icons/hicolor/"));
    return std::any_of(Themes.begin(), Themes.end(), [&](const QString& Theme) {
        return QFileInfo::exists(Theme + QStringLiteral("scalable/apps/") + Name + ".svg") ||
               QFileInfo::exists(Theme + QStringLiteral("48x48/apps/") + Name + ".png");
    });
}

// Gives the memory pages that lie wholly within Data, constant data of the program's file, back to
// the system, which maps them again from the file's pages in its cache when they are read again:
// for what is needed only now and then. (Asked to page them out, it would drop them from the cache
// too, and read in far more than a piece as each comes back.)
void HandBackPages(std::span<const uint32_t> Data) {
    const auto Page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t Begin = (reinterpret_cast<uintptr_t>(Data.data()) + Page - 1) / Page * Page;
    const uintptr_t End = reinterpret_cast<uintptr_t>(Data.data() + Data.size()) / Page * Page;
    if (Begin < End)
        madvise(reinterpret_cast<void*>(Begin), End - Begin, MADV_DONTNEED);
}

// The toolkit's icon of pictures in the layout of TDesktopIdentity's Icon. It keeps copies of its
// own, so the pictures' pages go back.
QIcon ToolkitIcon(std::span<const uint32_t> Pictures) {
    QIcon Icon;
    ForEachPicture(Pictures, [&](int Width, int Height, std::span<const uint32_t> Pixels) {
        Icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(Pixels.data()),
                                                 Width, Height, QImage::Format_ARGB32)));
    });
    HandBackPages(Pictures);
    return Icon;
}

// The program's own icon, for the windows still to be shown, where it is ours to give (on X11,
// without an icon theme that has the program's).
std::span<const uint32_t> OwnIcon;

// Ties the program's windows to its menu entry: the toolkit learns the entry's name (Wayland's
// app id), and every window shows the entry's icon, from the icon theme where the program is
// installed, else the program's own. Before any window is shown.
void ApplyDesktopIdentity(const TDesktopIdentity& Identity) {
    if (Identity.Name.empty())
        return;
    const QString Name =
        QString::fromUtf8(Identity.Name.data(), static_cast<qsizetype>(Identity.Name.size()));
    QGuiApplication::setDesktopFileName(Name);
    if (ThemeHasIcon(Name)) {
        // The program's own only if the theme's cannot be read after all, as the toolkit decides.
        const QIcon Theme = QIcon::fromTheme(Name);
        QApplication::setWindowIcon(Theme.isNull() || Theme.availableSizes().isEmpty()
                                        ? ToolkitIcon(Identity.Icon)
                                        : Theme);
    } else if (X11Connection())
        // The toolkit would decode its pictures again and convert them for each window.
        OwnIcon = Identity.Icon;
    else
        QApplication::setWindowIcon(ToolkitIcon(Identity.Icon));
}

// The code pages that only this process maps, as the start ran them: most of them (reading the
// description, building the controls, the first frame) never run again, yet would stay counted as
// the process's own. Pages that other processes map too stay, costing nothing more, and the
// presses' path runs through them. Only code is let go: it is never written, so a page comes back
// from the system's cache exactly as it was, if it runs again; data pages may hold what the process
// wrote.
void* LetGoOfStartCode(void*) {
    const int PageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (PageMap < 0)
        return nullptr;
    const auto Page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Each page's entry: whether it is in memory, and whether this process alone maps it.
    const auto OnlyOurs = [](uint64_t Entry) {
        constexpr uint64_t Present = uint64_t{1} << 63, Exclusive = uint64_t{1} << 56;
        return (Entry & (Present | Exclusive)) == (Present | Exclusive);
    };
    std::ifstream Maps("/proc/self/maps");
    std::vector<uint64_t> Entries;
    for (std::string Line; std::getline(Maps, Line);) {
        // begin-end access offset device inode path; no path for memory of no file.
        uintptr_t Begin = 0, End = 0;
        char Access[5] = {};
        int PathAt = 0;
        if (std::sscanf(Line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n", &Begin, &End,
                        Access, &PathAt) != 3 ||
            std::strcmp(Access, "r-xp") != 0 || Line[static_cast<size_t>(PathAt)] != '/')
            continue;
        Entries.resize((End - Begin) / Page);
        const auto Bytes = static_cast<ssize_t>(Entries.size() * sizeof(uint64_t));
        if (pread(PageMap, Entries.data(), static_cast<size_t>(Bytes),
                  static_cast<off_t>(Begin / Page * sizeof(uint64_t))) != Bytes)
            continue;
        for (size_t First = 0; First < Entries.size();) {
            size_t Last = First;
            while (Last < Entries.size() && OnlyOurs(Entries[Last]))
                ++Last;
            if (Last > First)
                madvise(reinterpret_cast<void*>(Begin + First * Page), (Last - First) * Page,
                        MADV_DONTNEED);
            First = Last + 1;
        }
    }
    close(PageMap);
    return nullptr;
}

} // namespace

void HandBackStartCode() {
    // Reading which pages are whose takes milliseconds, which a press must not wait for.
    pthread_attr_t Attributes;
    pthread_attr_init(&Attributes);
    pthread_attr_setstacksize(&Attributes, 256 * 1024);
    pthread_attr_setdetachstate(&Attributes, PTHREAD_CREATE_DETACHED);
    pthread_t Thread;
    // Without a thread the pages just stay.
    pthread_create(&Thread, &Attributes, &LetGoOfStartCode, nullptr);
    pthread_attr_destroy(&Attributes);
}

void GiveOwnIcon(QWidget& Window) {
    if (OwnIcon.empty())
        return;
    SetX11Icon(static_cast<xcb_window_t>(Window.winId()), OwnIcon);
    HandBackPages(OwnIcon);
}

// ---- The application

TApplication::TApplication(int& Argc, char** Argv, TDesktopIdentity Identity)
    : Toolkit(std::make_unique<TToolkit>()) {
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
                Toolkit->OwnName = ExecutablePath().filename().string();
                Toolkit->OwnArgv[0] = Toolkit->OwnName.data();
                ToolkitArgv = Toolkit->OwnArgv;
            }
            Toolkit->Widgets = std::make_unique<QApplication>(Toolkit->Argc, ToolkitArgv);
            Output.RequireScreen();
            for (const auto& Problem : {X11ScreenProblem(), ScaleProblem(), RoomProblem()})
                if (Problem)
                    TStartupOutput::Fail(*Problem);
            ApplyDesktopIdentity(Identity);
            Output.WriteHeld();
        } catch (const std::bad_alloc&) {
            EndOutOfMemory();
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
    // Takes itself off the application as it goes.
    const TForeignEvents ForeignEvents(WindowOf(MainForm));
    // Only now, with the loop about to run, does a request to end go through it; a start that
    // hangs still ends at once.
    const TEndRequest EndRequest;
    const int ExitCode = Toolkit->Widgets->exec();
    // Under Wayland the toolkit answers the compositor's frame callbacks on a thread of its own,
    // and destroying a window races that thread destroying the same callback: a process that has
    // just drawn would abort on its way out. Nothing is left to save, so it ends here.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(ExitCode);
    }
    return ExitCode;
}

// ---- The error box

void TApplication::ShowException(const std::exception& Error) {
    // No box can be built once memory has run out.
    if (dynamic_cast<const std::bad_alloc*>(&Error))
        EndOutOfMemory();
    QWidget* const Owner = Forms.empty() ? nullptr : &WindowOf(*Forms.front());
    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle),
                    QString::fromStdString(ErrorBoxText(Error.what())), QMessageBox::Ok, Owner);
    // The box speaks in the desktop's font, not in the one the form sets for its own controls.
    Box.setFont(QApplication::font());
    GiveOwnIcon(Box);
    Box.exec();
}

} // namespace forms
