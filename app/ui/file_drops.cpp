/*
 * Lets a control take local files, by an event filter that the control owns as its child. While a
 * drag is over the control, the filter only says whether it holds such files; at the drop it hands
 * each path to Take. Each call is guarded by itself, so one that throws an exception does not stop
 * the files after it.
 */
#include "app/ui/file_drops.h"

#include "app/commands/dispatcher.h"
#include "app/commands/text_file.h"
#include "app/foundation/text.h"
#include "app/ui/guarded.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace qerl::ui {
namespace {

std::vector<std::string> DraggedFiles(const QDropEvent& drag) {
    std::vector<std::string> paths;
    for (const QUrl& url : drag.mimeData()->urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

class FileDrops final : public QObject {
public:
    FileDrops(QWidget& control, commands::Session& session) : QObject(&control), session_(session) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
            return false;
        // Enter and move events derive from QDropEvent, so the cast holds for all three types.
        auto& drag = *static_cast<QDropEvent*>(event);
        const std::vector<std::string> paths = DraggedFiles(drag);
        drag.setDropAction(Qt::CopyAction); // after a move, the source would delete the file
        drag.setAccepted(!paths.empty());
        if (event->type() == QEvent::Drop)
            for (const std::string& path : paths)
                Guarded(session_.rt, [&] { Take(path); });
        return true;
    }

    void Take(const std::string& path) {
        // Lowered only to test the ending; the path is passed on as it came, since case can matter
        // in file names.
        const std::string name = ToLower(path);
        if (name.ends_with(".hxp") || name.ends_with(".hxpx"))
            commands::ProcessCommand(session_, "loadplugin " + path);
        else
            commands::SendTextFile(session_, path);
    }

    // Held by reference, so the session must outlive the control.
    commands::Session& session_;
};

} // namespace

void AcceptFileDrops(QWidget& control, commands::Session& session) {
    control.setAcceptDrops(true);
    control.installEventFilter(new FileDrops(control, session));
}

} // namespace qerl::ui
