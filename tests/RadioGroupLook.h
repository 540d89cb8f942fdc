// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class TRadioGroup;

// Checks, from its geometry and its pixels, that a radio group looks as one
// should: the caption on the frame's top line, the items in even rows under
// the caption, inside the frame, each row tall enough for its indicator and
// text. Reports through Qt Test; the caller checks QTest::currentTestFailed().
void VerifyRadioGroupLook(TRadioGroup* group);
