/*
 * Lays out two texts from the connection's reply state, one above the other, and shares the spare
 * height 3 to 2 in favour of the news. Both go through MakeFilledPane, which makes the pane and
 * fills it.
 */
#include "app/ui/dialogs/news_window.h"

#include "app/foundation/utf8.h"

namespace qerl::ui {
namespace {

constexpr QSize kSize{560, 500};

} // namespace

frmNews::frmNews(Session& session, QWidget& mainWindow)
    : DialogWindow(session, mainWindow, "frmNews", "Battle.net News and Message of the Day") {
    const bncs::ReplyState& replies = session.bncs.connection.replies;
    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeLabel("Battle.net News"));
    column->addWidget(MakeFilledPane("rtbField0", replies.NewsText, "No news is available."), 3);
    column->addWidget(MakeLabel("Message of the Day"));
    column->addWidget(MakeFilledPane("rtbField1", replies.MessageOfTheDay, "No message of the day is available."), 2);
    column->addLayout(ButtonRow({MakeButton("cmdClose", "Close", [this] { accept(); })}));
    setMinimumSize(kLeastPaneWindow);
    resize(kSize);
}

TextView* frmNews::MakeFilledPane(const QString& name, std::string_view utf8, std::string_view whenEmpty) {
    TextView* pane = MakePane(name);
    // The fallback sentence takes the same conversion as a real text, so both reach the pane in
    // one encoding.
    FillPane(rt_.core, *pane, UTF8ToAnsi(utf8.empty() ? whenEmpty : utf8));
    return pane;
}

} // namespace qerl::ui
