#pragma once

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

/// An upright rectangle. One without area is empty: it holds no point and adds nothing to a union.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect intersection(const Rect& other) const;
    Rect joined(const Rect& other) const;
};

inline constexpr Rect stage_area{0, 0, 800, 480};

/// An affine map, with SVG's letters. `a * b` applies b first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skew(double x_degrees, double y_degrees);

    bool operator==(const Matrix&) const = default;
    Matrix operator*(const Matrix& first) const;
    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// False once it squashes everything onto a line; such a map has no inverse.
    bool invertible() const;
    Matrix inverse() const;
    /// How much it stretches along the axis that it stretches most.
    double stretch() const;
};

} // namespace runtime
