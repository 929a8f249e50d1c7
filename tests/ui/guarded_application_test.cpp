/*
 * Checks that an exception thrown by an event handler is reported and does not end the event loop.
 * The receiver throws on each User event. Two events are posted and handled in one processEvents
 * pass, so both must reach it. The report is expected on standard error.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

namespace {

class FailingReceiver : public QObject {
public:
    int handled = 0;

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            ++handled;
            throw std::runtime_error("handler broke");
        }
        return QObject::event(event);
    }
};

// The test program runs on the window program's application object.
TEST(GuardedApplication, AFailingHandlerIsReportedAndTheLoopCarriesOn) {
    FailingReceiver receiver;
    ::testing::internal::CaptureStderr();
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    const std::string written = ::testing::internal::GetCapturedStderr();
    // Two means the second event was still delivered after the first handler threw.
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_NE(written.find("Exception in event handler:\nstd::runtime_error: handler broke"),
              std::string::npos)
        << written;
}

}  // namespace
