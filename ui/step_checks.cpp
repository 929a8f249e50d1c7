/*
 * Checks the settings of the first two steps before the wizard moves on, reporting the first
 * failure through a MessageSeam error box. The validate functions are the strict form: they
 * consult the file system and may create the output folder. The complete functions look only at
 * whether paths are given and formats are chosen, so they need no file system access and have no
 * side effects.
 */
#include "ui/step_checks.hpp"

#include <QCoreApplication>
#include <exception>
#include <string>

#include "base/file_system.hpp"
#include "model/conversion_options.hpp"
#include "ui/message_seam.hpp"

namespace vellumark {

namespace {

// Always returns false, so each check can end with a single return fail(...).
bool fail(MessageSeam& messages, const QString& title, const QString& text) {
    messages.show_message(MessageKind::Error, title, text);
    return false;
}

}  // namespace

bool validate_step1(const ConversionOptions& options, MessageSeam& messages) {
    // Every path passes through given_path before any test, as in step1_complete, so both judge
    // emptiness the same way.
    const std::string xml_path = given_path(options.xml_path);
    const std::string sql_path = given_path(options.sql_path);
    const std::string output_path = given_path(options.output_path);
    // Either export file alone is enough; only two empty paths fail, so an XML path with no SQL
    // path passes here.
    if (xml_path.empty() && sql_path.empty()) {
        return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "Validation Error"),
                    QCoreApplication::translate("vellumark::StepChecks",
                                                "Please select at least one file:\n\n"
                                                "\u2022 WordPress XML Export (WXR) file, OR\n"
                                                "\u2022 WordPress SQL Export file\n\n"
                                                "You can select both if you have them."));
    }
    // A given path must exist, while an empty one is skipped, so a missing SQL file matters only
    // when a SQL path was entered.
    if (!xml_path.empty() && !path_exists(xml_path)) {
        return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "File Not Found"),
                    QCoreApplication::translate("vellumark::StepChecks",
                                                "XML file not found:\n%1\n\nPlease select a valid file.")
                        .arg(QString::fromStdString(xml_path)));
    }
    if (!sql_path.empty() && !path_exists(sql_path)) {
        return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "File Not Found"),
                    QCoreApplication::translate("vellumark::StepChecks",
                                                "SQL file not found:\n%1\n\nPlease select a valid file.")
                        .arg(QString::fromStdString(sql_path)));
    }
    // The output folder is checked after the inputs, so with no files and no output folder only
    // the missing-files message appears.
    if (output_path.empty()) {
        return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "Output Folder Required"),
                    QCoreApplication::translate(
                        "vellumark::StepChecks",
                        "Please select an output folder where the converted files will be saved."));
    }
    // Creating the folder is the test of whether it can be used. make_dirs reports failure by
    // throwing, and its message is shown after the path. On success the folder stays on disk even
    // if the user never converts.
    try {
        make_dirs(output_path);
    } catch (const std::exception& error) {
        return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "Invalid Output Folder"),
                    QCoreApplication::translate("vellumark::StepChecks",
                                                "Cannot create output folder:\n%1\n\nError: %2\n\n"
                                                "Please select a valid folder path.")
                        .arg(QString::fromStdString(output_path), QString::fromUtf8(error.what())));
    }
    return true;
}

bool validate_step2(const ConversionOptions& options, MessageSeam& messages) {
    if (step2_complete(options)) {
        return true;
    }
    return fail(messages, QCoreApplication::translate("vellumark::StepChecks", "Export Format Required"),
                QCoreApplication::translate("vellumark::StepChecks",
                                            "Please select at least one export format:\n\n"
                                            "\u2022 Export as HTML\n"
                                            "\u2022 Export as Markdown\n"
                                            "\u2022 Export as JSON\n\n"
                                            "You can select multiple formats."));
}

// Repeats the emptiness tests of validate_step1 without the existence checks or folder creation,
// so it can be true while validate_step1 still fails.
bool step1_complete(const ConversionOptions& options) {
    const bool has_export = !given_path(options.xml_path).empty() || !given_path(options.sql_path).empty();
    return has_export && !given_path(options.output_path).empty();
}

// Any one of the three formats is enough; validate_step2 uses this same test, so the two cannot
// disagree.
bool step2_complete(const ConversionOptions& options) {
    return options.export_html || options.export_markdown || options.export_json;
}

}  // namespace vellumark
