/*
 * Parses an SVG path into a Curve by eating the text from the front. ReadAll takes a command
 * letter, sets the origin that its coordinates count from, and has ReadPiece read the numbers and
 * append to the curve. Quadratic pieces and arcs are turned into cubic ones on the way. Text that
 * cannot be read ends in an exception that tells where reading stood.
 */
#include <charconv>
#include <fmt/format.h>
#include <utility>

#include "engine/tween/curve.h"

namespace quimbor {
namespace {

constexpr float kPi = glm::pi<float>();

Vec2 Turned(Vec2 vector, float radians) {
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// Reads SVG's path notation into a curve, a command at a time.
class PathReader {
public:
    explicit PathReader(std::string_view text) : _text(text), _rest(text) {}

    Curve ReadAll() {
        if (AtEnd()) return {};
        if (std::toupper(_rest.front()) != 'M') Fail("M");
        // Pairs after the first are lines: "M 0 0 10 0 10 10" draws two. The first pair is
        // absolute even after m, as _origin is still 0.
        char command = _rest.front() == 'M' ? 'L' : 'l';
        _rest.remove_prefix(1);
        _curve = Curve(Point());
        while (!AtEnd()) {
            // A command holds for as long as more numbers follow it.
            if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
                command = _rest.front();
                _rest.remove_prefix(1);
            } else if (std::toupper(command) == 'Z') {
                Fail("a command");
            }
            // Set once per piece, so all three points of a relative c count from where the piece
            // starts.
            _origin = std::islower(command) ? _curve.At(1) : Vec2(0);
            ReadPiece(static_cast<char>(std::toupper(command)));
        }
        return _curve;
    }

private:
    void ReadPiece(char command) {
        const Vec2 here = _curve.At(1);
        // Taking a handle clears it, so only a piece straight after one of its own family mirrors
        // it; otherwise the mirror is `here` itself. From (10, 0), a handle at (8, 3) becomes (12,
        // -3).
        const Vec2 mirroredCubic = 2.0f * here - std::exchange(_cubicHandle, {}).value_or(here);
        const Vec2 mirroredQuadratic = 2.0f * here - std::exchange(_quadraticHandle, {}).value_or(here);
        switch (command) {
            case 'L': return _curve.LineTo(Point());
            case 'H': return _curve.LineTo({_origin.x + Number(), here.y});
            case 'V': return _curve.LineTo({here.x, _origin.y + Number()});
            case 'C': return ReadCubic(Point());
            case 'S': return ReadCubic(mirroredCubic);
            case 'Q': return ReadQuadratic(Point());
            case 'T': return ReadQuadratic(mirroredQuadratic);
            case 'A': return ReadArc();
            case 'Z': return _curve.LineTo(_curve.At(0));
            default: Fail("one of L H V C S Q T A Z");
        }
    }

    void ReadCubic(Vec2 firstHandle) {
        _cubicHandle = Point();
        _curve.BezierTo(firstHandle, *_cubicHandle, Point());
    }

    void ReadQuadratic(Vec2 handle) {
        _quadraticHandle = handle;
        const Vec2 end = Point();
        // The same curve as a cubic: with start 0, handle 30 and end 60, the cubic's handles are
        // 20 and 40.
        _curve.BezierTo(Lerp(_curve.At(1), handle, 2 / 3.0f), Lerp(end, handle, 2 / 3.0f), end);
    }

    // Worked out where the ellipse is the unit circle. With y up, a sweep of 1 is anticlockwise.
    void ReadArc() {
        Vec2 radii = glm::abs(Vec2{Number(), Number()});
        const float tilt = glm::radians(Number());
        const bool large = Number() != 0;
        const bool anticlockwise = Number() != 0;
        const Vec2 start = _curve.At(1), end = Point();
        if (radii.x == 0 || radii.y == 0 || start == end) return _curve.LineTo(end);

        Vec2 half = Turned((end - start) / 2.0f, -tilt) / radii;
        // Radii too small to span the ends grow until they just do: a radius of 10 with ends 40
        // apart becomes 20.
        const float growth = std::max(glm::length(half), 1.0f);
        radii *= growth;
        half /= growth;
        // Rounding may leave the length just over 1, where the root and the arcsine below would
        // give NaN.
        const float reach = std::min(glm::length(half), 1.0f);
        // Measured from the middle of the chord and at right angles to it: to the left of the way
        // to `end` for a short anticlockwise arc or a long clockwise one, otherwise to the right.
        const Vec2 center =
            Vec2(-half.y, half.x) / reach * std::sqrt(1 - reach * reach) * (large == anticlockwise ? -1.0f : 1.0f);
        const float shortAngle = 2 * std::asin(reach);
        const float angle = (large ? 2 * kPi - shortAngle : shortAngle) * (anticlockwise ? 1 : -1);

        const auto place = [&](Vec2 spoke) { return (start + end) / 2.0f + Turned((center + spoke) * radii, tilt); };
        // About a quarter turn at most for each piece; the 0.01 keeps rounding from giving a half
        // circle a third one.
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(angle) / (kPi / 2) - 0.01f)));
        const float handle = 4 / 3.0f * std::tan(angle / pieces / 4);
        Vec2 spoke = -half - center;
        for (int i = 1; i <= pieces; ++i) {
            const Vec2 next = Turned(spoke, angle / pieces);
            _curve.BezierTo(place(spoke + handle * Turned(spoke, kPi / 2)),
                            place(next - handle * Turned(next, kPi / 2)), i == pieces ? end : place(next));
            spoke = next;
        }
    }

    bool AtEnd() {
        // Skips separators too, so it moves _rest even when text remains.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\t\r\n"), _rest.size()));
        return _rest.empty();
    }

    float Number() {
        if (AtEnd()) Fail("a number");
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc() || !std::isfinite(value)) Fail("a number");
        // Goes on from where the number stopped, so "10-5" reads as 10 and -5.
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    // Braces fix the order of the two reads, x before y; parentheses would leave it open.
    Vec2 Point() { return _origin + Vec2{Number(), Number()}; }

    [[noreturn]] void Fail(std::string_view wanted) const {
        throw std::runtime_error(
            fmt::format("expected {} at character {} of the path \"{}\"", wanted, _text.size() - _rest.size(), _text));
    }

    std::string_view _text;
    std::string_view _rest;
    Curve _curve;
    Vec2 _origin{0};
    std::optional<Vec2> _cubicHandle;
    std::optional<Vec2> _quadraticHandle;
};

}  // namespace

Curve Curve::FromSvg(std::string_view path) {
    return PathReader(path).ReadAll();
}

}  // namespace quimbor
