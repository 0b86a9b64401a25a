#pragma once

namespace quorin::host {

/// Ties the program to its desktop entry "org.quorin.Quorin.desktop": docks and task switchers
/// match the window to the entry (Wayland app id; on X11 the entry's StartupWMClass "quorin"), and
/// the window's icon is the entry's icon from the icon theme. Call once the application exists.
void applyDesktopIdentity();

} // namespace quorin::host
