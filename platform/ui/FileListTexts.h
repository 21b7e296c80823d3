#pragma once

#include <QIdentityProxyModel>

namespace kv::ui {

// What a file dialog's list shows of each file, in the session's language: the size and the
// date of change as its locale writes them, and "folder" from Qt's catalogue. The file system
// model writes both by the system's locale (English where the system has none) and names
// folders through a catalogue entry that Qt's translations lack.
class FileListTexts final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace kv::ui
