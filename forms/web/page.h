// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The page's own JavaScript (page.js): what the backend needs of the page beyond Emscripten's
// HTML5 API. Texts are UTF-8; those returned are the caller's to free.
extern "C" {
char* PageFileName();
char* PageTitleCase(const char* Text);
void PageSetUp(const char* Caption, uint32_t Background, int HandPointer);
// The image is Width x Height pixels, bytes red, green, blue and alpha, as the canvas takes them.
void PagePut(const uint32_t* Pixels, int32_t Width, int32_t Height, int32_t Left, int32_t Top,
             int32_t Right, int32_t Bottom);
// Color (0x00RRGGBB) over the whole canvas.
void PageFill(uint32_t Color);
// The window's size in its pixels, each a whole number of device pixels, with the canvas's CSS
// size set to cover them.
void PageFit(int32_t* Width, int32_t* Height);
// Fit(Window) at each change of the viewport's size or of the device pixel ratio.
void PageWatch(void* Window, void (*Fit)(void* Window));
// What the canvas was asked to draw, in its coordinates, and that it was erased: for the page's
// words of what it shows.
void PageTellDot(int32_t X, int32_t Y);
void PageTellLine(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
void PageTellErased();
void PageListen(void* Window,
                void (*Press)(void* Window, int32_t Button, int32_t Keys, int32_t X, int32_t Y));
void PageErrorBox(const char* Caption, const char* Text);
}
