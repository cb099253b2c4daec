/*
 * Does the arithmetic on upright rectangles and affine maps, with angles in degrees and with empty
 * rectangles handled before they can distort a result.
 */
#include "runtime/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that miss each other give a side of zero or less here, and all such results
    // become the same Rect{}.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::joined(const Rect& other) const {
    // Otherwise Rect{} would pull the union to the corner: joined with a box at 300, it would
    // start at 0.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skew(double x_degrees, double y_degrees) {
    return {1, std::tan(radians(y_degrees)), std::tan(radians(x_degrees)), 1, 0, 0};
}

Matrix Matrix::operator*(const Matrix& first) const {
    const Point origin = (*this)(Point{first.e, first.f});
    return {a * first.a + c * first.b,
            b * first.a + d * first.b,
            a * first.c + c * first.d,
            b * first.c + d * first.d,
            origin.x,
            origin.y};
}

Rect Matrix::operator()(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point middle = (*this)(rect.centre());
    // The middle maps to the middle, and each side adds up the reach of both edges: a square of 10
    // turned by 45 degrees gives about 14.1.
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

bool Matrix::invertible() const {
    // The determinant is the factor by which areas grow: scaling both ways by 0.00001 gives 1e-10,
    // which counts as flat.
    return std::abs(a * d - b * c) > 1e-9;
}

Matrix Matrix::inverse() const {
    const double area = a * d - b * c;
    return {d / area, -b / area, -c / area, a / area, (c * f - d * e) / area, (b * e - a * f) / area};
}

double Matrix::stretch() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

} // namespace runtime
