/*
 * Creates and frees the shared look-up dialogs held in global pointers; the report dialog is freed
 * separately, so it can survive a release and be reused by the next creation.
 */
#include "framework/Globais.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"

#include <memory>

namespace {

template <class T>
void libera(QPointer<T> &global)
{
    // Clearing the global before the object is destroyed keeps code run by its destructor from
    // reaching it; a null global is harmless.
    std::unique_ptr<T> janela(global.data());
    global = nullptr;
}

} // namespace

void CriaDialogosPesquisa()
{
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    // Outlives LibExit: a second load finds it still there.
    if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
}

void LiberaDialogosPesquisa()
{
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
}

void LiberaPesquisaGlobal5Report()
{
    libera(F_PesquisaGlobal5Report);
}
