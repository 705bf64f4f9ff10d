/*
 * Keeps the chat pane's lines in an RTF file in the log folder. Loading puts them above what the
 * pane already holds, and a file that cannot be read counts as empty. Saving creates the folder
 * first and warns in the chat on failure.
 */
#include "app/ui/history.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"
#include "app/foundation/log.h"
#include "app/ui/rtf.h"
#include "app/ui/text_view.h"

namespace qerl::ui {
namespace {

std::string HistoryFile(const Runtime& rt) {
    return LogFolder(rt.program) + "history.rtf";
}

} // namespace

void LoadHistory(const Runtime& rt, TextView& pane) {
    if (!rt.settings.DisableLogging)
        pane.Prepend(ReadRtf(ReadFile(HistoryFile(rt)).value_or("")));
}

void SaveHistory(Runtime& rt, TextView& pane) {
    if (rt.settings.DisableLogging)
        return;
    CreateFolder(LogFolder(rt.program));
    if (!rt.files.Replace(HistoryFile(rt), WriteRtf(pane.SavableLines(), rt.settings.UIFont, rt.settings.UIFontSize)))
        AddChat(rt, kRed, "Warning: The chat history could not be saved!");
}

} // namespace qerl::ui
