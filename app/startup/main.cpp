#include "app/foundation/files.h"
#include "app/startup/application.h"
#include "app/startup/command_line.h"
#include "app/startup/core_check.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/termination_signals.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QWindow>

#include <fmt/core.h>

namespace qerl {
namespace {

int Fail(std::string_view reason, std::string_view text) {
    const std::string title = fmt::format("{} - {}", ProgramName, reason);
    fmt::print(stderr, "{}: {}\n", title, text);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(std::string(text)));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return EXIT_FAILURE;
}

/// The first paint is slow. A server that has accepted us by then is greeted before it.
class GreetBeforeFirstPaint final : public QObject {
public:
    explicit GreetBeforeFirstPaint(QWindow& window) { window.installEventFilter(this); }

private:
    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            window->removeEventFilter(this);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // a socket's events are queued calls
        }
        return false;
    }
};

int Run(const std::vector<std::string>& arguments) {
    QDir::setCurrent(QApplication::applicationDirPath());
    QtPlatform platform;
    ProgramInfo program{.ProgramFolder = AddBackslash(QApplication::applicationDirPath().toStdString()),
                        .StartTicks = platform.clock.Now()};
    const auto core = LoadCoreLibrary(program.ProgramFolder, RecordedCoreChecksum(), platform.Services());
    ReadCommandLine(arguments, program);

    Application application(platform.Services(), *core, program);
    QApplication::setQuitOnLastWindowClosed(false); // the main window may be in the tray
    application.Start();
    GreetBeforeFirstPaint greeting(*application.window.windowHandle());
    const int status = QApplication::exec();
    application.ShutDown();
    return status;
}

int Main(const std::vector<std::string>& arguments) {
    CatchTerminationSignals();
    WatchTerminationSignals(*qApp, [] { QApplication::exit(); });
    try {
        return Run(arguments);
    } catch (const StartupFailure& failure) {
        return Fail(failure.reason, failure.what());
    } catch (const std::exception& error) {
        return Fail("Failed Init",
                    fmt::format("Failed to initialize (error 5:0 )\r\nException caught in {} (0)\r\n\r\n{}\r\n",
                                ProgramName, error.what()));
    }
}

} // namespace
} // namespace qerl

int main(int argc, char** argv) {
    const QApplication toolkit(argc, argv);
    return qerl::Main({argv + 1, argv + argc});
}
