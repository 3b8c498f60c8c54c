// SPDX-License-Identifier: MIT

#include "construction/press_sequence.h"

#include "construction/construction_state.h"
#include "construction/line_arithmetic.h"
#include "construction/wrapping.h"

namespace construction {

namespace {

void Dot(forms::TCanvas& Canvas, int32_t X, int32_t Y) {
    Canvas.Ellipse(LowWord(int64_t{X} - 3), LowWord(int64_t{Y} - 3), LowWord(int64_t{X} + 3),
                   LowWord(int64_t{Y} + 3));
}

} // namespace

void FormCreate(forms::TObject*) {
    ConstructionState.PressCount = 0;
}

void FormMouseDown(forms::TDrawingSurface& Form, forms::TObject*, forms::TMouseButton,
                   forms::TShiftState, int32_t X, int32_t Y) {
    TConstructionState& State = ConstructionState;
    forms::TCanvas& Canvas = Form.Canvas();

    Canvas.Brush.Color = forms::clBlack;
    Canvas.Pen.Color = forms::clBlack;
    Dot(Canvas, X, Y);

    switch (++State.PressCount) {
    case 1:
        State.X1 = X;
        State.Y1 = Y;
        break;
    case 2:
        State.X2 = X;
        State.Y2 = Y;
        Canvas.Pen.Color = forms::clGreen;
        Canvas.MoveTo(State.X1, State.Y1);
        Canvas.LineTo(State.X2, State.Y2);
        ComputeBaseLine(State);
        break;
    case 3:
        State.X3 = X;
        State.Y3 = Y;
        ComputeAltitudeFoot(State);
        Canvas.Pen.Color = forms::clBlack;
        Dot(Canvas, State.FootX, State.FootY);
        Canvas.Pen.Color = forms::clRed;
        Canvas.MoveTo(State.X3, State.Y3);
        Canvas.LineTo(State.FootX, State.FootY);
        break;
    case 4:
        State.PressCount = 0;
        Form.Repaint();
        break;
    default:
        break;
    }
}

} // namespace construction
