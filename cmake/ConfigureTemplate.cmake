# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT

# configure_file(@ONLY) for a template in a format with no comments (a
# Debian changelog, a copyright file): its two SPDX lines are left behind.
function(formsketch_configure_template template output)
    file(READ ${template} text)
    string(REGEX REPLACE "^# SPDX-[^\n]*\n# SPDX-[^\n]*\n" "" text "${text}")
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE ${output} "${text}")
endfunction()
