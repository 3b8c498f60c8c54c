#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

using namespace e2e;
using forms::TPoint;

namespace {

struct TScaleCase {
    const char* Name;
    const char* Factor;
};

// Scale factors below one, at which each of the program's pixels is smaller than the screen's.
const TScaleCase FractionalCases[] = {
    {"Half", "0.5"}, {"ThreeQuarters", "0.75"}, {"NineTenths", "0.9"}};

// Positions are the screen's pixels here: the fixture's scale is one.
class FractionalScaleFactor : public TTriangleTest, public testing::WithParamInterface<TScaleCase> {
protected:
    FractionalScaleFactor()
        : TTriangleTest(DisplayName(), {std::string("QT_SCALE_FACTOR=") + GetParam().Factor}) {}

    void ExpectResembles(const TPicture& Expected, const std::string& When) {
        std::string Difference;
        if (!WaitUntil([&] {
                Difference = RoughDifference(Screen.Grab(Client), Expected.Bitmap(), Background);
                return Difference.empty();
            }))
            ADD_FAILURE() << When << ": " << Difference;
    }
};

} // namespace

TEST_P(FractionalScaleFactor, DrawsTheConstructionWherePressed) {
    EXPECT_TRUE(CameUpMaximised);
    // A horizontal side, so that the foot is straight below C at any scale.
    const TPoint A{100, 400}, B{500, 400}, C{300, 150}, F{300, 400};
    Press(A);
    ExpectResembles(Blank().Dot(A), "after A");
    Press(B);
    ExpectResembles(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");
    Press(C);
    ExpectResembles(Blank().Triangle(A, B, C, F), "after C");
    Press(A);
    ExpectShown(Blank(), "after the clearing press");
}

INSTANTIATE_TEST_SUITE_P(, FractionalScaleFactor, testing::ValuesIn(FractionalCases),
                         CaseName<TScaleCase>);
