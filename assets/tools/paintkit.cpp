/*
 * Helpers the picture generators share. LatticeNoise hashes a lattice point and seed into a fixed
 * value, and SmoothNoise blends those values into noise that repeats. Keyed renders a drawing with
 * antialiasing, then flattens it to opaque RGB, setting every pixel too little covered to the key
 * colour. Greyed expects Keyed's output and the same key, so keyed pixels turn pure white;
 * Darkened scales any picture's colours.
 */
#include "paintkit.h"

#include <algorithm>
#include <cmath>

double LatticeNoise(int x, int y, int seed) {
  // Unsigned 32-bit arithmetic wraps by definition, so overflow here is part of the hash; negative
  // coordinates also wrap and still give a fixed value.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only the low 16 bits are kept: 0xffff / 65535.0 gives exactly 1, so the range is 0..1
  // inclusive.
  return (h & 0xffffu) / 65535.0;
}

double SmoothNoise(double x, double y, int cell, int period, int seed) {
  // n is the number of cells in one period, e.g. period 100, cell 25 gives 4; cell must not exceed
  // period, or n is zero.
  int n = period / cell;
  double fx = x / cell;
  double fy = y / cell;
  int x0 = static_cast<int>(std::floor(fx));
  int y0 = static_cast<int>(std::floor(fy));
  double tx = fx - x0;
  double ty = fy - y0;
  // Smoothstep, 3t² − 2t³, flattens the slope at each lattice point so no creases show; t = 0.25
  // becomes 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // C++ % keeps the sign of a negative operand, so the index is wrapped twice: i = −1, n = 4 gives
  // −1, then 3. Indices n apart meet the same point, so the noise repeats every period.
  auto at = [&](int i, int j) { return LatticeNoise(((i % n) + n) % n, ((j % n) + n) % n, seed); };
  double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
  double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

QImage Keyed(QSize size, const QColor& key, const std::function<void(QPainter&)>& draw, int scale) {
  size *= scale;
  QImage art(size, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  {
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter is scaled by the same factor as the canvas, so draw keeps working in the
    // unscaled units.
    if (scale != 1) painter.scale(scale, scale);
    draw(painter);
  }
  const QColor backing(22, 24, 34);
  QImage out(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      QRgb p = art.pixel(x, y);
      int a = qAlpha(p);
      // Coverage is treated as on or off: below half alpha the pixel is keyed.
      if (a < 128) {
        out.setPixel(x, y, key.rgb());
        continue;
      }
      // Rounded blend over the backing; a = 255 returns c unchanged, and a = 128 with c = 255 over
      // 22 gives 35561 / 255 = 139.
      auto mix = [a](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
      int r = mix(qRed(p), backing.red());
      int g = mix(qGreen(p), backing.green());
      int b = mix(qBlue(p), backing.blue());
      if (qRgb(r, g, b) == key.rgb()) {
        // Keep the pixel opaque: step the strongest channel of the key down by one.
        if (key.red() == 255)
          r = 254;
        else if (key.green() == 255)
          g = 254;
        else
          b = 254;
      }
      out.setPixel(x, y, qRgb(r, g, b));
    }
  }
  return out;
}

QImage Greyed(const QImage& keyed, const QColor& key) {
  QImage out(keyed.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < keyed.height(); ++y) {
    uchar* line = out.scanLine(y);
    for (int x = 0; x < keyed.width(); ++x) {
      QRgb p = keyed.pixel(x, y);
      // Only the RGB bits are compared, so the alpha byte of the keyed picture plays no part.
      if ((p & 0xffffff) == (key.rgb() & 0xffffff)) {
        line[x] = 255;
        continue;
      }
      double grey = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
      // Washed out towards a middle grey, so the face reads as switched off.
      line[x] = static_cast<uchar>(std::lround(70 + grey * 0.6));
    }
  }
  return out;
}

QImage Darkened(const QImage& image, double factor) {
  // Converting first gives 32-bit opaque pixels for pixel() and setPixel(); factor 0.5 maps a
  // channel of 201 to lround(100.5) = 101.
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      QRgb p = out.pixel(x, y);
      auto scale = [factor](int c) { return static_cast<int>(std::lround(c * factor)); };
      out.setPixel(x, y, qRgb(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p))));
    }
  }
  return out;
}
