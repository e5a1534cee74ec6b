#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include "engine/base/Application.h"

Window& DrawScene(int height) {
    const glm::ivec2 size(glm::round(Application::ScreenSize() * (height / Application::screenHeight)));
    const Window::Options options{.size = size, .offscreen = true};
    // Opened in the initialiser, so that it is closed before the graphics driver's own exit handlers run.
    static std::optional<Window> window(std::in_place, options);
    if (window->PixelSize() != size) window.emplace(options);
    window->Draw();
    return *window;
}

void Screenshot(const std::filesystem::path& pngFile, int height) {
    EXPECT_TRUE(DrawScene(height).ReadPixels().SavePng(pngFile)) << "could not write " << pngFile;
}
