-- Objects the payment receipts and the cheque request read: the title's charges and parties,
-- the customer, the payments of a title (own, by invoice, reversed) with their bank movements,
-- the settlement types, the currencies and the company's address block.

ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(20),
    ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1),
    ADD COLUMN IF NOT EXISTS moeda_nacional numeric(5),
    ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(5);

ALTER TABLE kalvo_fin.cliente
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS cidade varchar(60),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS fone varchar(30);

CREATE TABLE IF NOT EXISTS kalvo_mat.fornecedor (
    codigo_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS razao_social varchar(100),
    ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1),
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS cidade varchar(60),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS cgc varchar(20),
    ADD COLUMN IF NOT EXISTS fone varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_banco numeric(5),
    ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2);

ALTER TABLE kalvo_fis.empresa
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS numero varchar(10),
    ADD COLUMN IF NOT EXISTS cidade varchar(60),
    ADD COLUMN IF NOT EXISTS uf varchar(2),
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS fone varchar(30),
    ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
    ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);

-- Settlement types: PAGAR 1 for payables; TIPO "B", "C" and "D" are the ones a receipt names.
CREATE TABLE IF NOT EXISTS kalvo_fin.tipo_baixa (
    codigo_tipo_baixa numeric(5) PRIMARY KEY
);
ALTER TABLE kalvo_fin.tipo_baixa
    ADD COLUMN IF NOT EXISTS descricao varchar(60),
    ADD COLUMN IF NOT EXISTS pagar numeric(1),
    ADD COLUMN IF NOT EXISTS tipo varchar(1);

-- The payments of a title through a bank movement.
ALTER TABLE kalvo_fin.pagamento_titulo
    ADD COLUMN IF NOT EXISTS observacao varchar(1024);

-- Payments of a title settled through an invoice (no bank movement of its own).
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_pagamento_fatura;
CREATE TABLE IF NOT EXISTS kalvo_fin.pagamento_fatura (
    sequencial_pagamento_fatura numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_pagamento_fatura')
);
ALTER TABLE kalvo_fin.pagamento_fatura
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
    ADD COLUMN IF NOT EXISTS data_pagamento date,
    ADD COLUMN IF NOT EXISTS valor_liquido numeric(17,2),
    ADD COLUMN IF NOT EXISTS observacao varchar(1024),
    ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);
-- As the title's payments: the open value sums these from the index alone.
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo
    ON kalvo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento) INCLUDE (valor_liquido);

-- A reversal moves the reversed payment of a title here: the row keeps the movement that was
-- reversed, the reversal the movement it generated.
CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_estorno_pagamento;
CREATE TABLE IF NOT EXISTS kalvo_fin.estorno_pagamento (
    id_estorno_pagamento numeric(10) PRIMARY KEY DEFAULT nextval('kalvo_fin.sq_estorno_pagamento')
);
ALTER TABLE kalvo_fin.estorno_pagamento
    ADD COLUMN IF NOT EXISTS data_estorno date,
    ADD COLUMN IF NOT EXISTS sequencial_movimento_gerado numeric(10);

CREATE SEQUENCE IF NOT EXISTS kalvo_fin.sq_estorno_pagamento_titulo;
CREATE TABLE IF NOT EXISTS kalvo_fin.estorno_pagamento_titulo (
    id_estorno_pagamento_titulo numeric(10) PRIMARY KEY
        DEFAULT nextval('kalvo_fin.sq_estorno_pagamento_titulo')
);
ALTER TABLE kalvo_fin.estorno_pagamento_titulo
    ADD COLUMN IF NOT EXISTS id_estorno_pagamento numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
    ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10),
    ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
    ADD COLUMN IF NOT EXISTS data_pagamento date,
    ADD COLUMN IF NOT EXISTS valor_liquido numeric(17,2);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo
    ON kalvo_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);
