#pragma once

#include <QString>

namespace kv::db {

// The text with every password it may carry masked as "***", for anything shown, copied or
// logged: "NAME=value" parameter lines whose name is a password ("PASSWORD=..." to the end of
// the line), key=value pairs of a connection text (password=..., quoted or not), the user
// information of a connection URI (postgresql://user:secret@host), and SET ROLE ... IDENTIFIED
// BY secret.
QString OcultaSenhas(const QString &texto);

} // namespace kv::db
