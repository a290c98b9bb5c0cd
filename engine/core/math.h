// Vectors, quaternions, matrices and the scalar helpers game code uses every frame.
// Angles at the API are in degrees, as the game's data speaks of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

namespace mathf {
// Degrees times Deg2Rad give the radians the standard trigonometric functions take; Rad2Deg goes
// back. 180 * Deg2Rad is PI.
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged, so clamping does not
// filter it out.
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
// Because t is clamped, lerp(10, 20, 1.5) stops at 20; lerpUnclamped carries on to 25.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The equality test avoids dividing by zero when the range is empty. Reversed ranges work too:
// inverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
// Zero counts as positive, so the result is 1 or -1 and can be used directly as a direction.
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// The tolerance grows with the larger magnitude but has a floor of 8e-6, so values near zero can
// still match. Around 1000 it is about 0.001.
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// Returning target once it is within reach prevents overshoot and lands on the exact value, so
// callers may test for equality. A negative maxDelta moves away from target.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
// Wraps t into [0, length).
inline float repeat(float t, float length) {
  // Guards the division below; a zero length has nothing to wrap into.
  if (length == 0.0f) return 0.0f;
  // floor rounds towards minus infinity, so negative input wraps upwards: repeat(-30, 360) is -30
  // + 360 = 330. The clamp holds back rounding error at the edges.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Folds a sawtooth of period 2 * length into a triangle wave. With length 5, t = 7 stays 7 after
// repeat and gives 5 - |7 - 5| = 3, on the way back down.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees.
inline float deltaAngle(float current, float target) {
  // The wrapped difference is reduced by a full turn when it exceeds half of one. From 350 to 10,
  // -340 wraps to 20; from 10 to 350, 340 becomes -20. Exactly opposite angles give +180.
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0. Use repeat where a value within
// one turn is needed.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
// Rebuilds the target as current + d so the linear step takes the short way round: from 350
// towards 10 by 5, it steps towards 370 and returns 355. Within reach it returns target as given,
// which may differ from current by whole turns.
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}
// Eases with 3t² - 2t³, whose slope is zero at both ends. For t = 0.25 the weight is 0.1875 -
// 0.03125 = 0.15625, so smoothStep(0, 10, 0.25) is 1.5625.
inline float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// Critically damped spring toward target; velocity is kept by the caller between frames.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
}  // namespace mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance; results of arithmetic that should match may
  // still differ in the last bits.
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; compare it with the squared limit.
  float sqrMagnitude() const { return x * x + y * y; }
  // Vectors too short to have a reliable direction become zero instead of being divided by a tiny
  // length. (3, 4) has length 5 and gives (0.6, 0.8). Callers must allow for a zero result.
  Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
  static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 lerp(Vector2 a, Vector2 b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
  static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  bool operator==(const Vector3&) const = default;
  // Indices 0, 1 and 2 read x, y and z; other values also read z. It returns a copy, so components
  // cannot be assigned through it.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  // As with Vector2, a near-zero vector yields zero rather than a unit vector, so a caller needing
  // a direction must handle that case.
  Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
  static float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: right crossed with up gives (0, 0, 1), which is forward, and swapping the
  // arguments negates it. Parallel inputs give zero.
  static Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 lerp(const Vector3& a, const Vector3& b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
  // A t outside 0..1 extrapolates along the line through a and b, which the clamped lerp prevents.
  static Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  static float angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
};
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Vector4&) const = default;
};

// Linear RGBA colour in 0..1.
struct Color {
  // Alpha starts at 1, so a default Color is opaque black; clear() is the fully transparent one.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Scales alpha along with the colour channels. To dim a colour but keep its opacity, follow with
  // withAlpha.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Channels are not clamped and may go negative. lerp relies on this: its b - a step is negative
  // wherever a channel falls.
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
  static Color lerp(const Color& a, const Color& b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
  // Dividing by a float avoids integer division and maps 255 to exactly 1. Inputs outside 0..255
  // are not clamped.
  static Color fromBytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false when malformed.
  static bool parseHex(const std::string& text, Color& out);
  std::string toHex() const;  // "RRGGBB"
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Green is 0.92 and blue slightly above zero, so this does not equal Color(1, 1, 0).
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Quaternion {
  // w defaults to 1, making a default Quaternion the identity rotation rather than an all-zero
  // value, which represents no rotation at all.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Rotation by z, then x, then y (degrees), the order the game's data assumes.
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(const Vector3& e) { return euler(e.x, e.y, e.z); }
  static Quaternion angleAxis(float deg, const Vector3& axis);
  static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static Quaternion fromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
  // For unit quaternions this is the cosine of half the angle between them, up to sign. A negative
  // value means the two lie on opposite sides although they may describe nearby rotations.
  static float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float angle(const Quaternion& a, const Quaternion& b);  // degrees
  Quaternion inverse() const;
  Quaternion normalized() const;
  Vector3 eulerAngles() const;  // degrees, each in [0, 360)
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(const Vector3& v) const;
  // Compares components, not rotations: q and -q turn a vector the same way but are unequal here.
  bool operator==(const Quaternion&) const = default;
};

// Column-major 4x4 matrix: m[col*4 + row].
struct Matrix4x4 {
  // Starts as the identity, which identity() relies on when it returns an empty initialiser.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Columns are contiguous, so at(1, 2) is m[9] and the last column occupies m[12] to m[15]. Row
  // and column must each be 0..3; nothing checks them.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 trs(const Vector3& t, const Quaternion& r, const Vector3& s);
  static Matrix4x4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
  // View matrix of a camera at eye looking along forward (the camera looks down +z in world terms).
  static Matrix4x4 lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 multiplyPoint(const Vector3& p) const;      // with perspective divide
  Vector3 multiplyPoint3x4(const Vector3& p) const;   // affine only
  Vector3 multiplyVector(const Vector3& v) const;
  Vector4 multiply(const Vector4& v) const;
  Matrix4x4 inverse() const;
};

}  // namespace engine
