#pragma once

#include <string>

namespace Vorn::DB {

// Numbers as the save file has always held them: the shortest text that reads back to the same
// value, in general notation (scientific once the exponent leaves [-5, max(digits, 9 or 15)),
// written "1E+20", "1E-05"), with ".0" added to whole numbers. Not-a-number and the infinities
// are the quoted texts "NaN", "Infinity", "-Infinity". Each result is a whole JSON token.
std::string formatJsonFloat(float value);
std::string formatJsonDouble(double value);

}  // namespace Vorn::DB
