/*
 * Implements smoothing, colour conversion, rotations and 4x4 matrices for the engine. Angles enter
 * and leave in degrees and are turned into radians inside. Products of quaternions and of matrices
 * apply the right-hand operand first, which euler(), trs() and lookAt() build on. Inputs too small
 * to divide by take an explicit branch that returns a fixed result, such as the identity rotation,
 * instead of producing NaN.
 */
#include "engine/core/math.h"

#include <cstdio>

namespace engine {

// Moves current towards target like a critically damped spring. The caller keeps velocity between
// calls, as it carries the motion from one step to the next.
float mathf::smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x: for x = 1 it gives 1 / 2.715, about 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the gap limits the speed: maxSpeed 5 with smoothTime 0.2 lets the spring see a gap of
  // at most 1. The target is then moved to match, which is why originalTo was saved.
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the real target, from either side. A step from 0 towards
  // 10 that lands on 10.2 is set to 10, and the velocity becomes 0 so that it does not swing back.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

Vector3 Vector3::moveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float dist = d.magnitude();
  // The separate zero test matters when maxDelta is negative, where the first test fails and the
  // division below would be by zero.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + d / dist * maxDelta;
}

float Vector3::angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  float c = mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * mathf::Rad2Deg;
}

bool Color::parseHex(const std::string& text, Color& out) {
  std::string s = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
  if (s.size() != 6 && s.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  // out is written only after every digit has parsed.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char c = s[i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = fromBytes(v[0], v[1], v[2], v[3]);
  return true;
}

std::string Color::toHex() const {
  // Rounds to the nearest byte, so 0.5 becomes 127.5, then 128, and prints as 80. Alpha is not
  // written.
  auto byte = [](float f) { return static_cast<int>(std::lround(mathf::clamp01(f) * 255.0f)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(r), byte(g), byte(b));
  return buf;
}

// ---- Quaternion ----------------------------------------------------------------

Quaternion Quaternion::angleAxis(float deg, const Vector3& axis) {
  Vector3 n = axis.normalized();
  // A quaternion holds half the angle, because rotating a vector multiplies by it on both sides.
  float h = deg * mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = angleAxis(xDeg, Vector3::right());
  Quaternion qy = angleAxis(yDeg, Vector3::up());
  Quaternion qz = angleAxis(zDeg, Vector3::forward());
  // Read from the right: the turn about z comes first, then x, then y. eulerAngles() depends on
  // this order.
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  Vector3 u{x, y, z};
  // A shorter form of q * v * inverse(q) that holds for unit quaternions; the length is not
  // corrected here.
  Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * w + Vector3::cross(u, t);
}

Quaternion Quaternion::inverse() const {
  float n = x * x + y * y + z * z + w * w;
  if (n < 1e-12f) return identity();
  // Dividing by the squared length makes this a true inverse for quaternions that are not unit
  // length as well.
  return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of euler(): q = qy * qx * qz.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Within about 0.8 degrees of straight up or down, y and z turn about the same line and cannot
  // be told apart. z is set to 0 and y takes the combined turn: euler(90, 30, 10) reads back as
  // about (90, 20, 0).
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(mathf::PI / 2.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0.0f;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) {
    float d = rad * mathf::Rad2Deg;
    // Brings the angle into 0 to 360, so -30 becomes 330. Values a hair below 360 become 0, so a
    // tiny negative angle does not read as a full turn.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::cross(up, f).normalized();
  // up parallel to forward gives no right vector, so the z axis is tried in its place, and if
  // forward lies along z too, the fixed right axis is used.
  if (r.sqrMagnitude() < 1e-10f) r = Vector3::cross(Vector3::forward(), f).normalized();
  if (r.sqrMagnitude() < 1e-10f) r = Vector3::right();
  Vector3 u = Vector3::cross(f, r);
  // Rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  // Each branch takes the root of a component that is well away from zero, since the others are
  // divided by it. A half turn about y has the diagonal -1, 1, -1 and trace -1, so w is 0; the m11
  // branch gets s = 4 and y = 1.
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // For opposite vectors the cross product and 1 + d both vanish, so the axis is any perpendicular
  // one, taken from right or, when a lies along right, from up.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::cross(a, b);
  // Adding 1 to the cosine and normalising halves the angle without trigonometry. From x to y
  // gives (0, 0, 1, 1), which normalises to 90 degrees about z.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = mathf::clamp01(t);
  // q and -q are the same rotation; flipping b when the dot product is negative takes the shorter
  // way round.
  float sign = dot(a, b) < 0 ? -1.0f : 1.0f;
  return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                    a.w + (b.w * sign - a.w) * t}
      .normalized();
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = mathf::clamp01(t);
  Quaternion b = bIn;
  float c = dot(a, b);
  if (c < 0) { b = {-b.x, -b.y, -b.z, -b.w}; c = -c; }
  // For nearly equal rotations sin(theta) approaches zero and the weights below would lose
  // precision, so the straight blend is used.
  if (c > 0.9995f) return lerp(a, b, t);
  float theta = std::acos(c);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  // The absolute value treats q and -q as equal. Differences below roughly 0.16 degrees count as
  // 0, which makes rotateTowards() finish exactly on its goal.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * mathf::Rad2Deg;
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
  float a = angle(from, to);
  if (a == 0.0f) return to;
  // With 90 degrees to go and maxDeg 30, t is 1/3. A larger step is capped at 1 and does not
  // overshoot.
  return slerp(from, to, std::min(1.0f, maxDeg / a));
}

// ---- Matrix4x4 -----------------------------------------------------------------

Matrix4x4 Matrix4x4::trs(const Vector3& t, const Quaternion& r, const Vector3& s) {
  Matrix4x4 out;
  // The columns are the rotated axes, each stretched by its own scale, so a point is scaled, then
  // rotated, then moved. Elements 0 to 3 form the first column and 12 to 14 hold the translation.
  Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
  out.m[0] = cx.x; out.m[1] = cx.y; out.m[2] = cx.z; out.m[3] = 0;
  out.m[4] = cy.x; out.m[5] = cy.y; out.m[6] = cy.z; out.m[7] = 0;
  out.m[8] = cz.x; out.m[9] = cz.y; out.m[10] = cz.z; out.m[11] = 0;
  out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
  return out;
}

Matrix4x4 Matrix4x4::perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
  // Left-handed view space (+z forward) mapped to clip space with w = z.
  Matrix4x4 out;
  float f = 1.0f / std::tan(fovYDeg * mathf::Deg2Rad * 0.5f);
  for (float& v : out.m) v = 0;
  out.at(0, 0) = f / aspect;
  out.at(1, 1) = f;
  // After the division by w, depth runs from -1 at nearZ to 1 at farZ. With planes 1 and 3 the two
  // terms are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
  out.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  out.at(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  out.at(3, 2) = 1.0f;
  return out;
}

Matrix4x4 Matrix4x4::orthographic(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 out;
  // Maps the box to -1 to 1 on each axis. For l = 0 and r = 800 the scale is 0.0025 and the offset
  // -1, so x = 800 lands on 1.
  out.at(0, 0) = 2.0f / (r - l);
  out.at(1, 1) = 2.0f / (t - b);
  out.at(2, 2) = 2.0f / (f - n);
  out.at(0, 3) = -(r + l) / (r - l);
  out.at(1, 3) = -(t + b) / (t - b);
  out.at(2, 3) = -(f + n) / (f - n);
  return out;
}

Matrix4x4 Matrix4x4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  Quaternion rot = Quaternion::lookRotation(target - eye, up);
  // The view matrix undoes the camera's own placement, hence the inverse of its world matrix.
  return trs(eye, rot, Vector3::one()).inverse();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(r, k) * o.at(k, c);
      out.at(r, c) = s;
    }
  return out;
}

Vector4 Matrix4x4::multiply(const Vector4& v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
  Vector4 r = multiply({p.x, p.y, p.z, 1});
  // Keeps the perspective divide finite for points whose w is almost zero.
  float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the divide by w, so it suits matrices whose last row is 0, 0, 0, 1, such as those from
// trs().
Vector3 Matrix4x4::multiplyPoint3x4(const Vector3& p) const {
  Vector4 r = multiply({p.x, p.y, p.z, 1});
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
  // w = 0 cancels the translation column, so directions are rotated and scaled but not moved.
  Vector4 r = multiply({v.x, v.y, v.z, 0});
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  const float* a = m;
  float inv[16];
  // inv collects the signed cofactors already transposed, so dividing by the determinant is all
  // that remains.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 out;
  // A matrix this close to singular yields a default-constructed result. A uniform scale of 1e-7
  // already falls here, as its determinant is 1e-21.
  if (std::fabs(det) < 1e-20f) return out;
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
  return out;
}

}  // namespace engine
