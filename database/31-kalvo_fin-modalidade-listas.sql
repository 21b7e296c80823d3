-- What the modality lists of the payment-modality window read and write: the columns of a
-- modality line the list rules touch, the banks enabled for electronic remittance with their
-- file layout, the supplier's bank and PIX key, the INSS payment codes and the per-bank lists
-- of payment forms, DOC and TED finalities and service complements.

ALTER TABLE kalvo_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco1 varchar(20),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco2 varchar(20),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco3 varchar(20),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco4 varchar(20);

-- Only banks enabled for electronic remittance can pay a modality line; the layout name tells
-- Bradesco's CNAB 240 file from its PAGFOR one.
ALTER TABLE kalvo_fin.banco
    ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico varchar(60);

-- INSS payment codes of the payroll, named on tax lines paid without a bar code.
ALTER TABLE kalvo_rh.parametro_pagamento_inss
    ADD COLUMN IF NOT EXISTS codigo numeric(10);
CREATE INDEX IF NOT EXISTS parametro_pagamento_inss_codigo
    ON kalvo_rh.parametro_pagamento_inss (codigo);

-- The lists of the banks whose payment forms are data (Banrisul, Safra, Sofisa, SICOOB): one
-- row per bank and code, read through the views the window opens.
CREATE TABLE IF NOT EXISTS kalvo_fin.descricao_modalidade_pagto (
    codigo_banco numeric(5) NOT NULL,
    modalidade_pagamento varchar(3) NOT NULL,
    PRIMARY KEY (codigo_banco, modalidade_pagamento)
);
ALTER TABLE kalvo_fin.descricao_modalidade_pagto
    ADD COLUMN IF NOT EXISTS descricao_modalidade varchar(100),
    ADD COLUMN IF NOT EXISTS tipo varchar(10),
    ADD COLUMN IF NOT EXISTS eviar_observacao numeric(1);

CREATE TABLE IF NOT EXISTS kalvo_fin.finalidade_doc_pagto (
    codigo_banco numeric(5) NOT NULL,
    finalidade_doc varchar(5) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_doc)
);
ALTER TABLE kalvo_fin.finalidade_doc_pagto
    ADD COLUMN IF NOT EXISTS descricao_finalidade_doc varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_fin.comp_tipo_servico_pagto (
    codigo_banco numeric(5) NOT NULL,
    comp_tipo_servico varchar(5) NOT NULL,
    PRIMARY KEY (codigo_banco, comp_tipo_servico)
);
ALTER TABLE kalvo_fin.comp_tipo_servico_pagto
    ADD COLUMN IF NOT EXISTS descricao_comp_tipo_servico varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_fin.finalidade_ted_pagto (
    codigo_banco numeric(5) NOT NULL,
    finalidade_ted varchar(5) NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_ted)
);
ALTER TABLE kalvo_fin.finalidade_ted_pagto
    ADD COLUMN IF NOT EXISTS descricao_finalidade_ted varchar(100);

CREATE OR REPLACE VIEW kalvo_fin.v_descricao_modalidade_pagto AS
SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM kalvo_fin.descricao_modalidade_pagto;

CREATE OR REPLACE VIEW kalvo_fin.v_finalidade_doc_pagto AS
SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco
  FROM kalvo_fin.finalidade_doc_pagto;

CREATE OR REPLACE VIEW kalvo_fin.v_comp_tipo_servico_pagto AS
SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco
  FROM kalvo_fin.comp_tipo_servico_pagto;

CREATE OR REPLACE VIEW kalvo_fin.v_finalidade_ted_pagto AS
SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco
  FROM kalvo_fin.finalidade_ted_pagto;
