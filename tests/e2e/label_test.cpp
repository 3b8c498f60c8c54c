// SPDX-License-Identifier: MIT

#include "shared_desktop.h"
#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

// At scale two each of the program's pixels is four on screen, and a press on any of the four is
// a press on that one pixel, the labels' border pixels included.
struct TScaleCase {
    const char* Name;
    int32_t Scale;
};

const TScaleCase ScaleCases[] = {{"AtScaleOne", 1}, {"AtScaleTwo", 2}};

std::vector<std::string> ScaleEnvironment(int32_t Scale) {
    return {"QT_SCALE_FACTOR=" + std::to_string(Scale)};
}

// Every press lies within the program's 640 x 502 pixels at scale two.
class Labels : public TTriangleTest, public testing::WithParamInterface<TScaleCase> {
protected:
    Labels() : TTriangleTest(DisplayName(), ScaleEnvironment(GetParam().Scale), GetParam().Scale) {}

    // Every screen pixel of the corners and middles of Label5 (client 104..108, 32..44) and
    // Label6 (352..356, 32..44), one label and then the other, so that no two presses make a
    // double click.
    void PressEveryLabelPoint() {
        for (const TPoint At :
             {TPoint{104, 32}, TPoint{352, 32}, TPoint{108, 32}, TPoint{356, 32}, TPoint{104, 44},
              TPoint{352, 44}, TPoint{108, 44}, TPoint{356, 44}, TPoint{106, 38}, TPoint{354, 38}})
            for (int32_t Y = 0; Y < Scale; ++Y)
                for (int32_t X = 0; X < Scale; ++X)
                    PressScreenPixel({At.X * Scale + X, At.Y * Scale + Y});
    }

    // A press on the screen pixel of At nearest to the label beside it, at its side Towards
    // (-1, 0 or 1 each way): the one a rounding of the press's position would give to the label.
    void PressNextToLabel(TPoint At, TPoint Towards) {
        const auto Near = [this](int32_t Pixel, int32_t Way) {
            return Pixel * Scale + (Way > 0 ? Scale - 1 : 0);
        };
        PressScreenPixel({Near(At.X, Towards.X), Near(At.Y, Towards.Y)});
    }
};

} // namespace

TEST_P(Labels, PressesOnThemDrawNothingAndDoNotCount) {
    // Each label press comes before a press whose drawing shows that it neither drew a dot nor
    // advanced the count. The presses that count lie just outside the labels.
    const TPoint A{109, 38}, B{351, 38}, C{230, 200}, F{230, 38};
    PressEveryLabelPoint();
    PressNextToLabel(A, {-1, 0});
    ExpectShown(Blank().Dot(A), "A, just right of Label5, after the label presses");
    PressEveryLabelPoint();
    PressNextToLabel(B, {1, 0});
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B, just left of Label6, after the label presses");
    PressEveryLabelPoint();
    Press(C);
    ExpectShown(Blank().Triangle(A, B, C, F), "C after the label presses");
    PressEveryLabelPoint();
    Press({600, 400});
    ExpectShown(Blank(), "the clearing press after the label presses");

    // The other two sides: just above and left of Label5, just below and right of Label6.
    const TPoint NextA{103, 31}, NextB{357, 45};
    PressNextToLabel(NextA, {1, 1});
    PressEveryLabelPoint();
    PressNextToLabel(NextB, {-1, -1});
    ExpectShown(Blank().Dot(NextA).Dot(NextB).Line(forms::clGreen, NextA, NextB),
                "A and B at the labels' outer corners");
}

TEST_P(Labels, ADoubleClickOnOneDoesNotCount) {
    // Both presses go to the label; the press that follows at once elsewhere is one press, B.
    const TPoint A{400, 400}, B{500, 400};
    Press(A);
    ExpectShown(Blank().Dot(A), "A");
    DoubleClick({106, 38});
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B after a double click on Label5");
}

INSTANTIATE_TEST_SUITE_P(, Labels, testing::ValuesIn(ScaleCases), CaseName<TScaleCase>);
