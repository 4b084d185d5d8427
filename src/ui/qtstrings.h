// The core speaks UTF-8 std::string, the widgets QString: the one crossing.
#pragma once

#include <QString>
#include <string>

namespace korvala {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace korvala
