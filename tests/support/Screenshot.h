// Lets any test look at its scene, through an offscreen window that opens on first use.
#pragma once

#include "engine/window/Window.h"

// A window of the logical screen's shape, with the scene freshly drawn in it.
Window& DrawScene(int height = 720);

void Screenshot(const std::filesystem::path& pngFile, int height = 720);
