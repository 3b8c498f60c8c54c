// SPDX-License-Identifier: MIT

#pragma once

#include "forms/canvas.h"
#include "forms/colors.h"
#include "forms/description.h"
#include "forms/events.h"
#include "forms/form.h"
#include "forms/label.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// What a form's description asks of its window, as the form reads it.
struct TWindowDesign {
    std::string Caption;
    TRect Bounds; // the outer bounds, frame included, whenever the window is not maximised
    TCursor Cursor = TCursor::crDefault;
    TColor Color = clBtnFace; // the background
    TColor FontColor = clWindowText;
};

// The window behind a form, as a backend makes it: whatever the form needs of the window system.
// A backend implements this, MakeFormWindow, the application and the error box.
class TFormWindow : public TDescribedObject {
public:
    virtual ~TFormWindow() = default;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    // Builds the window and its controls through the setupUi of a form description that the build
    // made for this backend, held as a std::function taking the backend's own kind of window.
    virtual void Build(const std::any& SetupUi) = 0;
    // The labels the description built, each leaving its presses to the window.
    virtual std::vector<TLabel> Labels() = 0;
    // Sets the window up as its description asks, before it is first shown.
    virtual void SetUp(const TWindowDesign& Design) = 0;
    virtual void Show(TWindowState State) = 0;
    // Drawing on it goes straight to the visible client area.
    virtual TCanvas& Canvas() = 0;
    // Erases everything drawn and returns once the window shows its background again.
    virtual void Repaint() = 0;

protected:
    explicit TFormWindow(TForm& AOwner) : Owner(AOwner) {}
    // A press of the client area's pixel (X, Y), for the form to hand on.
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        Owner.MouseDown(Button, Shift, X, Y);
    }

private:
    TForm& Owner;
};

// The backend's window for a new form.
std::unique_ptr<TFormWindow> MakeFormWindow(TForm& Owner);

} // namespace forms
