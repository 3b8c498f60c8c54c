// SPDX-License-Identifier: MIT

#pragma once

#include "canvas.h"
#include "description.h"
#include "drawing_surface.h"
#include "events.h"
#include "handlers.h"
#include "label.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace forms {

class TFormWindow; // form_window.h: what the backend's window does for a form

// A window built from its form description. Besides the toolkit's own properties the description
// sets these, by name:
//   Left, Top, Width, Height  the window's outer bounds, frame included, when not maximised
//   WindowState               wsNormal, wsMinimized or wsMaximized, as the window first shows
//   Cursor                    crDefault or crHandPoint, over the whole client area
//   Color, FontColor          colour constants (clBtnFace, clRed, ...) of the background and text
//   PixelsPerInch, TextHeight the design metrics; the platform rescales for other screens itself
//   OnCreate, OnMouseDown     the names of handlers the derived class publishes
// Its canvas draws straight onto the visible client area. The window's own painting is its
// background and its labels: whatever the window system repaints shows nothing drawn before.
class TForm : public TObject, public TDrawingSurface {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TCanvas& Canvas() override;
    // Erases everything drawn and returns once the window shows its background again.
    void Repaint() override;

    // Raises OnCreate; the application calls it once the form is built.
    void DoCreate();
    // Shows the window in its WindowState.
    void Show();

    TFormWindow& Window() const { return *FormWindow; }
    // Left, Top, Width and Height, as the rectangle they give.
    TRect RestoredBounds() const { return Bounds; }
    TWindowState InitialState() const { return WindowState; }
    const std::vector<TLabel>& Labels() const { return FormLabels; }

protected:
    // Makes a method a handler that the description can name.
    template <class TFormClass, class... TParameters>
    void Publish(std::string HandlerName, void (TFormClass::*Method)(TParameters...)) {
        Handlers.Publish<TParameters...>(
            std::move(HandlerName), [this, Method](TParameters... Arguments) {
                (static_cast<TFormClass&>(*this).*Method)(Arguments...);
            });
    }

    // Builds the window from its description, as the build made it for the backend (a class
    // with setupUi), and wires its events to the published handlers.
    template <class TDescription> void LoadDescription(TDescription& Description) {
        LoadDescription(SetupUiOf(Description));
    }

private:
    friend class TFormWindow;
    // The kind of window a setupUi builds.
    template <class TClass, class TNativeWindow>
    static TNativeWindow* BuiltWindow(void (TClass::*)(TNativeWindow*));
    template <class TClass, class TNativeWindow>
    static TNativeWindow* BuiltWindow(void (TClass::*)(TNativeWindow*) const);
    // The description's setupUi, held with the very kind of window it builds.
    template <class TDescription> static std::any SetupUiOf(TDescription& Description) {
        using TNativeWindow = std::remove_pointer_t<decltype(BuiltWindow(&TDescription::setupUi))>;
        return std::function<void(TNativeWindow*)>(
            [&Description](TNativeWindow* Window) { Description.setupUi(Window); });
    }
    void LoadDescription(const std::any& SetupUi);
    // The published handler the description names for the event.
    template <class... TParameters>
    THandler<TParameters...> WiredHandler(std::string_view Event, const std::string& Name) const;
    // A press of the client area's pixel (X, Y), from the window.
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    template <class... TArguments>
    void Raise(const THandler<TArguments...>& Handler,
               std::type_identity_t<TArguments>... Arguments);

    std::unique_ptr<TFormWindow> FormWindow;
    std::vector<TLabel> FormLabels;
    TRect Bounds;
    TWindowState WindowState = TWindowState::wsNormal;
    TPublishedHandlers Handlers;
    THandler<TObject*> OnCreate;
    THandler<TObject*, TMouseButton, TShiftState, int32_t, int32_t> OnMouseDown;
};

} // namespace forms
