/*
 * Draws a caption and, below it, a lane for each channel. DrawWaveform makes the picture and
 * passes its pen to DrawLane with the top of each lane in turn, so a stereo clip is 32 + 2 * 240 =
 * 512 pixels high. The clip must have at least one channel and one sample.
 */
#include "bake/sound/Waveform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr int kWidth = 1400;
constexpr int kCaptionHeight = 32;
constexpr int kLaneHeight = 240;  // from full scale to full scale

// Each column shows the range of its samples and, brighter, their RMS.
void DrawLane(cairo_t* pen, const Signal& signal, int top) {
    const auto bar = [&](int x, double low, double high) {
        // Level 1 lies at the lane's top and -1 at its bottom: a bar from -0.25 to 0.5 starts 60
        // pixels down and is 90 high. Silence still gets a line of one pixel.
        cairo_rectangle(pen, x, top + (1 - high) * kLaneHeight / 2, 1, std::max(1.0, (high - low) * kLaneHeight / 2));
        cairo_fill(pen);
    };
    for (int x = 0; x < kWidth; ++x) {
        const size_t begin = signal.size() * x / kWidth;
        // Each column takes at least one sample, so a clip with fewer samples than columns repeats
        // them, and the RMS never divides by zero.
        const size_t end = std::max(begin + 1, signal.size() * (x + 1) / kWidth);
        float low = 0, high = 0, energy = 0;
        for (size_t i = begin; i < end; ++i) {
            low = std::min(low, signal[i]);
            high = std::max(high, signal[i]);
            energy += signal[i] * signal[i];
        }
        const float rms = std::sqrt(energy / static_cast<float>(end - begin));
        cairo_set_source_rgb(pen, 0.12, 0.13, 0.22);
        bar(x, -0.99, 0.99);
        cairo_set_source_rgb(pen, 0.18, 0.61, 0.59);
        bar(x, low, high);
        cairo_set_source_rgb(pen, 0.37, 0.9, 0.82);
        // The RMS can reach past the range on one side, as when every sample is 0.5, so it is cut
        // to it.
        bar(x, std::max(low, -rms), std::min(high, rms));
    }
}

}  // namespace

Picture DrawWaveform(const std::string& name, const Channels& clip) {
    Picture picture(kWidth, kCaptionHeight + kLaneHeight * static_cast<int>(clip.size()));
    const Pen pen = picture.MakePen();
    cairo_set_source_rgb(pen.get(), 0.08, 0.07, 0.12);
    cairo_paint(pen.get());
    int top = kCaptionHeight;
    for (const Signal& channel : clip) {
        DrawLane(pen.get(), channel, top);
        top += kLaneHeight;
    }

    const std::string caption = fmt::format("{}    {:.2f} s    peak {:.1f} dB    loudness {:.1f} dB", name,
                                            static_cast<double>(clip[0].size()) / kSampleRate,
                                            ToDecibels(std::max(Peak(clip.front()), Peak(clip.back()))),
                                            std::max(Loudness(clip.front()), Loudness(clip.back())));
    cairo_set_source_rgb(pen.get(), 0.93, 0.95, 0.98);
    cairo_set_font_size(pen.get(), 18);
    cairo_move_to(pen.get(), 8, kCaptionHeight - 10);
    cairo_show_text(pen.get(), caption.c_str());
    return picture;
}

}  // namespace bake::sound
