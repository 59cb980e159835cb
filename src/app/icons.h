// The program's pictures, drawn at run time: the tool-bar icons (24 x 24, normal, hot and disabled),
// the program icon and the splash picture.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace zantor {

/// A tool-bar icon from its drawing, a list of operations separated by ';' on a 24 x 24 grid:
/// "L x1 y1 x2 y2" line, "O x1 y1 x2 y2 ..." open polyline, "P x1 y1 ..." closed polygon,
/// "R x y w h" rectangle, "C cx cy r" circle, "E cx cy rx ry" ellipse, "A cx cy r start sweep" arc
/// (degrees, counter-clockwise), "S x1 y1 c1x c1y c2x c2y x2 y2" curve, "D x y" dot, "T x y text" text,
/// "K r g b" colour of what follows.
QIcon ToolIcon(std::string_view drawing);

QIcon ProgramIcon();
QPixmap SplashPicture();

}  // namespace zantor
