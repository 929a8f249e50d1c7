// Times one conversion driven through the real window, offscreen, so that the
// window's own cost (log widget, event processing) can be compared with the
// command line on the same export.
//   QT_QPA_PLATFORM=offscreen vellumark-window-run EXPORT.xml OUTPUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <iostream>

#include "ui/converter_app.hpp"
#include "ui/message_seam.hpp"

namespace {

// Answers every box at once and reports its title.
class AnsweringMessages : public vellumark::MessageSeam {
public:
    void show_message(vellumark::MessageKind, const QString& title, const QString&) override {
        std::cerr << "box: " << title.toStdString() << "\n";
    }
    bool ask_yes_no(const QString&, const QString&) override { return true; }
    QString choose_open_file(const QString&, const QString&) override { return {}; }
    QString choose_folder(const QString&) override { return {}; }
    void open_address(const QString&) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: vellumark-window-run EXPORT.xml OUTPUT_DIR\n";
        return 2;
    }
    QApplication application(argc, argv);
    QMainWindow root;
    AnsweringMessages messages;
    vellumark::ConverterApp converter(root, messages);
    root.show();
    root.findChild<QLineEdit*>("xml_path")->setText(QString::fromLocal8Bit(argv[1]));
    root.findChild<QLineEdit*>("output_path")->setText(QString::fromLocal8Bit(argv[2]));
    root.findChild<QCheckBox*>("export_markdown")->setChecked(true);
    root.findChild<QCheckBox*>("export_json")->setChecked(true);
    QElapsedTimer timer;
    timer.start();
    converter.start_conversion();
    std::cout << timer.elapsed() / 1000.0 << "\n";
    return 0;
}
