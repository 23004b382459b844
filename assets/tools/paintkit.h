#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <functional>

// Small drawing helpers shared by the picture generators.

// A repeatable pseudo-random value in 0..1 for a lattice point; the same inputs always give
// the same value, so generated pictures never change between runs.
double LatticeNoise(int x, int y, int seed);
// Smooth noise that repeats every `period` pixels in both directions (period a multiple of cell).
double SmoothNoise(double x, double y, int cell, int period, int seed);

// Draws with antialiasing onto a transparent canvas, then flattens it for a picture list that
// knows only a transparent colour: pixels mostly covered keep their colour, blended over a dark
// backing so that no light fringe shows on the dark toolbar or dialogs; the rest become `key`.
// A covered pixel that would come out exactly as `key` is nudged so it stays opaque. `draw`
// always works in `size`; a `scale` of 2 gives the same picture with twice the pixels each way.
QImage Keyed(QSize size, const QColor& key, const std::function<void(QPainter&)>& draw,
             int scale = 1);

// The same picture in greys, as a 256-level grey picture; `key` stays pure white.
QImage Greyed(const QImage& keyed, const QColor& key);

// Every pixel multiplied by `factor`, rounded.
QImage Darkened(const QImage& image, double factor);
