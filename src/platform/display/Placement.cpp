/*
 * Splits a matrix into position, scale, rotation and shear, and builds a matrix again from them.
 */
#include "platform/display/Placement.h"

namespace quarrow::inline platform {

Placement Placement::of(const Matrix& matrix) {
    const bool mirrored = matrix.determinant() < 0;
    // A mirror image puts its minus sign on x when a is negative, otherwise on y: a = -2, d = 3
    // gives the scale (-2, 3) without rotation, not (2, -3) with a half turn.
    const double signX = mirrored && matrix.a < 0 ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    const double turnX = std::atan2(matrix.b * signX, matrix.a * signX);
    const double turnY = std::atan2(-matrix.c * signY, matrix.d * signY);
    return {.position = {matrix.tx, matrix.ty},
            .pivot = {},
            .scale = {signX * Point{matrix.a, matrix.b}.length(), signY * Point{matrix.c, matrix.d}.length()},
            .rotation = Angle::fromRadians(turnX),
            .shear = Angle::fromRadians(turnY - turnX)};
}

Matrix Placement::matrix() const {
    Matrix result = Matrix::scaling(scale.x, scale.y);
    if (rotation != Angle() || shear != Angle()) {
        const Point across = Point::polar(1, rotation);
        const Point down = shear == Angle() ? across : Point::polar(1, rotation + shear);
        result = {across.x * scale.x, across.y * scale.x, -down.y * scale.y, down.x * scale.y, 0, 0};
    }
    // The pivot lands on the position: scale 2, pivot (5, 0) and position (100, 0) give tx = 90.
    const Point origin = position - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

}
