#pragma once

#include "app/state/shared_state.h"
#include "app/ui/look.h"

#include <QAbstractListModel>
#include <QTimer>

#include <algorithm>

namespace qerl::ui {

/// What a row shows when it is not owner-drawn.
std::string PlainName(const ChannelRow& row);
std::string PlainName(const BotNetRow& row);
std::string PlainName(const IRCRow& row);

void SortRows(std::vector<ChannelRow>& rows, const ProfileSettings& settings);
void SortRows(std::vector<BotNetRow>& rows, const ProfileSettings& settings);
void SortRows(std::vector<IRCRow>& rows, const ProfileSettings& settings);

/// Shows a sorted copy of a user list, so that however many rows change in one go, it sorts and repaints once.
template <class Row>
class UserListModel final : public QAbstractListModel, public ListView {
public:
    UserListModel(std::vector<Row>& rows, const ProfileSettings& settings) : rows_(rows), settings_(settings) {
        refreshTimer_.setSingleShot(true);
        refreshTimer_.callOnTimeout(this, &UserListModel::CatchUp);
    }

    void Clear() override {
        rows_.clear();
        Refresh();
    }

    void Refresh() override {
        if (!refreshTimer_.isActive())
            refreshTimer_.start(kRefreshInterval);
    }

    /// Null for an index that is no row. Valid until the event loop next runs.
    const Row* RowAt(const QModelIndex& index) const {
        return index.isValid() && index.row() < rowCount() ? &shown_[index.row()] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole && RowAt(index) ? ToShownText(PlainName(*RowAt(index))) : QVariant();
    }

    /// Takes the rows over at once. The selection stays with its row.
    void CatchUp() {
        refreshTimer_.stop();
        std::vector<Row> sorted = rows_;
        SortRows(sorted, settings_);
        Q_EMIT layoutAboutToBeChanged();
        const std::vector<Row> before = std::exchange(shown_, std::move(sorted));
        for (const QModelIndex& held : persistentIndexList()) {
            const auto moved = std::ranges::find(shown_, before[held.row()].id, &Row::id);
            changePersistentIndex(held, index(static_cast<int>(moved - shown_.begin())));
        }
        Q_EMIT layoutChanged();
    }

private:
    static constexpr int kRefreshInterval = 16;

    std::vector<Row>& rows_;
    const ProfileSettings& settings_;
    std::vector<Row> shown_;
    QTimer refreshTimer_;
};

} // namespace qerl::ui
