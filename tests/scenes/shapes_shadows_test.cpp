// The shape game's shadows seen in screenshots: each shadow shows its own
// piece's colour, so pieces of one shape in different colours have shadows a
// child can tell apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace mm {
namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

double distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The frame as it shows now, read back from a screenshot.
test::Picture screenshot(test::App& app, const std::string& name) {
    std::string path = app.dataDir() + "/" + name + ".png";
    app.script("screenshot " + path + "\n");
    return test::Picture(path);
}

Rgb rgbAt(const test::Picture& picture, int x, int y) {
    test::Pixel p = picture.at(x, y);
    return {double(p.r), double(p.g), double(p.b)};
}

// "tess_square_brown_1x1" is a brown piece of the shape "tess_square_1x1".
std::string shapeOf(const std::string& sprite) {
    std::size_t size = sprite.rfind('_'), colour = sprite.rfind('_', size - 1);
    return sprite.substr(0, colour) + sprite.substr(size);
}

struct Shadow {
    std::string sprite;
    Rgb shadow, piece;  // mean colours over the pixels the shadow's picture paints
};

// Each slot's mean colour as a shadow and as its piece drawn on the same spot, over
// the pixels where the picture differs from the bare board.
std::vector<Shadow> shadowsOf(test::App& app, int level) {
    app.script("set Tess1LevelExclusion -1\nset Tess1Life 3\nrand " + std::to_string(level) +
               "\nload Tess1GameScene\nframes 1\n");
    std::vector<Image*> slots;
    for (auto& slot : findWithTag("onShadow")->children())
        if (auto* image = slot->get<Image>()) slots.push_back(image);
    test::Picture shadows = screenshot(app, "shadows");
    Color tint = slots.front()->color;
    for (Image* slot : slots) slot->color = {1, 1, 1, 1};
    test::Picture pieces = screenshot(app, "pieces");
    for (Image* slot : slots) slot->enabled = false;
    test::Picture board = screenshot(app, "board");
    for (Image* slot : slots) {
        slot->enabled = true;
        slot->color = tint;
    }
    if (!shadows.valid() || !pieces.valid() || !board.valid()) {
        ADD_FAILURE() << "no screenshot";
        return {};
    }

    std::vector<Shadow> out;
    float k = static_cast<float>(board.width()) / kReferenceWidth;
    for (Image* slot : slots) {
        Rect r = ui::screenRect(slot->object());
        int left = static_cast<int>((r.center.x - r.size.x / 2) * k), right = static_cast<int>((r.center.x + r.size.x / 2) * k);
        int top = static_cast<int>((kReferenceHeight - r.center.y - r.size.y / 2) * k);
        int bottom = static_cast<int>((kReferenceHeight - r.center.y + r.size.y / 2) * k);
        Shadow s{slot->sprite, {}, {}};
        int n = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, board.height()); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, board.width()); ++x) {
                Rgb piece = rgbAt(pieces, x, y), shadow = rgbAt(shadows, x, y);
                if (distance(piece, rgbAt(board, x, y)) < 40) continue;
                s.piece = {s.piece.r + piece.r, s.piece.g + piece.g, s.piece.b + piece.b};
                s.shadow = {s.shadow.r + shadow.r, s.shadow.g + shadow.g, s.shadow.b + shadow.b};
                ++n;
            }
        }
        EXPECT_GT(n, 0) << slot->object().path();
        if (n == 0) continue;
        s.piece = {s.piece.r / n, s.piece.g / n, s.piece.b / n};
        s.shadow = {s.shadow.r / n, s.shadow.g / n, s.shadow.b / n};
        out.push_back(s);
    }
    return out;
}

TEST(ShapesShadows, EachShadowIsNearerItsOwnPiecesColourThanAnyOtherColourOfItsShape) {
    test::App app;
    int compared = 0;  // the pictures must hold pieces of one shape in several colours
    for (int level = 0; level < 10; ++level) {
        std::vector<Shadow> shadows = shadowsOf(app, level);
        std::map<std::string, Rgb> colourOf;  // each piece picture's colour as drawn
        for (const Shadow& s : shadows) colourOf[s.sprite] = s.piece;
        for (const Shadow& s : shadows) {
            double own = distance(s.shadow, s.piece);
            for (const auto& [sprite, colour] : colourOf) {
                if (sprite == s.sprite || shapeOf(sprite) != shapeOf(s.sprite)) continue;
                EXPECT_LT(own, distance(s.shadow, colour))
                    << "level " << level << ": the shadow of " << s.sprite << " looks like " << sprite;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace mm
