-- What a payable title's history tabs read: the settlements of a title (payments with their bank
-- movement, invoice payments, those still awaiting approval, reversals), the currencies the
-- summary is kept in, the entry invoices a title pays with their categories and purchase
-- orders, the advances to suppliers with their compensations and reimbursements, and the
-- currency conversions between titles. Tables other files may also create are created only
-- when missing and completed column by column.

-- Currencies of the summary: the national one, two foreign ones, and whether the foreign
-- totals follow the configured currencies (0) or the currencies the title was paid in (1).
ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(5),
    ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0;

-- A payment of a title: its two additions (interest, fine), its two discounts (discount,
-- abatement), gross and net value, and the quotation it was paid at.
ALTER TABLE kalvo_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_bruto numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_cotacao numeric(17,6);

-- Return notes whose value was rebated from a supplier's invoice.
CREATE TABLE IF NOT EXISTS kalvo_mat.nota_devolucao (
    id_nota_devolucao numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.nota_devolucao
    ADD COLUMN IF NOT EXISTS numero_nota_saida numeric(12);

CREATE TABLE IF NOT EXISTS kalvo_mat.nota_devolucao_abatimento (
    id_nota_devolucao_abatimento numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.nota_devolucao_abatimento
    ADD COLUMN IF NOT EXISTS id_nota_devolucao numeric(10);

-- Invoice payments of a title: the title (species and number) or the return note that paid it.
ALTER TABLE kalvo_fin.pagamento_fatura
    ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
    ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
    ADD COLUMN IF NOT EXISTS id_nota_devolucao_abatimento numeric(10),
    ADD COLUMN IF NOT EXISTS juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_bruto numeric(17,2),
    ADD COLUMN IF NOT EXISTS usuario varchar(30);

-- The same payments while the approval workflow holds them (SITUACAO 'P' pending).
CREATE SEQUENCE IF NOT EXISTS kalvo_ger.sq_pagamento_fatura_wf;
CREATE TABLE IF NOT EXISTS kalvo_ger.pagamento_fatura_wf (
    id_pagamento_fatura_wf numeric(10) PRIMARY KEY DEFAULT nextval('kalvo_ger.sq_pagamento_fatura_wf')
);
ALTER TABLE kalvo_ger.pagamento_fatura_wf
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS situacao varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_especie varchar(5),
    ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
    ADD COLUMN IF NOT EXISTS id_nota_devolucao_abatimento numeric(10),
    ADD COLUMN IF NOT EXISTS data_pagamento date,
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
    ADD COLUMN IF NOT EXISTS juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_liquido numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_bruto numeric(17,2),
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT oracle.sysdate(),
    ADD COLUMN IF NOT EXISTS observacao varchar(1000);
CREATE INDEX IF NOT EXISTS pagamento_fatura_wf_titulo
    ON kalvo_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- The payments a reversal moved out, with their values as paid.
ALTER TABLE kalvo_fin.estorno_pagamento_titulo
    ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
    ADD COLUMN IF NOT EXISTS moeda_pagamento numeric(5),
    ADD COLUMN IF NOT EXISTS juros numeric(17,2),
    ADD COLUMN IF NOT EXISTS multa numeric(17,2),
    ADD COLUMN IF NOT EXISTS desconto numeric(17,2),
    ADD COLUMN IF NOT EXISTS abatimento numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_bruto numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_cotacao numeric(17,6),
    ADD COLUMN IF NOT EXISTS usuario varchar(30),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT oracle.sysdate(),
    ADD COLUMN IF NOT EXISTS observacao varchar(1000);

-- Entry invoices: dates, category, and the purchase orders delivered by them.
ALTER TABLE kalvo_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS codigo_categoria numeric(5);

CREATE TABLE IF NOT EXISTS kalvo_mat.categoria_nota_entrada (
    codigo_categoria numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS kalvo_mat.ordem_compra_entregue (
    sequencial_nota_entrada numeric(10) NOT NULL,
    numero_ordem_compra numeric(10) NOT NULL,
    PRIMARY KEY (sequencial_nota_entrada, numero_ordem_compra)
);

-- The due dates an invoice is paid by: what each one paid.
ALTER TABLE kalvo_mat.vencimentos_nota
    ADD COLUMN IF NOT EXISTS valor_pago numeric(17,2);
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota
    ON kalvo_mat.vencimentos_nota (sequencial_nota_entrada);

-- Cattle settlements: the advance deducted, the cattle purchase order and the date.
ALTER TABLE kalvo_pec.acerto
    ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(17,2),
    ADD COLUMN IF NOT EXISTS ordem_compra_gado varchar(30),
    ADD COLUMN IF NOT EXISTS data_acerto date;

-- Titles paid with an advance title.
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_pagamento_tit_com_adiantamento;
CREATE TABLE IF NOT EXISTS kalvo_fin.pagamento_tit_com_adiantamento (
    id_pagamento_tit_com_adiantamento numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_pagamento_tit_com_adiantamento')
);
ALTER TABLE kalvo_fin.pagamento_tit_com_adiantamento
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_adiantamento numeric(10),
    ADD COLUMN IF NOT EXISTS valor_pago numeric(17,2);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_titulo
    ON kalvo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_adiantamento
    ON kalvo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);

-- Advances to suppliers, their reimbursements through receivable titles, and travel advances.
CREATE TABLE IF NOT EXISTS kalvo_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.adiantamento_fornecedor
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(17,2);
CREATE INDEX IF NOT EXISTS adiantamento_fornecedor_titulo
    ON kalvo_fin.adiantamento_fornecedor (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS kalvo_fin.titulo_receber (
    sequencial_titulo_receber numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.titulo_receber
    ADD COLUMN IF NOT EXISTS valor numeric(17,2),
    ADD COLUMN IF NOT EXISTS valor_recebido numeric(17,2),
    ADD COLUMN IF NOT EXISTS data_baixa date;

CREATE TABLE IF NOT EXISTS kalvo_fin.adiantamento_resarcimento (
    id_adiantamento_resarcimento numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.adiantamento_resarcimento
    ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10);
-- An advance title's balance asks for its reimbursements and whether it is a travel advance.
CREATE INDEX IF NOT EXISTS adiantamento_resarcimento_adiantamento
    ON kalvo_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);

CREATE TABLE IF NOT EXISTS kalvo_ven.adiantamento_viagem (
    id_adiantamento_viagem numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ven.adiantamento_viagem
    ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor numeric(10);
CREATE INDEX IF NOT EXISTS adiantamento_viagem_adiantamento
    ON kalvo_ven.adiantamento_viagem (id_adiantamento_fornecedor);

-- The occurrence type that records an advance's compensation, per company.
ALTER TABLE kalvo_fin.parametros
    ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(5);

-- Currency conversions: origin titles turned into destination titles.
CREATE TABLE IF NOT EXISTS kalvo_fin.conversao_titulo_pagar (
    sequencial_conversao numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.conversao_titulo_pagar
    ADD COLUMN IF NOT EXISTS data date,
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5);

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_item_conversao_pagar;
CREATE TABLE IF NOT EXISTS kalvo_fin.item_conversao_pagar (
    id_item_conversao_pagar numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_item_conversao_pagar')
);
ALTER TABLE kalvo_fin.item_conversao_pagar
    ADD COLUMN IF NOT EXISTS sequencial_conversao numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_origem numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_destino numeric(10),
    ADD COLUMN IF NOT EXISTS valor numeric(17,2);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_origem
    ON kalvo_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino
    ON kalvo_fin.item_conversao_pagar (sequencial_titulo_destino);
-- The conversion tab lists a conversion's items.
CREATE INDEX IF NOT EXISTS item_conversao_pagar_conversao
    ON kalvo_fin.item_conversao_pagar (sequencial_conversao);
