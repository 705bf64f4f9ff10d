/*
 * Builds a stack of four log panes that shows one at a time, and a chooser that turns the stack.
 * The flag in the runtime goes up at the end of the constructor and comes down in Unload. Pane
 * finds a log by the channel's number, so the channel values and the chooser's captions must keep
 * the same order.
 */
#include "app/ui/dialogs/network_monitor.h"

#include <QStackedWidget>

namespace qerl::ui {
namespace {

constexpr QSize kSize{720, 480};
constexpr int kPointSize = 9;

} // namespace

frmDebug::frmDebug(Session& session, QWidget& mainWindow, int& choice)
    : DialogWindow(session, mainWindow, "frmDebug", "Network monitor") {
    QFont fixedPitch("Courier New", kPointSize);
    fixedPitch.setStyleHint(QFont::Monospace);
    auto* logs = new QStackedWidget(this);
    for (TextView*& log : rtbDebug) {
        log = MakePane(QString("rtbDebug%1").arg(logs->count()));
        log->setFont(fixedPitch);
        log->setLineWrapMode(TextView::NoWrap); // keeps the dumps' columns
        logs->addWidget(log);
    }

    QComboBox* chooser = MakeChooser("cboOptions", {"Battle.net", "BNLS", "MCP", "BotNet"});
    connect(chooser, &QComboBox::currentIndexChanged, logs, [logs, &choice](int index) {
        logs->setCurrentIndex(index);
        choice = index;
    });
    // Comes after the connection, so that a remembered choice of 2 turns the stack to page 2 along
    // with the chooser.
    chooser->setCurrentIndex(choice);

    auto* row = new QHBoxLayout;
    row->addWidget(chooser, 1);
    row->addWidget(MakeButton("cmdClose", "Close", [this] { accept(); }));
    auto* column = new QVBoxLayout(this);
    column->addWidget(logs);
    column->addLayout(row);
    setMinimumSize(kLeastPaneWindow);
    resize(kSize);
    rt_.NetworkMonitorOpen = true;
}

TextPane& frmDebug::Pane(MonitorChannel channel) {
    return *rtbDebug.at(static_cast<std::size_t>(channel));
}

void frmDebug::Unload() {
    rt_.NetworkMonitorOpen = false;
}

} // namespace qerl::ui
