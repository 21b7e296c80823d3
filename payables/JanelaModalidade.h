#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TF_DetailGrid2;
class ModalidadesTitulo;

// What the title's modality tab needs of the payment-modality window that edits its lines: the
// record window itself (add, change and delete run through it), the copy of its boleto field
// grid into the line, the paying bank's file layout it holds, and its value and PAGFOR
// modality controls as focus targets of the line checks. The window lives in a layer above
// payables; the module installs the factory that creates it.
class JanelaModalidade
{
public:
    virtual ~JanelaModalidade() = default;

    virtual TF_DetailGrid2 &registro() = 0;
    virtual void SetaValorCampoBoleto(bool todosCampos) = 0;
    virtual QString leiautePagfor() const = 0;
    // Focus on the value edit (DBEdit1) or on the PAGFOR modality list (DBComboBox1), when
    // the control can take it.
    virtual void focaValor() = 0;
    virtual void focaModalidadePagfor() = 0;
};

// Creates the modality window for a modality tab; the tab owns what it returns.
using FabricaJanelaModalidade = std::function<std::unique_ptr<JanelaModalidade>(ModalidadesTitulo &aba)>;

// Installed by the module at load; without one the tab has no window to open.
void DefineFabricaJanelaModalidade(FabricaJanelaModalidade fabrica);
const FabricaJanelaModalidade &FabricaDaJanelaModalidade();
