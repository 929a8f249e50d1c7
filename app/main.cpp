#include <QApplication>
#include <QMainWindow>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Vellumark - Ostrevane");
    window.resize(1024, 680);
    window.show();
    std::cout << "Vellumark starting...\n" << "GUI window should be visible now." << std::endl;
    return application.exec();
}
