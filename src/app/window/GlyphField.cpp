#include "app/window/GlyphField.h"

#include <algorithm>
#include <cmath>

#include "app/window/StbLibraries.h"

namespace app {

namespace {

// How far a straight piece may stray from the curve it stands for, pixels: at
// 128/6 levels a pixel, under one level of the 0..255 field.
constexpr float kFlatness = 1.0f / 32.0f;
constexpr int kMostPieces = 64;  // per curve

struct Point {
    float x = 0.0f, y = 0.0f;
};

struct Piece {
    Point a, b;
};

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    // The centre of pixel (column, row), where stb samples it too.
    float X(int column) const { return static_cast<float>(left + column) + 0.5f; }
    float Y(int row) const { return static_cast<float>(top + row) + 0.5f; }
};

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

int PiecesFor(float bend) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / kFlatness))), 1, kMostPieces);
}

void AddQuadratic(std::vector<Piece>& pieces, Point p0, Point c, Point p1) {
    // A quadratic strays from its chords by |p0 - 2c + p1| / (4 n^2) with n chords.
    int n = PiecesFor(Length(p0.x - 2 * c.x + p1.x, p0.y - 2 * c.y + p1.y) / 4.0f);
    Point from = p0;
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), s = 1.0f - t;
        Point to = i == n ? p1
                          : Point{s * s * p0.x + 2 * s * t * c.x + t * t * p1.x,
                                  s * s * p0.y + 2 * s * t * c.y + t * t * p1.y};
        pieces.push_back({from, to});
        from = to;
    }
}

void AddCubic(std::vector<Piece>& pieces, Point p0, Point c0, Point c1, Point p1) {
    // A cubic strays by at most 3/4 of its largest second difference over n^2.
    float bend = std::max(Length(p0.x - 2 * c0.x + c1.x, p0.y - 2 * c0.y + c1.y),
                          Length(c0.x - 2 * c1.x + p1.x, c0.y - 2 * c1.y + p1.y));
    int n = PiecesFor(0.75f * bend);
    Point from = p0;
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n), s = 1.0f - t;
        float w0 = s * s * s, w1 = 3 * s * s * t, w2 = 3 * s * t * t, w3 = t * t * t;
        Point to = i == n ? p1
                          : Point{w0 * p0.x + w1 * c0.x + w2 * c1.x + w3 * p1.x,
                                  w0 * p0.y + w1 * c0.y + w2 * c1.y + w3 * p1.y};
        pieces.push_back({from, to});
        from = to;
    }
}

/// The outline in pixels, y down as the field's rows run, every contour closed.
std::vector<Piece> Outline(const stbtt_fontinfo& font, int glyph, float scale) {
    stbtt_vertex* vertices = nullptr;
    int count = stbtt_GetGlyphShape(&font, glyph, &vertices);
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<size_t>(count) * 4);
    auto at = [scale](float x, float y) { return Point{x * scale, -y * scale}; };
    Point pen, start;
    auto close = [&] {
        if (pen.x != start.x || pen.y != start.y) pieces.push_back({pen, start});
    };
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& v = vertices[i];
        Point to = at(v.x, v.y);
        if (v.type == STBTT_vmove) {
            close();
            start = to;
        } else if (v.type == STBTT_vline) {
            pieces.push_back({pen, to});
        } else if (v.type == STBTT_vcurve) {
            AddQuadratic(pieces, pen, at(v.cx, v.cy), to);
        } else if (v.type == STBTT_vcubic) {
            AddCubic(pieces, pen, at(v.cx, v.cy), at(v.cx1, v.cy1), to);
        }
        pen = to;
    }
    close();
    stbtt_FreeShape(&font, vertices);
    return pieces;
}

