#include "own_session.h"
#include "shared_desktop.h"
#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

// Screens far from the designed window's size, and a triangle with a horizontal side (its foot
// exact without arithmetic of ours) that fits each, clear of the labels.
struct TScreenCase {
    const char* Name;
    int32_t Width, Height;
    TPoint A, B, C, F;
};

const TScreenCase ScreenCases[] = {
    {"Tiny", 320, 240, {20, 150}, {290, 150}, {120, 60}, {120, 150}},
    {"Huge", 7680, 4320, {5000, 4100}, {7600, 4100}, {7000, 3000}, {7000, 4100}},
};

class ScreenSize : protected TOwnSession,
                   public TTriangleTest,
                   public testing::WithParamInterface<TScreenCase> {
protected:
    ScreenSize()
        : TOwnSession(GetParam().Width, GetParam().Height),
          TTriangleTest(Server.DisplayName(), {RuntimeDirectoryEntry()}) {}
};

} // namespace

TEST_P(ScreenSize, OpensMaximisedAndDrawsWherePressed) {
    const TScreenCase& Case = GetParam();
    EXPECT_TRUE(CameUpMaximised);
    ExpectCycle(Case.A, Case.B, Case.C, Case.F, Case.A);
    EXPECT_TRUE(Program->Running());
}

INSTANTIATE_TEST_SUITE_P(, ScreenSize, testing::ValuesIn(ScreenCases), CaseName<TScreenCase>);

namespace {

// Every client-area pixel of the program is Factor x Factor pixels on screen.
class ScaleFactorTwo : public TTriangleTest {
protected:
    static constexpr int32_t Factor = 2;
    ScaleFactorTwo() : TTriangleTest(DisplayName(), {"QT_SCALE_FACTOR=2"}) {}

    void PressScaled(TPoint At) { Press({At.X * Factor, At.Y * Factor}); }

    // The picture as the program's canvas sees it, in its own pixels, covering the screen's.
    TPicture BlankScaled() const {
        return TPicture((Client.Right - Client.Left + Factor - 1) / Factor,
                        (Client.Bottom - Client.Top + Factor - 1) / Factor, Background);
    }

    // Waits until each screen pixel shows the program's pixel it belongs to.
    void ExpectShownScaled(const TPicture& Expected, const std::string& When) {
        const forms::TBitmap& Small = Expected.Bitmap();
        forms::TBitmap Enlarged(Client.Right - Client.Left, Client.Bottom - Client.Top, 0);
        for (int32_t Y = 0; Y < Enlarged.Height(); ++Y)
            for (int32_t X = 0; X < Enlarged.Width(); ++X)
                Enlarged.Scanline(Y)[X] = Small.Pixel(X / Factor, Y / Factor);
        ExpectShown(Enlarged, When);
    }
};

} // namespace

TEST_F(ScaleFactorTwo, OpensMaximisedAndDrawsWherePressed) {
    EXPECT_TRUE(CameUpMaximised);
    const TPoint A{100, 200}, B{400, 200}, C{250, 100}, F{250, 200};
    TPicture Expected = BlankScaled();
    PressScaled(A);
    ExpectShownScaled(Expected.Dot(A), "after A");
    PressScaled(B);
    ExpectShownScaled(Expected.Dot(B).Line(forms::clGreen, A, B), "after B");
    PressScaled(C);
    ExpectShownScaled(BlankScaled().Triangle(A, B, C, F), "after C");
    PressScaled(A);
    ExpectShownScaled(BlankScaled(), "after the clearing press");
}
