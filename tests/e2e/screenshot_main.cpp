// SPDX-License-Identifier: MIT

// triangle_screenshot PROGRAM BUTTON_FACE_PROBE OUTPUT.png
//
// Starts the program on a small screen of its own, gives it a triangle whose foot lies well
// inside AB and writes the whole screen, window frame included, as a PNG.
#include "button_face.h"
#include "desktop.h"
#include "forms/canvas.h"
#include "input.h"
#include "picture.h"
#include "png_file.h"
#include "process.h"
#include "screen.h"
#include "wait.h"
#include "x_connection.h"
#include "x_server.h"

#include <exception>
#include <iostream>
#include <stdexcept>

using namespace e2e;

namespace {

void Require(bool Condition, const char* What) {
    if (!Condition)
        throw std::runtime_error(What);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " PROGRAM BUTTON_FACE_PROBE OUTPUT.png\n";
        return 2;
    }
    try {
        const TXServer Server(1024, 768);
        const forms::TColor Face = AskButtonFace(argv[2], Server.DisplayName());
        TProcess Program({argv[1]}, Server.DisplayName());
        const TXConnection Connection(Server.DisplayName());
        const TDesktop Desktop(Connection);
        const TScreen Reader(Connection);
        TInput Input(Connection);

        Window Main = None;
        const forms::TRect WholeScreen{0, 0, Reader.Width(), Reader.Height()};
        Require(WaitUntil([&] {
                    Main = Desktop.MainWindow(Program.Id());
                    return Main != None && Desktop.Maximised(Main) &&
                           Desktop.Frame(Main) == WholeScreen;
                }),
                "the program's window did not come up maximised");
        // Unpainted, the client area is as black as the dots: the presses wait for its paint.
        const forms::TRect Client = Desktop.ClientArea(Main);
        Require(WaitUntil([&] { return NotOfColour(Reader.Grab(Client), Face).empty(); }),
                "the program's window was not painted");

        // Each press waits for its mark: the vertex's dot, then on C the red altitude's start.
        const auto PressUntil = [&](forms::TPoint At, forms::TColor Mark) {
            Input.Click(Client.Left + At.X, Client.Top + At.Y);
            return WaitUntil(
                [&] { return Reader.Pixel(Client.Left + At.X, Client.Top + At.Y) == Mark; });
        };
        Require(PressUntil({180, 560}, forms::clBlack), "no dot at A");
        Require(PressUntil({860, 420}, forms::clBlack), "no dot at B");
        Require(PressUntil({420, 130}, forms::clRed), "no altitude from C");

        WritePng(Reader.Grab(WholeScreen), argv[3]);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << argv[0] << ": " << Error.what() << "\n";
        return 1;
    }
}
