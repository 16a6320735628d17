#pragma once

#include <cmath>
#include <compare>
#include <numbers>

namespace quarrow::inline platform {

/// A rotation, clockwise on the screen. It keeps its sign and its full turns.
class Angle {
public:
    constexpr Angle() = default;
    static constexpr Angle fromRadians(double radians) { return Angle(radians); }
    static constexpr Angle fromDegrees(double degrees) { return Angle(degrees * std::numbers::pi / 180); }

    constexpr double radians() const { return _radians; }
    constexpr double degrees() const { return _radians * 180 / std::numbers::pi; }

    constexpr Angle operator-() const { return Angle(-_radians); }
    constexpr Angle operator+(Angle other) const { return Angle(_radians + other._radians); }
    constexpr Angle operator-(Angle other) const { return Angle(_radians - other._radians); }
    constexpr Angle operator*(double factor) const { return Angle(_radians * factor); }
    constexpr auto operator<=>(const Angle&) const = default;

private:
    constexpr explicit Angle(double radians) : _radians(radians) {}

    double _radians = 0;
};

struct Point {
    double x = 0;
    double y = 0;

    static Point polar(double length, Angle angle) {
        return {length * std::cos(angle.radians()), length * std::sin(angle.radians())};
    }

    double length() const { return std::sqrt(x * x + y * y); }
    double distanceTo(Point other) const { return (other - *this).length(); }

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom ones are not.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    /// All zero when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both. An empty one does not count.
    Rect united(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(Angle angle);

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    /// This transform followed by the other.
    constexpr Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }

    constexpr double determinant() const { return a * d - b * c; }
    /// A transform that flattens everything has no inverse; the result then maps every point to the origin.
    Matrix inverted() const;

    constexpr bool operator==(const Matrix&) const = default;
};

}
