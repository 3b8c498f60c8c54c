// SPDX-License-Identifier: MIT

#include "monitors.h"

#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// Takes the CRTCs that show a mode out of use through RandR and later puts their saved settings
// back. The constructor records those CRTCs, disables them and then shrinks the screen. The
// destructor works the other way round: it first restores the screen's size, then gives each
// recorded CRTC its position, mode, rotation and outputs. Both change a CRTC through Configure,
// which needs a server with RandR screen resources.
struct TFreeResources {
    void operator()(XRRScreenResources* Resources) const { XRRFreeScreenResources(Resources); }
};
using TResources = std::unique_ptr<XRRScreenResources, TFreeResources>;

TResources ResourcesOf(const TXConnection& Connection) {
    TResources Resources(XRRGetScreenResourcesCurrent(Connection.Get(), Connection.Root()));
    if (!Resources)
        throw std::runtime_error("the X server has no RandR screen resources");
    return Resources;
}

// Whether the server took it.
bool Configure(const TXConnection& Connection, RRCrtc Crtc, int X, int Y, RRMode Mode,
               Rotation Rotated, std::vector<RROutput> Outputs) {
    // The request carries the configuration timestamp of these resources and the server refuses an
    // outdated one, so they are fetched anew for each call.
    const TResources Resources = ResourcesOf(Connection);
    return XRRSetCrtcConfig(Connection.Get(), Resources.get(), Crtc, CurrentTime, X, Y, Mode,
                            Rotated, Outputs.data(),
                            static_cast<int>(Outputs.size())) == RRSetConfigSuccess;
}

} // namespace

TMonitorsOff::TMonitorsOff(const TXConnection& AConnection)
    : Connection(AConnection), Width(DisplayWidth(Connection.Get(), 0)),
      Height(DisplayHeight(Connection.Get(), 0)), WidthMm(DisplayWidthMM(Connection.Get(), 0)),
      HeightMm(DisplayHeightMM(Connection.Get(), 0)) {
    const TResources Resources = ResourcesOf(Connection);
    for (int Index = 0; Index < Resources->ncrtc; ++Index) {
        const RRCrtc Crtc = Resources->crtcs[Index];
        XRRCrtcInfo* const Info = XRRGetCrtcInfo(Connection.Get(), Resources.get(), Crtc);
        // A CRTC without a mode shows nothing. It is not recorded, so the destructor leaves it
        // off.
        if (Info && Info->mode != None)
            Shown.push_back({Crtc,
                             Info->x,
                             Info->y,
                             Info->mode,
                             Info->rotation,
                             {Info->outputs, Info->outputs + Info->noutput}});
        if (Info)
            XRRFreeCrtcInfo(Info);
    }
    // Mode None with no outputs disables a CRTC. This comes before the resize because the server
    // refuses a screen too small for a CRTC still in use.
    for (const TShown& Monitor : Shown)
        if (!Configure(Connection, Monitor.Crtc, 0, 0, None, RR_Rotate_0, {}))
            throw std::runtime_error("the X server did not switch a monitor off");
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
    XRRGetScreenSizeRange(Connection.Get(), Connection.Root(), &MinWidth, &MinHeight, &MaxWidth,
                          &MaxHeight);
    XRRSetScreenSize(Connection.Get(), Connection.Root(), MinWidth, MinHeight, WidthMm, HeightMm);
    XSync(Connection.Get(), False);
}

TMonitorsOff::~TMonitorsOff() {
    // The size comes back first: a CRTC whose area reaches beyond the screen would be refused.
    XRRSetScreenSize(Connection.Get(), Connection.Root(), Width, Height, WidthMm, HeightMm);
    for (const TShown& Monitor : Shown)
        Configure(Connection, Monitor.Crtc, Monitor.X, Monitor.Y, Monitor.Mode, Monitor.Rotated,
                  Monitor.Outputs);
    XSync(Connection.Get(), False);
}

} // namespace e2e
