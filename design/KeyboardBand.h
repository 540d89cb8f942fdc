// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the rubber band drawn with the keys.
#pragma once

class TForm1;
class TRadioButton;

// Draws the band for the palette's `item` with the arrow keys, through the
// band's mouse handlers, as the mouse draws it: first its anchor moves over
// the free surface, from the top left; Return fixes it there, and the
// band's far corner then moves over the window's client area, to either
// side of the anchor; a second Return places the control as a release
// does. Escape takes the band away with nothing placed. Says whether the
// band reached its release; it draws nothing while another band stands.
bool DrawBandByKeys(TForm1& form, TRadioButton& item);
