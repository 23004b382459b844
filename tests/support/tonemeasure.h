/*
 * Measures test audio with an in-place radix-2 FFT: Power pads and transforms, Dominant and
 * ShareAbove map bins to hertz, and Rms gives 0 for an empty range.
 */
#pragma once

#include <complex>
#include <numbers>
#include <vector>

// Small spectral measurements for the audio tests.
namespace spectrum {

// Power spectrum of the samples, zero-padded to a power of two of at least minSize.
inline std::vector<double> Power(const std::vector<double>& samples, std::size_t minSize = 1) {
  // n doubles from 1 until it covers both the sample count and minSize; e.g. 300 samples with
  // minSize 1 give 512.
  std::size_t n = 1;
  while (n < samples.size() || n < minSize) n *= 2;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < samples.size(); ++i) a[i] = samples[i];
  // Bit-reversal permutation: j tracks i with its bits reversed, so the butterflies below can work
  // in place.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass merges transforms of size length/2 into size length, w stepping through the
  // length-th roots of unity.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += length) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
        a[i + k] = u + v;
        a[i + k + length / 2] = u - v;
        w *= step;
      }
    }
  }
  std::vector<double> power(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) power[k] = std::norm(a[k]);
  return power;
}

// The frequency (Hz) with the most power.
inline double Dominant(const std::vector<double>& samples, double rate) {
  // Padding to four times the length gives finer bins for the peak search.
  const std::vector<double> power = Power(samples, 4 * samples.size());
  // Bin 0, the constant offset, is never chosen.
  std::size_t best = 1;
  for (std::size_t k = 1; k < power.size(); ++k) {
    if (power[k] > power[best]) best = k;
  }
  // Bin k of m power bins is k·rate/(2m) Hz; e.g. 512 bins at 44100 Hz put bin 10 near 430.7 Hz.
  return static_cast<double>(best) * rate / (2.0 * static_cast<double>(power.size()));
}

// The share of the power that lies above the given frequency.
inline double ShareAbove(const std::vector<double>& samples, double rate, double frequency) {
  const std::vector<double> power = Power(samples);
  double above = 0.0, total = 0.0;
  for (std::size_t k = 1; k < power.size(); ++k) {
    const double f = static_cast<double>(k) * rate / (2.0 * static_cast<double>(power.size()));
    total += power[k];
    if (f > frequency) above += power[k];
  }
  return total > 0.0 ? above / total : 0.0;
}

inline double Rms(const std::vector<double>& samples, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

}  // namespace spectrum
