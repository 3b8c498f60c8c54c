// SPDX-License-Identifier: MIT

#pragma once

#include "shared_desktop.h"

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// The command that starts a Windows program under Wine.
inline std::vector<std::string> WineCommand(const std::string& Executable) {
    return {"wine", Executable};
}

// Wine on the shared desktop: a prefix of the build's own, made on the first run and kept, and
// one Wine server for the whole suite, with the settings that keep Wine's programs alike from run
// to run. Every Wine process the tests start inherits the prefix through this process's
// environment, and with it the rest of that environment, which cmake/toolchains/
// wine-environment.sh sets.
class TWineDesktop final : public TDesktopSetUp {
public:
    // MessageBoxProbe is the Windows program that shows the system's error box with a given
    // caption and text.
    TWineDesktop(const std::string& APrefix, std::string AMessageBoxProbe);

    // Ends a server left by an earlier run, makes the prefix with its settings on the first run,
    // starts the suite's server and brings the prefix up to date; the button face it sets.
    forms::TColor Open(const std::string& DisplayName) override;
    // Ends the server and with it every Wine process of the prefix.
    void Close() override;
    std::vector<std::string> Command(const std::string& Program) const override {
        return WineCommand(Program);
    }
    // Wine hands a key that reaches any of a program's windows to the window that has the
    // keyboard in the program's own reckoning: a modal box gets it even where the window manager
    // has given the keyboard back to the box's owner, as openbox does now and then when the box's
    // focus briefly falls to its frame.
    bool KeysReachTheProgramsFocus() const override { return true; }
    // Wine keeps what each window shows and puts it back itself, as Windows does with desktop
    // composition.
    bool KeepsCoveredPixels() const override { return true; }
    // Wine disables the owner of a modal box, as Windows does, and tells the window manager
    // only that the box is a dialog.
    bool MarksModalBoxes() const override { return false; }
    // Wine reads a window's state as it handles the change, which may be a while after the window
    // went.
    bool TellsOfMinimisingLate() const override { return true; }
    // The box the probe brings up, once all its parts show.
    std::optional<forms::TBitmap> SystemErrorBox(const std::string& Caption,
                                                 const std::string& Text) override;

private:
    std::filesystem::path Prefix;
    std::string MessageBoxProbe;
};

} // namespace e2e
