// SPDX-License-Identifier: MIT

// web_pictures WIDTH HEIGHT: the presses of the browser suite's scenarios with the pictures the
// construction draws for them on a surface in memory, as JSON on standard output. Each scenario
// is a list of steps: a press, the error box's text if it brings one up, the picture once the box
// is dismissed, as the canvas's 0xFFRRGGBB words, little-endian, deflated (zlib) and base64, the
// figures the press had the canvas draw (["line", from x, y, to x, y] and ["ellipse", its box's
// left, top, right, bottom]) and whether it erased them all.

#include "construction/construction_state.h"
#include "construction/press_sequence.h"
#include "forms/application_texts.h"
#include "forms/bitmap.h"
#include "forms/drawing_surface.h"
#include "label_cycles.h"
#include "press_cycle_cases.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

namespace {

constexpr forms::TColor ButtonFace = 0xEFEFEF; // the Linux build's, as the page shows it

std::string Base64(const std::vector<unsigned char>& Bytes) {
    static constexpr char Digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Text;
    for (size_t At = 0; At < Bytes.size(); At += 3) {
        const size_t Left = Bytes.size() - At;
        const uint32_t Group = uint32_t{Bytes[At]} << 16 |
                               (Left > 1 ? uint32_t{Bytes[At + 1]} << 8 : 0) |
                               (Left > 2 ? uint32_t{Bytes[At + 2]} : 0);
        for (size_t Digit = 0; Digit < 4; ++Digit)
            Text += Digit <= Left ? Digits[Group >> (18 - 6 * Digit) & 0x3F] : '=';
    }
    return Text;
}

std::string Picture(const forms::TBitmap& Bitmap) {
    std::vector<unsigned char> Words;
    for (int32_t Y = 0; Y < Bitmap.Height(); ++Y)
        for (int32_t X = 0; X < Bitmap.Width(); ++X) {
            const uint32_t Pixel = 0xFF000000u | Bitmap.Pixel(X, Y);
            for (int Byte = 0; Byte < 4; ++Byte)
                Words.push_back(static_cast<unsigned char>(Pixel >> (8 * Byte)));
        }
    uLongf Size = compressBound(static_cast<uLong>(Words.size()));
    std::vector<unsigned char> Deflated(Size);
    if (compress2(Deflated.data(), &Size, Words.data(), static_cast<uLong>(Words.size()),
                  Z_BEST_SPEED) != Z_OK)
        std::abort();
    Deflated.resize(Size);
    return Base64(Deflated);
}

// A bitmap that keeps the figures the canvas tells of, as JSON arrays, and a repaint.
class TFigureSurface final : public forms::TPixelSurface, public forms::TDrawingSurface {
public:
    TFigureSurface(int32_t Width, int32_t Height) : Pixels(Width, Height, ButtonFace) {}

    int32_t Width() const override { return Pixels.Width(); }
    int32_t Height() const override { return Pixels.Height(); }
    uint32_t* Scanline(int32_t Y) override { return Pixels.Scanline(Y); }
    void Changed(const forms::TRect&) override {}
    void DrewLine(forms::TPoint From, forms::TPoint To) override {
        Keep("line", From.X, From.Y, To.X, To.Y);
    }
    void DrewEllipse(const forms::TRect& Box) override {
        Keep("ellipse", Box.Left, Box.Top, Box.Right, Box.Bottom);
    }
    forms::TCanvas& Canvas() override { return SurfaceCanvas; }
    void Repaint() override {
        Pixels.Fill(ButtonFace);
        Erased = true;
    }

    const forms::TBitmap& Bitmap() const { return Pixels; }
    // The figures and the repaint since the last call.
    std::string TakeFigures() {
        std::string Taken =
            "\"figures\": [" + Figures + "], \"erased\": " + (Erased ? "true" : "false");
        Figures.clear();
        Erased = false;
        return Taken;
    }

private:
    void Keep(const char* Kind, int32_t A, int32_t B, int32_t C, int32_t D) {
        Figures += std::string(Figures.empty() ? "" : ", ") + "[\"" + Kind + "\", " +
                   std::to_string(A) + ", " + std::to_string(B) + ", " + std::to_string(C) + ", " +
                   std::to_string(D) + "]";
    }

