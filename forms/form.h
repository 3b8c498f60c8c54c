// SPDX-License-Identifier: MIT

#pragma once

#include "canvas.h"
#include "drawing_surface.h"
#include "events.h"

#include <QMetaMethod>
#include <QObject>
#include <QRect>
#include <memory>
#include <vector>

class QWidget;

namespace forms {

class TFormWindow;
class TLabel;

enum class TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };

// A window built from its form description (Qt Designer's .ui, compiled by uic). Besides the
// toolkit's own properties the description sets these, by name:
//   Left, Top, Width, Height  the window's outer bounds, frame included, when not maximised
//   WindowState               wsNormal, wsMinimized or wsMaximized, as the window first shows
//   Cursor                    crDefault or crHandPoint, over the whole client area
//   Color, FontColor          colour constants (clBtnFace, clRed, ...) of the background and text
//   PixelsPerInch, TextHeight the design metrics; the toolkit rescales for other screens itself
//   OnCreate, OnMouseDown     the names of the handlers, invokable methods of the derived class
// Its canvas draws straight onto the visible client area. The window's own painting is its
// background and its labels: whatever the toolkit repaints shows nothing drawn before.
class TForm : public QObject, public TObject, public TDrawingSurface {
    Q_OBJECT

public:
    TForm();
    ~TForm() override;

    TCanvas& Canvas() override;
    // Erases everything drawn and returns once the window shows its background again.
    void Repaint() override;

    // Raises OnCreate; the application calls it once the form is built.
    void DoCreate();
    // Shows the window in its WindowState.
    void Show();

    QWidget& Window() const;
    QRect RestoredBounds() const { return Bounds; }
    TWindowState InitialState() const { return WindowState; }
    const std::vector<TLabel>& Labels() const { return FormLabels; }

protected:
    // Builds the window from a uic-generated description and finds its handlers.
    template <class TDescription> void LoadDescription(TDescription& Description) {
        Description.setupUi(&Window());
        ApplyDescription();
    }

private:
    friend class TFormWindow;
    void ApplyDescription();
    int HandlerIndex(const char* Event, const char* Parameters) const;
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void Dispatch(int Handler, void** Arguments);

    std::unique_ptr<TFormWindow> FormWindow;
    std::vector<TLabel> FormLabels;
    QRect Bounds;
    TWindowState WindowState = TWindowState::wsNormal;
    int OnCreate = -1;
    int OnMouseDown = -1;
};

} // namespace forms
