#pragma once

#include <QImage>

// The 50 x 50 button faces and the dialog pictures. Pure white is the transparent colour of
// every face except the flag buttons (pure blue for the German, pure green for the English).
// A `scale` of 2 draws the same picture with twice the pixels each way, for fine screens.

enum class FaceFigure { Rocket, Trophy, Coffee, Door, Info, Question, Tools };
enum class FaceState { Normal, Over, Disabled };

// A toolbar face: the figure on a blue (rocket, trophy, coffee) or yellow square with curved
// corners; over tilts the figure (and opens the door), disabled is in greys.
QImage ToolbarFace(FaceFigure figure, FaceState state, int scale = 1);

enum class OptionFigure { Language, Music, Sound, Background };
QImage OptionFace(OptionFigure figure, bool lit, int scale = 1);

QImage TickFace(bool lit, int scale = 1);
QImage CrossFace(bool lit, int scale = 1);
QImage GermanFlag(bool lit, int scale = 1);
QImage EnglishFlag(bool lit, int scale = 1);

// 105 x 77, white transparent: the game's name as a picture.
QImage Logo(int scale = 1);
