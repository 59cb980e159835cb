// Draws the editor's Scene with QPainter: the view, the printout and the benchmark share it.
#pragma once

#include <QImage>
#include <QPainter>

#include "editor/scene.h"

namespace zantor {

/// Draws every primitive of the scene in order over whatever the painter's device holds.
void PaintScene(QPainter& painter, const Scene& scene);

/// The whole picture of a scene: a black image of the scene's size with the primitives drawn on it.
/// `picture` is reused when it already has that size.
void RenderScene(const Scene& scene, QImage& picture);

}  // namespace zantor
