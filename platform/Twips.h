#pragma once
// Sizes and positions are stored in twips (1440 per inch); the screen works in pixels at its
// logical DPI.
class QWidget;

namespace Twips {

int UPiksele(int twips, const QWidget *prozor = nullptr);
int UTwipse(int piksela, const QWidget *prozor = nullptr);
// Logical DPI used for the conversion (the primary screen's unless a widget is given).
double Dpi(const QWidget *prozor = nullptr);

} // namespace Twips
