// Looking for another program's top-level window by its title, where the display lets us: on X11 the
// window manager's client list (or, without a window manager, the root window's children).
#pragma once

#include <optional>
#include <string>

namespace zantor {

/// Whether a top-level window whose title contains `titlePart` (UTF-8) is open; nullopt when the
/// display gives no list of windows (Wayland, offscreen) or cannot be reached.
std::optional<bool> TopLevelWindowTitled(const std::string& titlePart);

}  // namespace zantor
