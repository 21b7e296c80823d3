/*
 * Owns the two registries behind one lock, which covers their creation and removal but not the use
 * of the references handed out.
 */
#include "platform/soap/Runtime.h"

#include <QMutex>

#include <memory>

namespace kv::soap {

namespace {

struct Registries
{
    QMutex lock;
    std::unique_ptr<TInvokableClassRegistry> invokable;
    std::unique_ptr<TRemotableTypeRegistry> remotable;
};

Registries &registries()
{
    // Built on the first call, so it is ready even for callers running during static
    // initialisation.
    static Registries instance;
    return instance;
}

} // namespace

TInvokableClassRegistry &InvRegistry()
{
    Registries &r = registries();
    QMutexLocker locker(&r.lock);
    if (!r.invokable)
        r.invokable = std::make_unique<TInvokableClassRegistry>();
    return *r.invokable;
}

TRemotableTypeRegistry &RemClassRegistry()
{
    Registries &r = registries();
    QMutexLocker locker(&r.lock);
    if (!r.remotable)
        r.remotable = std::make_unique<TRemotableTypeRegistry>();
    return *r.remotable;
}

void StartRuntime()
{
    InvRegistry();
    RemClassRegistry();
}

void FinalizeRuntime()
{
    Registries &r = registries();
    QMutexLocker locker(&r.lock);
    // References obtained earlier dangle from here on; a later accessor call builds a new, empty
    // registry.
    r.invokable.reset();
    r.remotable.reset();
}

} // namespace kv::soap
