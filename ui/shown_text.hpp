#pragma once

#include <QString>
#include <string_view>

namespace vellumark {

// The core's UTF-8 text as the window shows it.
inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An on/off setting as the summaries and the preview show it.
QString yes_no(bool on);

}  // namespace vellumark
