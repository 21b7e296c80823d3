/*
 * Sits over a file system model and rewrites the display text of some columns, using the default
 * QLocale and Qt's translations; other roles, columns and source models pass through.
 */
#include "platform/ui/FileListTexts.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>

namespace kv::ui {

namespace {

// The file system model's columns.
enum Column { Name = 0, Size = 1, Type = 2, Modified = 3 };

} // namespace

QVariant FileListTexts::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // isDir, size and lastModified belong to the source model and need its own index, not the
    // proxy's.
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case Size:
        // A folder gets an empty text, so no byte count is shown for it.
        if (files->isDir(source))
            return QString();
        return QLocale().formattedDataSize(files->size(source));
    case Type:
        if (files->isDir(source))
            return QCoreApplication::translate("QFileDialog", "Folder");
        // A file's type is its kind's description, which follows the session's locale already.
        return QIdentityProxyModel::data(index, role);
    case Modified:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

} // namespace kv::ui
