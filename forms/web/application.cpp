// SPDX-License-Identifier: MIT

#include "forms/application_texts.h"
#include "forms/toolkit.h"
#include "page.h"

#include <cstdlib>
#include <memory>

namespace forms {

namespace {

// A text page.js made, as a string of ours.
std::string Taken(char* Text) {
    const std::unique_ptr<char, decltype(&std::free)> Owned(Text, &std::free);
    return Owned.get();
}

// The title from the page's file name as from a program's: cut at its first dot, the first
// character as it is and the others in lower case.
std::string TitleFromPage() {
    const std::string Name = Taken(PageFileName());
    return Taken(PageTitleCase(std::string(ExecutableStem(Name)).c_str()));
}

// The browser is the toolkit, and needs nothing set up.
class TPageToolkit final : public TToolkit {
public:
    const std::string& Title() const override { return ApplicationTitle; }

    // The page's own event loop is the message loop, which runs on once the entry has returned to
    // it, and the application with its forms as long as the page.
    int Run(TForm&) override {
        Running = true;
        return 0;
    }
    bool OutlivesEntry() const override { return Running; }

    // The box is modal: while it is open, nothing else on the page takes a press.
    void ShowException(const std::exception& Error, TForm*) override {
        PageErrorBox(ApplicationTitle.c_str(), ErrorBoxText(Error.what()).c_str());
    }

private:
    std::string ApplicationTitle = TitleFromPage();
    bool Running = false;
};

} // namespace

// The page has no command line and no menu entry; its icon is its favicon, or none.
std::unique_ptr<TToolkit> StartToolkit(int&, char**, TDesktopIdentity) {
    return std::make_unique<TPageToolkit>();
}

} // namespace forms