    forms::TBitmap Pixels;
    forms::TCanvas SurfaceCanvas{*this};
    std::string Figures;
    bool Erased = false;
};

// A scenario's presses on one surface, from a fresh construction.
class TScenario {
public:
    TScenario(int32_t Width, int32_t Height) : Surface(Width, Height) {
        construction::ConstructionState = {};
        construction::FormCreate(nullptr);
    }

    int32_t PressCount() const { return construction::ConstructionState.PressCount; }

    void Press(forms::TPoint At) {
        std::string Box = "null";
        try {
            construction::FormMouseDown(Surface, nullptr, forms::TMouseButton::mbLeft, {}, At.X,
                                        At.Y);
        } catch (const std::exception& Error) {
            Box = "\"" + forms::ErrorBoxText(Error.what()) + "\"";
        }
        Steps += std::string(Steps.empty() ? "" : ",\n") + "{\"at\": [" + std::to_string(At.X) +
                 ", " + std::to_string(At.Y) + "], \"box\": " + Box + ", \"picture\": \"" +
                 Picture(Surface.Bitmap()) + "\", " + Surface.TakeFigures() + "}";
    }

    std::string Json() const { return "[" + Steps + "]"; }

private:
    TFigureSurface Surface;
    std::string Steps;
};

} // namespace

int main(int Argc, char** Argv) {
    if (Argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", Argv[0]);
        return 2;
    }
    const int32_t Width = std::atoi(Argv[1]), Height = std::atoi(Argv[2]);
    std::printf("{\"width\": %d, \"height\": %d, \"background\": %u,\n", Width, Height,
                0xFF000000u | ButtonFace);

    // Each triangle of the desktop suites' table, then the clearing press.
    std::printf("\"cycles\": [\n");
    bool First = true;
    for (const auto& Case : e2e::PressCycleCases) {
        TScenario Cycle(Width, Height);
        for (const forms::TPoint At : {Case.A, Case.B, Case.C, forms::TPoint{1000, 800}})
            Cycle.Press(At);
        std::printf("%s{\"name\": \"%s\", \"steps\": %s}", First ? "" : ",\n", Case.Name,
                    Cycle.Json().c_str());
        First = false;
    }

    // A vertical side: a box at B and another at C, then the clearing press.
    TScenario Vertical(Width, Height);
    for (const forms::TPoint At : {forms::TPoint{300, 200}, {300, 400}, {500, 300}, {600, 600}})
        Vertical.Press(At);
    std::printf("],\n\"vertical\": %s,\n", Vertical.Json().c_str());

    // The label tests' presses on the labels, which the construction never sees, and their cycles:
    // A, B, C, a clearing press, the next A and B.
    std::printf("\"labels\": {\"points\": [");
    for (const forms::TPoint& At : e2e::LabelPoints)
        std::printf("%s[%d, %d]", &At == e2e::LabelPoints ? "" : ", ", At.X, At.Y);
    std::printf("],\n\"cycles\": [");
    const std::pair<const char*, e2e::TLabelCycle> LabelCycles[] = {
        {"between the inner sides", e2e::InnerSides}, {"around the outer sides", e2e::OuterSides}};
    for (const auto& [Name, Cycle] : LabelCycles) {
        TScenario Labelled(Width, Height);
        for (const forms::TPoint At : {Cycle.A.At, Cycle.B.At, Cycle.C, forms::TPoint{600, 400},
                                       Cycle.NextA.At, Cycle.NextB.At})
            Labelled.Press(At);
        std::printf("%s{\"name\": \"%s\", \"steps\": %s}",
                    Name == LabelCycles[0].first ? "" : ",\n", Name, Labelled.Json().c_str());
    }
    std::printf("]},\n");

    // Random presses below the labels, now and then B straight below or above A.
    constexpr int Presses = 300;
    constexpr int32_t BelowTheLabels = 45;
    std::mt19937 Random(20241222);
    std::uniform_int_distribution<int32_t> X(0, Width - 1), Y(BelowTheLabels, Height - 1);
    std::bernoulli_distribution Vertical16(1.0 / 16);
    TScenario Presses300(Width, Height);
    forms::TPoint A;
    for (int Number = 0; Number < Presses; ++Number) {
        forms::TPoint At{X(Random), Y(Random)};
        if (Presses300.PressCount() == 0)
            A = At;
        else if (Presses300.PressCount() == 1 && Vertical16(Random))
            At.X = A.X;
        Presses300.Press(At);
    }
    std::printf("\"random\": %s}\n", Presses300.Json().c_str());
}
