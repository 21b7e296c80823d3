#include "framework/RegistroAlterado.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <exception>

void RegistroAlterado(kv::db::Database &db, const std::function<void()> &recarrega)
{
    // Reading inside the caller's transaction would show its writes, which its rollback undoes.
    if (db.InTransaction()) {
        if (const std::exception_ptr erro = std::current_exception())
            std::rethrow_exception(erro);
        throw kv::db::ERecordChanged();
    }
    if (recarrega)
        recarrega();
    kv::ui::Dialogs::error(kv::db::ERecordChanged::message());
    throw ERegistroRecarregado();
}
