/*
 * Turns a flag into the translated word Yes or No for summary and preview lines.
 */
#include "ui/shown_text.hpp"

#include <QCoreApplication>

namespace vellumark {

QString yes_no(bool on) {
    return on ? QCoreApplication::translate("vellumark::ShownText", "Yes")
              : QCoreApplication::translate("vellumark::ShownText", "No");
}

}  // namespace vellumark
