#include "widgets/progresspictures.h"

#include <QColor>

namespace progresspictures {
namespace {

// Per-row shading of a block, top to bottom: positive values mix towards
// white, negative towards black.
constexpr std::array<double, BlockHeight> SoftShade{0.55, 0.38,  0.18,  0.04, 0.0,
                                                    0.0,  -0.05, -0.12, -0.2, -0.28};
// Metallic blocks carry a bright band near the top and a dark belly with a
// faint reflection under it.
constexpr std::array<double, BlockHeight> MetalShade{0.30,  0.78,  0.55,  0.22,  0.02,
                                                     -0.10, -0.22, -0.32, -0.22, -0.06};

constexpr QRgb Background = qRgb(255, 255, 255);

struct LookColour {
    QRgb base;
    bool metallic;
};

// master, blue, bluemet, goldmet, grmet, greymet, orangemet, redmet
constexpr std::array<LookColour, LookCount> LookColours{{
    {qRgb(46, 200, 46), false},
    {qRgb(58, 120, 226), false},
    {qRgb(40, 92, 204), true},
    {qRgb(212, 160, 28), true},
    {qRgb(44, 150, 62), true},
    {qRgb(132, 138, 150), true},
    {qRgb(238, 128, 24), true},
    {qRgb(206, 40, 40), true},
}};

int mixChannel(int from, int to, double amount)
{
    return qBound(0, qRound(from + (to - from) * amount), 255);
}

QRgb mix(QRgb from, QRgb to, double amount)
{
    return qRgb(mixChannel(qRed(from), qRed(to), amount),
                mixChannel(qGreen(from), qGreen(to), amount),
                mixChannel(qBlue(from), qBlue(to), amount));
}

QRgb shade(QRgb base, double amount)
{
    return amount >= 0 ? mix(base, qRgb(255, 255, 255), amount) : mix(base, qRgb(0, 0, 0), -amount);
}

// A block in the look's colour; fade mixes it towards the background, for
// the marquee's trailing blocks.
QImage makeBlock(const LookColour& colour, double fade)
{
    QImage block(BlockWidth, BlockHeight, QImage::Format_RGB32);
    const auto& rows = colour.metallic ? MetalShade : SoftShade;
    for (int y = 0; y < BlockHeight; ++y) {
        const QRgb row = mix(shade(colour.base, rows[y]), Background, fade);
        for (int x = 0; x < BlockWidth; ++x)
            block.setPixel(x, y, row);
    }
    return block;
}

std::array<Look, LookCount> makeLooks()
{
    std::array<Look, LookCount> looks;
    for (int i = 0; i < LookCount; ++i)
        looks[i] = {makeBlock(LookColours[i], 0.62), makeBlock(LookColours[i], 0.32),
                    makeBlock(LookColours[i], 0.0)};
    return looks;
}

// Three rings around a white background: a dark outline with soft corners,
// a light inner shadow (darker at the top, as if the trough were sunk), and
// a ring in the background colour, so blocks that touch it do not show a
// seam.
QImage makeFrame()
{
    const QRgb outline = qRgb(112, 112, 112);
    const QRgb shadowTop = qRgb(212, 212, 212);
    const QRgb shadowSide = qRgb(226, 226, 226);
    const QRgb shadowBottom = qRgb(240, 240, 240);

    QImage frame(FrameWidth, FrameHeight, QImage::Format_ARGB32);
    frame.fill(Background);
    const int right = FrameWidth - 1;
    const int bottom = FrameHeight - 1;
    for (int x = 0; x < FrameWidth; ++x) {
        frame.setPixel(x, 0, outline);
        frame.setPixel(x, bottom, outline);
        frame.setPixel(x, 1, shadowTop);
        frame.setPixel(x, bottom - 1, shadowBottom);
    }
    for (int y = 0; y < FrameHeight; ++y) {
        frame.setPixel(0, y, outline);
        frame.setPixel(right, y, outline);
        if (y >= 2 && y <= bottom - 2) {
            frame.setPixel(1, y, shadowSide);
            frame.setPixel(right - 1, y, shadowSide);
        }
    }
    // Rounded corners: the corner pixel faint, its inner neighbour a blend.
    const QRgb faint = qRgba(qRed(outline), qGreen(outline), qBlue(outline), 70);
    for (auto [cx, cy, ix, iy] :
         {std::array{0, 0, 1, 1}, std::array{right, 0, right - 1, 1},
          std::array{0, bottom, 1, bottom - 1}, std::array{right, bottom, right - 1, bottom - 1}}) {
        frame.setPixel(cx, cy, faint);
        frame.setPixel(ix, iy, mix(outline, Background, 0.45));
    }
    return frame;
}

} // namespace

const Look& look(int index)
{
    static const std::array<Look, LookCount> looks = makeLooks();
    return looks.at(static_cast<std::size_t>(index));
}

const QImage& blankBlock()
{
    static const QImage blank = [] {
        QImage image(BlockWidth, BlockHeight, QImage::Format_RGB32);
        image.fill(Background);
        return image;
    }();
    return blank;
}

const QImage& framePicture()
{
    static const QImage frame = makeFrame();
    return frame;
}

} // namespace progresspictures
