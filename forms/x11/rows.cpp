// SPDX-License-Identifier: MIT

#include "rows.h"

#include "connection.h"

#include <QWidget>
#include <bit>
#include <cstdlib>

namespace forms {

// Sends rows of pixels to a window in the X server's own format, with no conversion on the way.
// Put relies on the connection, target, graphics context and depth that a successful Fit leaves
// behind. The background colour is kept apart from the window, so EraseWith may come before or
// after Fit, which applies it to each newly fitted window.
bool TX11Rows::Fit(const QWidget& Window) {
    xcb_connection_t* const Now = X11Connection();
    const auto Id = static_cast<xcb_window_t>(Window.internalWinId());
    if (!Now || Id == XCB_WINDOW_NONE)
        return false;
    // A refusal is remembered too: the same id gets the old answer without another round trip.
    if (Id != Target) {
        Connection = Now;
        Target = Id;
        Fits = Examine();
        SetBackground();
    }
    return Fits;
}

void TX11Rows::EraseWith(uint32_t ABackground) {
    Background = ABackground;
    SetBackground();
}

void TX11Rows::SetBackground() {
    if (!Fits || !Background)
        return;
    // A pixel holds only the depth's bits.
    const uint32_t Pixel = Depth < 32 ? *Background & ((uint32_t{1} << Depth) - 1) : *Background;
    // At depth 24 the mask is 0xFFFFFF, so 0xFF336699 goes out as 0x336699; at 32 the shift would
    // be undefined, so the word goes whole.
    xcb_change_window_attributes(Connection, Target, XCB_CW_BACK_PIXEL, &Pixel);
}

// Once a window: the visual must be true colour with 8-bit red, green and blue where 0xFFRRGGBB
// has them, the depth's pixels 32 bits in the byte order of the words in memory.
bool TX11Rows::Examine() {
    // Both asked before either answer is read: one wait.
    const auto AttributesAsked = xcb_get_window_attributes(Connection, Target);
    const auto GeometryAsked = xcb_get_geometry(Connection, Target);
    xcb_get_window_attributes_reply_t* const Attributes =
        xcb_get_window_attributes_reply(Connection, AttributesAsked, nullptr);
    xcb_get_geometry_reply_t* const Geometry =
        xcb_get_geometry_reply(Connection, GeometryAsked, nullptr);
    // A failed request gives a null reply, which becomes zero here, so both replies can be freed
    // before the one check.
    const xcb_visualid_t Visual = Attributes ? Attributes->visual : xcb_visualid_t{0};
    const uint8_t WindowDepth = Geometry ? Geometry->depth : uint8_t{0};
    std::free(Attributes);
    std::free(Geometry);
    if (!Visual || !WindowDepth)
        return false;

    const xcb_setup_t* const Setup = xcb_get_setup(Connection);
    const bool LeastFirst = Setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Put sends the bytes untouched; a server of the other order would read 0xFFRRGGBB as
    // 0xBBGGRRFF.
    if (LeastFirst != (std::endian::native == std::endian::little))
        return false;
    bool Packed = false;
    // Depth 24 may also be stored in 24 bits a pixel, which Put's four bytes a pixel would not
    // match.
    for (auto Formats = xcb_setup_pixmap_formats_iterator(Setup); Formats.rem;
         xcb_format_next(&Formats))
        if (Formats.data->depth == WindowDepth)
            Packed = Formats.data->bits_per_pixel == 32;
    bool Direct = false;
    for (auto Screens = xcb_setup_roots_iterator(Setup); Screens.rem; xcb_screen_next(&Screens))
        for (auto Depths = xcb_screen_allowed_depths_iterator(Screens.data); Depths.rem;
             xcb_depth_next(&Depths))
            for (auto Visuals = xcb_depth_visuals_iterator(Depths.data); Visuals.rem;
                 xcb_visualtype_next(&Visuals))
                if (const xcb_visualtype_t& Type = *Visuals.data; Type.visual_id == Visual)
                    Direct = (Type._class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                              Type._class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
                             Type.red_mask == 0xFF0000 && Type.green_mask == 0x00FF00 &&
                             Type.blue_mask == 0x0000FF;
    if (!Packed || !Direct)
        return false;

    // A graphics context serves only drawables of its own depth, so it is kept between windows of
    // equal depth and replaced when the depth changes.
    if (Context == 0 || Depth != WindowDepth) {
        if (Context != 0)
            xcb_free_gc(Connection, Context);
        Context = xcb_generate_id(Connection);
        xcb_create_gc(Connection, Context, Target, 0, nullptr);
        Depth = WindowDepth;
    }
    return true;
}

void TX11Rows::Put(int32_t X, int32_t Y, const uint32_t* Pixels, int32_t Count) {
    // The protocol has 16-bit sizes and positions: Count must not exceed 65535, nor X and Y leave
    // -32768 to 32767.
    xcb_put_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Target, Context,
                  static_cast<uint16_t>(Count), 1, static_cast<int16_t>(X), static_cast<int16_t>(Y),
                  0, Depth, static_cast<uint32_t>(Count) * 4,
                  reinterpret_cast<const uint8_t*>(Pixels));
}

void TX11Rows::Flush() {
    xcb_flush(Connection);
}

} // namespace forms