/// Each pixel's squared distance to the outline, up to `reach` (further stays reach^2).
/// A piece visits only the pixels of each row that can lie within reach of it.
std::vector<float> SquaredDistances(const std::vector<Piece>& pieces, const Box& box, float reach) {
    std::vector<float> d2(static_cast<size_t>(box.width * box.height), reach * reach);
    for (const Piece& p : pieces) {
        float dx = p.b.x - p.a.x, dy = p.b.y - p.a.y;
        float length2 = dx * dx + dy * dy;
        // A contour of one point (DejaVu has them) has no edge: it draws nothing.
        if (length2 == 0.0f) continue;
        float inverse = 1.0f / length2;
        float yLow = std::min(p.a.y, p.b.y), yHigh = std::max(p.a.y, p.b.y);
        int firstRow = std::max(0, static_cast<int>(std::floor(yLow - reach)) - box.top - 1);
        int lastRow =
            std::min(box.height - 1, static_cast<int>(std::ceil(yHigh + reach)) - box.top);
        for (int row = firstRow; row <= lastRow; ++row) {
            float y = box.Y(row);
            float gap = std::max({0.0f, yLow - y, y - yHigh});
            if (gap >= reach) continue;
            // The piece's part within reach of this row, widened by how far the
            // reach goes sideways at the piece's nearest height.
            float xLow = std::min(p.a.x, p.b.x), xHigh = std::max(p.a.x, p.b.x);
            if (dy != 0.0f) {
                float t0 = std::clamp((y - reach - p.a.y) / dy, 0.0f, 1.0f);
                float t1 = std::clamp((y + reach - p.a.y) / dy, 0.0f, 1.0f);
                xLow = std::min(p.a.x + t0 * dx, p.a.x + t1 * dx);
                xHigh = std::max(p.a.x + t0 * dx, p.a.x + t1 * dx);
            }
            float side = std::sqrt(reach * reach - gap * gap);
            int first = std::max(0, static_cast<int>(std::floor(xLow - side)) - box.left - 1);
            int last =
                std::min(box.width - 1, static_cast<int>(std::ceil(xHigh + side)) - box.left);
            float* out = &d2[static_cast<size_t>(row * box.width)];
            float py = y - p.a.y;
            for (int column = first; column <= last; ++column) {
                float px = box.X(column) - p.a.x;
                float t = std::clamp((px * dx + py * dy) * inverse, 0.0f, 1.0f);
                float ex = px - t * dx, ey = py - t * dy;
                out[column] = std::min(out[column], ex * ex + ey * ey);
            }
        }
    }
    return d2;
}

struct Crossing {
    int row = 0;
    float x = 0.0f;
    int direction = 0;
};

/// Whether each pixel's centre lies inside the outline (non-zero winding, as
/// TrueType fills), from where the pieces cross each row's centre line.
std::vector<uint8_t> Inside(const std::vector<Piece>& pieces, const Box& box) {
    std::vector<Crossing> crossings;
    for (const Piece& p : pieces) {
        if (p.a.y == p.b.y) continue;
        int firstRow =
            std::max(0, static_cast<int>(std::floor(std::min(p.a.y, p.b.y))) - box.top - 1);
        int lastRow =
            std::min(box.height - 1, static_cast<int>(std::ceil(std::max(p.a.y, p.b.y))) - box.top);
        for (int row = firstRow; row <= lastRow; ++row) {
            float y = box.Y(row);
            // Half open, so a row through a vertex meets one of its two pieces.
            if ((p.a.y <= y) == (p.b.y <= y)) continue;
            float x = p.a.x + (y - p.a.y) * (p.b.x - p.a.x) / (p.b.y - p.a.y);
            crossings.push_back({row, x, p.b.y > p.a.y ? 1 : -1});
        }
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) {
        return l.row != r.row ? l.row < r.row : l.x < r.x;
    });
    std::vector<uint8_t> inside(static_cast<size_t>(box.width * box.height), 0);
    size_t next = 0;
    for (int row = 0; row < box.height; ++row) {
        int winding = 0;
        for (int column = 0; column < box.width; ++column) {
            float x = box.X(column);
            for (; next < crossings.size() && crossings[next].row == row && crossings[next].x < x;
                 ++next)
                winding += crossings[next].direction;
            inside[static_cast<size_t>(row * box.width + column)] = winding != 0;
        }
        while (next < crossings.size() && crossings[next].row == row) ++next;
    }
    return inside;
}

}  // namespace

GlyphField GlyphField::Of(const stbtt_fontinfo& font, float scale, int glyph, int padding,
                          uint8_t onEdge, float pixelDistScale) {
    GlyphField field;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (scale == 0.0f || pixelDistScale <= 0.0f || x0 == x1 || y0 == y1) return field;
    Box box{x0 - padding, y0 - padding, x1 - x0 + 2 * padding, y1 - y0 + 2 * padding};
    std::vector<Piece> pieces = Outline(font, glyph, scale);
    // Past this distance a pixel reads 0 outside and 255 inside whatever it is.
    float reach = static_cast<float>(std::max<int>(onEdge, 256 - onEdge)) / pixelDistScale;
    std::vector<float> d2 = SquaredDistances(pieces, box, reach);
    std::vector<uint8_t> inside = Inside(pieces, box);
    field._width = box.width;
    field._height = box.height;
    field._left = box.left;
    field._top = box.top;
    field._pixels.resize(d2.size());
    for (size_t i = 0; i < d2.size(); ++i) {
        float distance = std::sqrt(d2[i]);
        float value =
            static_cast<float>(onEdge) + pixelDistScale * (inside[i] ? distance : -distance);
        field._pixels[i] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
    return field;
}

}  // namespace app
